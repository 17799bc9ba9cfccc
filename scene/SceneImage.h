#pragma once

#include "SceneItem.h"

#include <QImage>

// A picture stretched to fill its box, in both directions independently.
class SceneImage : public SceneItem {
public:
    SceneImage(Canvas *owner, QRect box, QImage picture);

    QRect box() const { return box_; }
    const QImage &picture() const { return picture_; }

    QRect area() const override { return box_; }
    void paint(QPainter &painter) const override;

private:
    QRect box_;
    QImage picture_;
    // The picture stretched to the box at the resolution it was last painted at.
    mutable QImage fitted_;
};
