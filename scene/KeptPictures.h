#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <vector>

class QPainter;

// Pictures of one object's drawing at the device's pixels, for each scale and place within a
// device pixel it was drawn at, copied instead of drawing it again. The copy sets the very
// pixels drawing sets where each pixel is set in full or left alone: drawn without
// antialiasing in opaque colours, with plain painting, and placed on whole device pixels (a
// ratio of 1 or 2, whose inverse is exact, and a scale of whole device pixels, at which an
// object moved a whole designed pixel lands on the same place within a device pixel again; at
// any other scale it seldom does, and a picture of each place would cost more than drawing).
// A picture is made only for a look drawn once already at that scale and place, so that an
// object whose look changes at every step is drawn as it is. Copying blends every pixel of the
// picture: it pays for a circle, whose outline costs much to rasterise, and not for a line,
// whose rows cost little more than the copy (measured: a step 2.5 % dearer with the lines'
// pictures at 1024 × 687).
class KeptPictures {
public:
    // What the drawing looks like apart from where it stands: each number it depends on, in
    // designed pixels measured from the corner of `around`, and its colours.
    using Look = std::vector<double>;

    // Draws through `draw` (with `painter`'s pen and brush, in designed units) or from a picture
    // of it; `around` holds all the drawing may touch. False if it must be drawn as it is,
    // which the caller then does.
    bool paint(QPainter &painter, const QRectF &around, const Look &look,
               const std::function<void(QPainter &)> &draw);

    static void addColour(Look &look, const QColor &colour);

private:
    struct Picture {
        qreal scaleX, scaleY;
        QPointF within; // where `around` starts in the picture's first device pixel
        Look look;
        QImage pixels;
    };
    std::vector<Picture> pictures_;
    // The look last drawn without a picture, where it was drawn.
    Picture lastDrawn_{};
};
