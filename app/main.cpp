#include "Form1.h"
#include "Lesson.h"
#include "MemoryTuning.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[]) {
    TuneMemoryForLongLessons();
    QApplication app(argc, argv);
    // One style everywhere, so the window looks the same on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
    icon.addFile(QStringLiteral(":/icon.png"), QSize(256, 256));
    QApplication::setWindowIcon(icon);
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("proportion-lesson"));

    Lesson lesson;
    lesson.form().show();
    return app.exec();
}
