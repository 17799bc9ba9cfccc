#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QString>

#include <memory>

class EventSeam;
class Form1;
class Lesson;
class SceneLine;

namespace TestKit {

// Every test's application set up as the program sets up its own: the same style and icon.
void useLessonStyle();

// A lesson window for one test, shown; "終了" and the close box do nothing instead of ending
// the test program. Wait for it to be exposed before looking at it.
std::unique_ptr<Lesson> shownLesson(EventSeam *seam = nullptr);

// A colour written as 0xRRGGBB.
QColor hex(unsigned rgb);

// Where the graph area's inner top-left corner lies in the window, as the layout places it.
QPoint graphOrigin(const Form1 &form);

// The window pixel that shows a designed graph-area point at the window's present scale.
QPoint windowPoint(const Form1 &form, QPointF graphPoint);

// Waits for a shown lesson window, then makes it a projector's full screen (1920 x 1080) and
// lets it lay itself out; false if the window never showed.
bool showOnTheBoard(Form1 &form);

// What a teacher sees: the whole client area rendered offscreen, and where the graph area lies
// in it.
class Rendering : public QImage {
public:
    Rendering(QImage picture, QPoint graphOrigin)
        : QImage(std::move(picture)), graphOrigin(graphOrigin) {}
    QPoint graphOrigin;
};
Rendering render(Form1 &form);

// The colour of a window pixel, and of a graph-area pixel.
QColor windowPixel(const QImage &picture, int x, int y);
QColor graphPixel(const Rendering &picture, int x, int y);

// Where two pictures first differ, row by row ("first differing pixel at (x, y)"), or that their
// sizes differ; empty when they are the same.
QString firstDifference(const QImage &a, const QImage &b);

// A line's two ends as it stores them.
QLineF endsOf(const SceneLine &line);

} // namespace TestKit

// How QCOMPARE shows a line's ends.
char *toString(const QLineF &line);
