#pragma once

#include <QAccessible>
#include <QString>

// The items of a one-line text that assistive technology asks for by offset: characters
// (grapheme clusters), words, sentences, and the one line. Words and sentences are split where
// Unicode's rules start or end one, and the stretch between two such places (the blank between
// two words) is an item of its own, as Qt's own answers have it.
//
// Each answer comes at once for every offset from 0 to the text's length. Qt 6.4's generic
// answers (QAccessibleTextInterface::textAtOffset) never return for a word or a sentence at the
// end of the text: their walk over the boundaries keeps asking for the next one after the last.
// These walk forwards only, from the start to the end, once.
namespace TextItems {

// A part of the text from `start` up to `end`; both -1 where there is none.
struct Range {
    int start = -1;
    int end = -1;
    friend bool operator==(const Range &, const Range &) = default;
};

// The item that holds `offset`. At the end of the text, an empty range there, except that the
// line (and a query with no boundary) is the whole text at every offset.
Range at(const QString &text, int offset, QAccessible::TextBoundaryType boundary);
// The item that ends at or before `offset`; none at the start.
Range before(const QString &text, int offset, QAccessible::TextBoundaryType boundary);
// The item that starts after `offset`; none in the last item.
Range after(const QString &text, int offset, QAccessible::TextBoundaryType boundary);

} // namespace TextItems
