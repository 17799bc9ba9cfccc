#include "TestKit.h"

#include "Form1.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "LessonApplication.h"
#include "SceneLine.h"

#include <QApplication>
#include <QtTest>

namespace TestKit {

void useLessonStyle() {
    prepareLessonApplication();
}

std::unique_ptr<Lesson> shownLesson(EventSeam *seam) {
    auto lesson = std::make_unique<Lesson>(seam);
    lesson->quit = [] {};
    lesson->form().show();
    return lesson;
}

QColor hex(unsigned rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QPoint graphOrigin(const Form1 &form) {
    return form.graph()->mapTo(&form, QPoint(0, 0));
}

QPoint windowPoint(const Form1 &form, QPointF graphPoint) {
    return form.graph()->mapTo(&form, graphPoint * form.lessonScale().factor).toPoint();
}

bool showOnTheBoard(Form1 &form) {
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    form.resize(1920, 1080);
    QCoreApplication::processEvents();
    return true;
}

Rendering render(Form1 &form) {
    return Rendering(form.grab().toImage().convertToFormat(QImage::Format_RGB32),
                     graphOrigin(form));
}

QString firstDifference(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("first differing pixel at (%1, %2)").arg(x).arg(y);
    return {};
}

QColor windowPixel(const QImage &picture, int x, int y) {
    const qreal ratio = picture.devicePixelRatio();
    return picture.pixelColor(int(x * ratio), int(y * ratio));
}

QColor graphPixel(const Rendering &picture, int x, int y) {
    return windowPixel(picture, x + picture.graphOrigin.x(), y + picture.graphOrigin.y());
}

QLineF endsOf(const SceneLine &line) {
    return QLineF(line.x1(), line.y1(), line.x2(), line.y2());
}

} // namespace TestKit

char *toString(const QLineF &line) {
    return QTest::toString(QStringLiteral("(%1, %2)-(%3, %4)")
                               .arg(line.x1())
                               .arg(line.y1())
                               .arg(line.x2())
                               .arg(line.y2()));
}
