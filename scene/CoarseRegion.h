#pragma once

#include <QRegion>

// The region with fewer, larger rectangles that cover it: each rectangle, row by row from the
// top, joins a box ending right above it when the box's pixels then stay within `slack` times
// the pixels it was made of, so that the whole covers at most `slack` times the region. Qt
// handles a repaint, and flushes it to the screen, rectangle by rectangle, and a line's band
// is a staircase of many small ones.
QRegion coarseRegion(const QRegion &region, double slack);
