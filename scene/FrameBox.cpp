#include "FrameBox.h"

#include "LessonFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <qdrawutil.h>

FrameBox::FrameBox(const QString &caption, QColor back, QWidget *parent)
    : QWidget(parent), caption_(caption), back_(back) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    const int lineHeight = LessonFont::lineHeight(font());
    // The etched edge runs through the middle of the caption's line.
    const QRect edge = rect().adjusted(0, lineHeight / 2, 0, 0);
    qDrawShadeRect(&painter, edge, palette(), true, 1, 0);
    const int textWidth = QFontMetrics(font()).horizontalAdvance(caption_);
    const QRect text(8, 0, textWidth + 2, lineHeight);
    painter.fillRect(text, back_);
    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(QPoint(text.left() + 1, LessonFont::baseline(font())), caption_);
}
