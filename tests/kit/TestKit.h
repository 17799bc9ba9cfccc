#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include <memory>

class EventSeam;
class Form1;
class Lesson;

namespace TestKit {

// One look for every test: the application style the program itself uses.
void useLessonStyle();

// A lesson window for one test, shown; "終了" and the close box do nothing instead of ending
// the test program. Wait for it to be exposed before looking at it.
std::unique_ptr<Lesson> shownLesson(EventSeam *seam = nullptr);

// What a teacher sees: the whole client area rendered offscreen.
QImage render(Form1 &form);

// The colour of a window pixel, and of a graph-area pixel (graph (x, y) is window (x+282, y+98)).
QColor windowPixel(const QImage &picture, int x, int y);
QColor graphPixel(const QImage &picture, int x, int y);

} // namespace TestKit
