#include "CoarseRegion.h"

#include "RectUnion.h"

#include <vector>

QRegion coarseRegion(const QRegion &region, double slack) {
    struct Box {
        QRect bounds;
        qint64 covered; // the pixels of the rectangles it was made of
    };
    std::vector<Box> boxes;
    boxes.reserve(std::size_t(region.rectCount()));
    for (const QRect &part : region) {
        const qint64 area = qint64(part.width()) * part.height();
        bool joined = false;
        // Those made last are the likeliest to end right above it.
        for (auto box = boxes.rbegin(); box != boxes.rend() && !joined; ++box) {
            if (box->bounds.bottom() + 1 != part.top())
                continue;
            const QRect both = box->bounds | part;
            if (double(both.width()) * double(both.height()) <=
                slack * double(box->covered + area)) {
                box->bounds = both;
                box->covered += area;
                joined = true;
            }
        }
        if (!joined)
            boxes.push_back({part, area});
    }
    std::vector<QRect> rects;
    rects.reserve(boxes.size());
    for (const Box &box : boxes)
        rects.push_back(box.bounds);
    return rectUnion(rects);
}
