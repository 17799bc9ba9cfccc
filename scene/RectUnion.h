#pragma once

#include <QRect>
#include <QRegion>

#include <vector>

// The union of many rectangles, or regions, as one region, built in the form QRegion keeps
// (rows of sorted, separate rectangles, rows with the same spans merged) in one sweep from top
// to bottom: adding them to a region one by one costs time in proportion to the region's size
// at each, quadratic in all.
QRegion rectUnion(const std::vector<QRect> &rects);
QRegion regionUnion(const std::vector<QRegion> &regions);
