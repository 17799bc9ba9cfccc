#include "ShownLessonTest.h"

#include "Form1.h"
#include "TestKit.h"

#include <QtTest>

Form1 &ShownLessonTest::form() {
    return lesson->form();
}

void ShownLessonTest::initTestCase() {
    TestKit::useLessonStyle();
}

void ShownLessonTest::init() {
    lesson = TestKit::shownLesson();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
}

void ShownLessonTest::cleanup() {
    lesson.reset();
}
