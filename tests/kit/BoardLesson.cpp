#include "BoardLesson.h"

#include "TestKit.h"

#include <QRadioButton>
#include <QtTest>

BoardLesson::BoardLesson() {
    lesson.quit = [] {};
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the lesson's window never showed");
}

QPoint BoardLesson::at(QPointF graph) const {
    return TestKit::windowPoint(form, graph);
}

void BoardLesson::choose(int option) {
    QTest::mouseClick(form.Option1[option], Qt::LeftButton);
}

void BoardLesson::stroke(int option, int row, int fromX, int toX) {
    choose(option);
    QWindow *window = form.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, at({double(fromX), double(row)}));
    for (int x = fromX + 50; x <= toX; x += 50)
        QTest::mouseMove(window, at({double(x), double(row)}));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at({double(toX), double(row)}));
}

void BoardLesson::click(int row) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at({double(column), double(row)}));
}

void BoardLesson::wipe() {
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, at({500, 450}));
}

void BoardLesson::key(QKeyCombination combination) {
    QTest::keyClick(form.windowHandle(), combination.key(), combination.keyboardModifiers());
}

QColor BoardLesson::seen(int row) {
    const QImage picture = TestKit::render(form);
    const QPoint point = at({double(column), double(row) + 0.5});
    return TestKit::windowPixel(picture, point.x(), point.y());
}
