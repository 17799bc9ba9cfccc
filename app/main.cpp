#include "Form1.h"
#include "Lesson.h"
#include "LessonApplication.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    prepareLessonApplication();
    Lesson lesson;
    lesson.form().show();
    return app.exec();
}
