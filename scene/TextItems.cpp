#include "TextItems.h"

#include <QTextBoundaryFinder>

#include <optional>
#include <vector>

namespace TextItems {

namespace {

bool isLine(QAccessible::TextBoundaryType boundary) {
    return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary ||
           boundary == QAccessible::NoBoundary;
}

std::optional<QTextBoundaryFinder::BoundaryType>
finderType(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
    case QAccessible::CharBoundary:
        return QTextBoundaryFinder::Grapheme;
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return std::nullopt;
    }
}

// Where an item starts or ends, rising: the places Unicode's rules give a start or an end. A
// text holds a single line, which has none inside it.
std::vector<int> itemEdges(const QString &text, QAccessible::TextBoundaryType boundary) {
    std::vector<int> edges;
    const auto type = finderType(boundary);
    if (!type)
        return edges;
    QTextBoundaryFinder finder(*type, text);
    constexpr auto itemEdge = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    if (finder.boundaryReasons() & itemEdge)
        edges.push_back(0);
    // toNextBoundary() gives -1 past the last boundary: the walk ends there, or at the end.
    int last = 0;
    for (int at = finder.toNextBoundary(); at > last && at <= text.size();
         at = finder.toNextBoundary()) {
        if (finder.boundaryReasons() & itemEdge)
            edges.push_back(at);
        last = at;
    }
    return edges;
}

// The last edge at or before `offset`, the start of the text standing for one.
int edgeAtOrBefore(const std::vector<int> &edges, int offset) {
    int found = 0;
    for (int edge : edges)
        if (edge <= offset)
            found = edge;
    return found;
}

// The first edge after `offset`, the end of the text standing for one.
int edgeAfter(const std::vector<int> &edges, int offset, int length) {
    for (int edge : edges)
        if (edge > offset)
            return edge;
    return length;
}

bool inText(const QString &text, int offset) {
    return offset >= 0 && offset <= text.size();
}

} // namespace

Range at(const QString &text, int offset, QAccessible::TextBoundaryType boundary) {
    const int length = static_cast<int>(text.size());
    if (!inText(text, offset))
        return {};
    if (isLine(boundary))
        return {0, length};
    if (offset == length)
        return {length, length};
    const std::vector<int> edges = itemEdges(text, boundary);
    const int start = edgeAtOrBefore(edges, offset);
    return {start, edgeAfter(edges, start, length)};
}

Range before(const QString &text, int offset, QAccessible::TextBoundaryType boundary) {
    if (!inText(text, offset) || isLine(boundary))
        return {};
    const std::vector<int> edges = itemEdges(text, boundary);
    const int end = edgeAtOrBefore(edges, offset);
    if (end == 0)
        return {};
    return {edgeAtOrBefore(edges, end - 1), end};
}

Range after(const QString &text, int offset, QAccessible::TextBoundaryType boundary) {
    const int length = static_cast<int>(text.size());
    if (!inText(text, offset) || isLine(boundary))
        return {};
    const std::vector<int> edges = itemEdges(text, boundary);
    const int start = edgeAfter(edges, offset, length);
    if (start == length)
        return {};
    return {start, edgeAfter(edges, start, length)};
}

} // namespace TextItems
