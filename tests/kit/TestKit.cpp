#include "TestKit.h"

#include "Form1.h"
#include "Lesson.h"

#include "LessonStyle.h"

#include <QApplication>

namespace TestKit {

void useLessonStyle() {
    QApplication::setStyle(new LessonStyle);
}

std::unique_ptr<Lesson> shownLesson(EventSeam *seam) {
    auto lesson = std::make_unique<Lesson>(seam);
    lesson->quit = [] {};
    lesson->form().show();
    return lesson;
}

QImage render(Form1 &form) {
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor windowPixel(const QImage &picture, int x, int y) {
    const qreal ratio = picture.devicePixelRatio();
    return picture.pixelColor(int(x * ratio), int(y * ratio));
}

QColor graphPixel(const QImage &picture, int x, int y) {
    return windowPixel(picture, x + 282, y + 98);
}

} // namespace TestKit
