#include "LessonApplication.h"

#include "IconAfterFirstFrame.h"
#include "LessonStyle.h"
#include "QtTranslation.h"

#include <QApplication>
#include <QIcon>

void prepareLessonApplication() {
    QApplication::setStyle(new LessonStyle);
    new IconAfterFirstFrame(
        [] {
            QIcon icon;
            for (int size : {16, 32, 48, 64, 128})
                icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
            icon.addFile(QStringLiteral(":/icon.png"), QSize(256, 256));
            QApplication::setWindowIcon(icon);
        },
        QCoreApplication::instance());
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("proportion-lesson"));
    installQtTranslation();
}
