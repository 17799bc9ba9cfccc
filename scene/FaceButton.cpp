#include "FaceButton.h"

#include <QPainter>
#include <qdrawutil.h>

FaceButton::FaceButton(const QString &caption, QColor face, QWidget *parent)
    : QPushButton(caption, parent), face_(face) {
    setAutoDefault(false);
}

void FaceButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QBrush fill(face_);
    const bool down = isDown();
    qDrawWinButton(&painter, rect(), palette(), down, &fill);
    QRect text = rect().adjusted(4, 4, -4, -4);
    if (down)
        text.translate(1, 1);
    painter.setFont(font());
    if (isEnabled()) {
        painter.setPen(Qt::black);
        painter.drawText(text, Qt::AlignCenter, this->text());
    } else {
        // Greyed the way an engraved caption looks: a white copy under a grey one.
        painter.setPen(Qt::white);
        painter.drawText(text.translated(1, 1), Qt::AlignCenter, this->text());
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawText(text, Qt::AlignCenter, this->text());
    }
    if (hasFocus()) {
        QPen dots(Qt::black, 1, Qt::DotLine);
        painter.setPen(dots);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}
