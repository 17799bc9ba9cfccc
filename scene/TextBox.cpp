#include "TextBox.h"

#include <QPainter>
#include <qdrawutil.h>

#include <cmath>

TextBox::TextBox(QWidget *parent, float left, float top, int width, int height)
    : QLineEdit(parent), left_(left), top_(top) {
    // The white face and the border cover every pixel: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFrame(false);
    setTextMargins(2, 0, 2, 0);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    resize(width, height);
    place();
}

void TextBox::setText(const QString &text) {
    // Writing the text it already shows, untouched since the last write, would change nothing
    // but still lay it out and shape it anew.
    const bool untouched = !isModified() && !hasSelectedText() && !isUndoAvailable() &&
                           !isRedoAvailable() && cursorPosition() == QLineEdit::text().size();
    if (untouched && text == QLineEdit::text())
        return;
    QLineEdit::setText(text);
}

void TextBox::setLeft(float v) {
    if (v == left_)
        return;
    left_ = v;
    place();
}

void TextBox::setTop(float v) {
    if (v == top_)
        return;
    top_ = v;
    place();
}

void TextBox::place() {
    move(static_cast<int>(std::lround(left_)), static_cast<int>(std::lround(top_)));
}

void TextBox::paintEvent(QPaintEvent *event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), true);
}
