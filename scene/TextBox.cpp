#include "TextBox.h"

#include "DesignedLayout.h"
#include "FocusMark.h"

#include <QPainter>

#include <cmath>
#include <utility>

namespace {
// The sunken 3-D border, 2 px wide: dark over shadow at the top and left, light over midlight
// at the bottom and right. Filled as whole-pixel rectangles, so that it stays crisp at any
// whole scale, and cheap enough for a box rewritten at every step of a run.
void drawSunkenBorder(QPainter &painter, const QRect &r, const QPalette &colours) {
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    auto fill = [&painter](int left, int top, int width, int height, const QColor &colour) {
        if (width > 0 && height > 0)
            painter.fillRect(QRect(left, top, width, height), colour);
    };
    fill(x, y, w - 1, 1, colours.dark().color());
    fill(x, y, 1, h - 1, colours.dark().color());
    fill(x, y + h - 1, w, 1, colours.light().color());
    fill(x + w - 1, y, 1, h, colours.light().color());
    if (w > 4 && h > 4) {
        fill(x + 1, y + 1, w - 3, 1, colours.shadow().color());
        fill(x + 1, y + 1, 1, h - 3, colours.shadow().color());
        fill(x + 1, y + h - 2, w - 2, 1, colours.midlight().color());
        fill(x + w - 2, y + 1, 1, h - 2, colours.midlight().color());
    }
}
} // namespace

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
    if (heldText_) {
        *heldText_ = text;
        return;
    }
    if (shows(text))
        return;
    if (HeldRepaints::active()) {
        heldText_ = text;
        if (!placeHeld_)
            HeldRepaints::askAtEnd(this);
        return;
    }
    QLineEdit::setText(text);
}

void TextBox::setText(QLatin1StringView text) {
    if (heldText_) {
        // Written over in place: the held text is this box's own until the hold ends.
        QString &held = *heldText_;
        held.resize(text.size());
        QChar *out = held.data();
        for (const char c : text)
            *out++ = QLatin1Char(c);
        return;
    }
    if (text == QLineEdit::text() && untouched())
        return;
    setText(QString(text));
}

bool TextBox::untouched() const {
    return !isModified() && !hasSelectedText() && !isUndoAvailable() && !isRedoAvailable() &&
           cursorPosition() == QLineEdit::text().size();
}

bool TextBox::shows(const QString &text) const {
    // Writing the text it already shows, untouched since the last write, would change nothing
    // but still lay it out and shape it anew.
    return text == QLineEdit::text() && untouched();
}

void TextBox::showHeldText() {
    if (!heldText_)
        return;
    const QString text = *std::exchange(heldText_, std::nullopt);
    if (!shows(text))
        QLineEdit::setText(text);
}

bool TextBox::event(QEvent *event) {
    // Whatever reaches the field (a key, the mouse, focus, a paint) meets the text last
    // written, as if it had been handed over at once.
    showHeldText();
    return QLineEdit::event(event);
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

TextBox::~TextBox() {
    if (placeHeld_ || heldText_)
        HeldRepaints::forget(this);
}

void TextBox::place() {
    if (HeldRepaints::active()) {
        if (!placeHeld_ && !heldText_)
            HeldRepaints::askAtEnd(this);
        placeHeld_ = true;
        return;
    }
    const QPoint corner(static_cast<int>(std::lround(left_)), static_cast<int>(std::lround(top_)));
    DesignedLayout::setGeometry(this, QRect(corner, DesignedLayout::geometry(this).size()));
}

void TextBox::holdEnded() {
    // The text first: the box then moves with it, as when each was written at once.
    showHeldText();
    if (std::exchange(placeHeld_, false))
        place();
}

void TextBox::resizeEvent(QResizeEvent *event) {
    // The 4 designed pixels beside the text grow with the box: the 2 of the text margin and
    // the 2 that QLineEdit keeps of its own, which do not.
    const int margin = int(std::lround(4 * DesignedLayout::stretch(this).width())) - 2;
    if (textMargins().left() != margin)
        setTextMargins(margin, 0, margin, 0);
    QLineEdit::resizeEvent(event);
}

void TextBox::paintEvent(QPaintEvent *event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const QSizeF stretch = DesignedLayout::stretch(this);
    // Focus reached by the keyboard is marked a pixel inside the border, so white lies on both
    // sides of the mark, and clear of the text; a click shows the text cursor alone, as ever.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        const int inset = int(std::lround(3 * stretch.width()));
        FocusMark::paintBand(painter, QRectF(rect().adjusted(inset, inset, -inset, -inset)),
                             FocusMark::width(stretch.width(), this));
    }
    if (stretch == QSizeF(1, 1)) {
        drawSunkenBorder(painter, rect(), palette());
        return;
    }
    painter.scale(stretch.width(), stretch.height());
    drawSunkenBorder(painter, QRect(QPoint(0, 0), DesignedLayout::geometry(this).size()),
                     palette());
}
