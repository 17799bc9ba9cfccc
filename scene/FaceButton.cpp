#include "FaceButton.h"

#include "DesignedLayout.h"
#include "FocusMark.h"

#include <QPainter>
#include <qdrawutil.h>

#include <cmath>

FaceButton::FaceButton(const QString &caption, QColor face, QWidget *parent)
    : QPushButton(caption, parent), face_(face) {
    setAutoDefault(false);
}

void FaceButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QBrush fill(face_);
    // A button that stays in (a switch such as the side panel's) shows pressed while it is on.
    const bool down = isDown() || isChecked();
    // The edge is drawn in designed pixels through the lesson's scale; the focus mark and the
    // caption in the button's own pixels, the caption in its font, which is scaled already.
    const QSizeF stretch = DesignedLayout::stretch(this);
    const bool plain = stretch == QSizeF(1, 1);
    const QRect designed(QPoint(0, 0), DesignedLayout::geometry(this).size());
    if (!plain)
        painter.scale(stretch.width(), stretch.height());
    qDrawWinButton(&painter, designed, palette(), down, &fill);
    painter.resetTransform();
    auto shown = [&](int designedPixels) {
        return plain ? designedPixels : int(std::lround(designedPixels * stretch.width()));
    };
    // The focus mark frames the button over its raised edge, between the window's colour and
    // the face, where no caption, however wide, reaches it.
    if (hasFocus())
        FocusMark::paintBand(painter, QRectF(rect()), FocusMark::width(stretch.width(), this));
    QRect text = rect().adjusted(shown(4), shown(4), -shown(4), -shown(4));
    if (down)
        text.translate(shown(1), shown(1));
    painter.setFont(font());
    if (isEnabled()) {
        painter.setPen(Qt::black);
        painter.drawText(text, Qt::AlignCenter, this->text());
    } else {
        // Greyed the way an engraved caption looks: a white copy under a grey one.
        painter.setPen(Qt::white);
        painter.drawText(text.translated(shown(1), shown(1)), Qt::AlignCenter, this->text());
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawText(text, Qt::AlignCenter, this->text());
    }
}
