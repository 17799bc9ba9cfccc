#pragma once

#include "SceneItem.h"

#include <QImage>

// A picture stretched to fill its box, in both directions independently.
class SceneImage : public SceneItem {
public:
    SceneImage(SceneOwner *owner, QRect box, QImage picture);

    QRect box() const { return box_; }
    const QImage &picture() const { return picture_; }

    QRect area() const override { return box_; }
    void paint(QPainter &painter, const QRegion &painted) const override;

private:
    QRect box_;
    QImage picture_;
};
