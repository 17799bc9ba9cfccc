// A real process of the lesson for the quit test: it opens the window, then ends it the way its
// argument names, optionally from inside a nested event pass as a waiting run would be.
//   quit_probe end|close [nested]
// Exit status 0 means the program ended itself; 3 means it was still alive after 5 s.

#include "FaceButton.h"
#include "Form1.h"
#include "Lesson.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdlib>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool viaClose = args.size() > 1 && args[1] == QLatin1String("close");
    const bool nested = args.size() > 2 && args[2] == QLatin1String("nested");

    Lesson lesson;
    Form1 &form = lesson.form();
    form.show();

    auto finish = [&] {
        if (viaClose)
            form.close();
        else
            form.end->click();
    };
    QTimer::singleShot(50, &form, [&] {
        if (!nested) {
            finish();
            return;
        }
        // Stands for a run that waits while it serves events.
        QEventLoop wait;
        QTimer::singleShot(50, &form, finish);
        wait.exec();
    });
    QTimer::singleShot(5000, [] { std::_Exit(3); });
    const int status = app.exec();
    // Reaching this line means quitting did not end the process at once.
    return status == 0 ? 4 : status;
}
