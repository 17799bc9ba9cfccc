#include "FrameBox.h"

#include "DesignedLayout.h"
#include "LessonFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <qdrawutil.h>

#include <cmath>

FrameBox::FrameBox(const QString &caption, QColor back, QWidget *parent)
    : QWidget(parent), caption_(caption), back_(back) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    const int lineHeight = LessonFont::lineHeight(font());
    // The etched edge runs through the middle of the caption's line; at a scale it is drawn
    // through the scale from the designed box, the caption in the frame's scaled font.
    const QSizeF stretch = DesignedLayout::stretch(this);
    if (stretch == QSizeF(1, 1)) {
        qDrawShadeRect(&painter, rect().adjusted(0, lineHeight / 2, 0, 0), palette(), true, 1, 0);
    } else {
        const QRect designed(QPoint(0, 0), DesignedLayout::geometry(this).size());
        painter.save();
        painter.scale(stretch.width(), stretch.height());
        const int designedLine = int(std::lround(lineHeight / stretch.height()));
        qDrawShadeRect(&painter, designed.adjusted(0, designedLine / 2, 0, 0), palette(), true, 1,
                       0);
        painter.restore();
    }
    const int textWidth = QFontMetrics(font()).horizontalAdvance(caption_);
    const QRect text(int(std::lround(8 * stretch.width())), 0, textWidth + 2, lineHeight);
    painter.fillRect(text, back_);
    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(QPoint(text.left() + 1, LessonFont::baseline(font())), caption_);
}
