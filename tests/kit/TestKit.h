#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

class Form1;

namespace TestKit {

// One look for every test: the application style the program itself uses.
void useLessonStyle();

// What a teacher sees: the whole client area rendered offscreen.
QImage render(Form1 &form);

// The colour of a window pixel, and of a graph-area pixel (graph (x, y) is window (x+282, y+98)).
QColor windowPixel(const QImage &picture, int x, int y);
QColor graphPixel(const QImage &picture, int x, int y);

} // namespace TestKit
