#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// How assistive technology reads and edits a one-line field: its text, caret, selection and
// characters' places, as any line edit, with two differences from Qt 6.4's own interface:
// - a query for the character, word or sentence at, before or after an offset answers at every
//   offset from 0 to the length, the end of the text included (Qt's never returns for a word or
//   a sentence at the end, and the window then hangs for good; TextItems says why);
// - the text has one run of attributes over the whole of it. Qt reports an empty run at each
//   offset, and a screen reader that speaks a field run by run then leaves out its last
//   character ("8" for "80");
// - the field of a combo box with a unit (AccessibleRoles.h) is described by its value with the
//   unit ("50 ミリ秒"), which ComboBoxAnnouncements announces when the entry changes.
// It uses only the field's public interface, so it holds whatever the Qt version.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit *edit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // The text.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Editing.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *edit() const;
    // The text a reader may have: none while the field hides what is typed.
    QString readableText() const;
    // "50 ミリ秒" for the field of a combo box with a unit (AccessibleRoles.h); else nothing.
    QString valueWithUnit() const;
    // The offset a query means: -2 is the caret, -1 the end of the text.
    int resolved(int offset) const;
};
