#include "LineEditAccessible.h"

#include "AccessibleRoles.h"
#include "TextItems.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QValidator>

namespace {

QString answer(const QString &text, TextItems::Range range, int *startOffset, int *endOffset) {
    *startOffset = range.start;
    *endOffset = range.end;
    if (range.start < 0)
        return {};
    return text.mid(range.start, range.end - range.start);
}

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit *LineEditAccessible::edit() const {
    return static_cast<QLineEdit *>(object());
}

QString LineEditAccessible::readableText() const {
    return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString();
}

QString LineEditAccessible::valueWithUnit() const {
    const auto *box = qobject_cast<const QComboBox *>(edit()->parentWidget());
    const QString unit = box && box->lineEdit() == edit()
                             ? box->property(accessibleUnitProperty).toString()
                             : QString();
    return unit.isEmpty() ? QString() : QStringLiteral("%1 %2").arg(readableText(), unit);
}

int LineEditAccessible::resolved(int offset) const {
    if (offset == -2)
        return edit()->cursorPosition();
    if (offset == -1)
        return static_cast<int>(readableText().size());
    return offset;
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    QString text;
    if (t == QAccessible::Value) {
        if (edit()->echoMode() == QLineEdit::Normal)
            text = edit()->text();
        else if (edit()->echoMode() != QLineEdit::NoEcho)
            text = QString(edit()->text().size(), QLatin1Char('*'));
    }
    if (text.isEmpty())
        text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Description && !edit()->text().isEmpty())
        text = valueWithUnit();
    if (text.isEmpty() && t == QAccessible::Description)
        text = edit()->placeholderText();
    return text;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    QString value = text;
    int position = 0;
    if (const QValidator *validator = edit()->validator();
        validator && validator->validate(value, position) != QValidator::Acceptable)
        return;
    edit()->setText(value);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.readOnly = edit()->isReadOnly();
    s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset)
        return {};
    return readableText().mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const {
    const QString text = readableText();
    return answer(text, TextItems::before(text, resolved(offset), boundaryType), startOffset,
                  endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const {
    const QString text = readableText();
    return answer(text, TextItems::after(text, resolved(offset), boundaryType), startOffset,
                  endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const {
    const QString text = readableText();
    return answer(text, TextItems::at(text, resolved(offset), boundaryType), startOffset,
                  endOffset);
}

int LineEditAccessible::characterCount() const {
    return static_cast<int>(edit()->text().size());
}

QRect LineEditAccessible::characterRect(int offset) const {
    const QString text = readableText();
    if (offset < 0 || offset >= text.size())
        return {};
    // The caret's place is the one part of the field's layout it tells: the character's place
    // is measured from there along the text in the field's font.
    const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetricsF metrics(edit()->font());
    const qreal left = caret.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                       metrics.horizontalAdvance(text.left(edit()->cursorPosition()));
    const qreal width = metrics.horizontalAdvance(text.mid(offset, 1));
    const QRect local(qRound(left), caret.top(), qRound(width), qRound(metrics.height()));
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const {
    // The field has no attributes of its own, the same over the whole text.
    const int length = characterCount();
    offset = resolved(offset);
    const bool inText = offset >= 0 && offset <= length;
    *startOffset = inText ? 0 : -1;
    *endOffset = inText ? length : -1;
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString &text) {
    edit()->setText(edit()->text().insert(offset, text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text) {
    edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
}
