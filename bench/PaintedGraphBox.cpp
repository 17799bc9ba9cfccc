#include "PaintedGraphBox.h"

#include <QPainter>

namespace {

QFont face(int pixelSize) {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixelSize);
    return font;
}

// A caption with its box's top-left corner at (left, top), on white.
void caption(QPainter &painter, int left, int top, const QString &text, const QFont &font) {
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QRect box(left, top, metrics.horizontalAdvance(text), metrics.height());
    painter.fillRect(box, Qt::white);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

PaintedGraphBox::PaintedGraphBox(QWidget *parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(borderWidth);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
}

void PaintedGraphBox::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.translate(borderWidth, borderWidth);

    // The grid every 50 px both ways, then the axes over it, 4 px wide.
    const QColor grey(0xC0, 0xC0, 0xC0);
    painter.setPen(QPen(grey, 2));
    for (int k = 1; k <= 9; ++k)
        painter.drawLine(69, 504 - 50 * k, 720, 504 - 50 * k);
    for (int k = 1; k <= 13; ++k)
        painter.drawLine(70 + 50 * k, 504, 70 + 50 * k, 53);
    painter.setPen(QPen(grey, 4));
    painter.drawLine(69, 504, 720, 504);
    painter.drawLine(70, 504, 70, 53);

    painter.setPen(Qt::black);
    const QFont f28 = face(28), f27 = face(27), f24 = face(24);
    for (int k = 1; k <= 6; ++k)
        caption(painter, 155 + 100 * (k - 1), 510, QString::number(10 * k), f28);
    caption(painter, 687, 512, QStringLiteral("(分)"), f24);
    caption(painter, 35, 510, QStringLiteral("Ｏ"), f28);
    for (int k = 1; k <= 4; ++k)
        caption(painter, k < 2 ? 10 : 0, 491 - 100 * k, QStringLiteral(" %1").arg(800 * k), f27);
    caption(painter, 30, 50, QStringLiteral("(m)"), f24);
}
