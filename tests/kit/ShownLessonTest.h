#pragma once

#include "Lesson.h"

#include <QObject>

#include <memory>

class Form1;

// A test class whose every test function gets a lesson window of its own, shown and exposed,
// in the program's own style; "終了" and the close box do nothing in it.
class ShownLessonTest : public QObject {
    Q_OBJECT

protected:
    Form1 &form();
    std::unique_ptr<Lesson> lesson;

private slots:
    void initTestCase();
    void init();
    void cleanup();
};
