#pragma once

#include <QSize>

// The client area a benchmark shows the window at for a width: the designed 687 rows at a
// designed width (1024, or 1221 with the side panel open), otherwise a 16:9 screen's full height.
QSize clientOfWidth(int width);
