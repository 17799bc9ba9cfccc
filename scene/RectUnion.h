#pragma once

#include <QRect>
#include <QRegion>

#include <vector>

// The union of many rectangles, or regions, as one region, built by merging halves: adding them
// to a region one by one costs time in proportion to the region's size at each, quadratic in all.
QRegion rectUnion(const std::vector<QRect> &rects);
QRegion regionUnion(std::vector<QRegion> regions);
