#include "DesignedWindowSize.h"
#include "FaceCheck.h"
#include "Form1.h"
#include "Lesson.h"
#include "LessonApplication.h"

#include <QApplication>

#ifdef __EMSCRIPTEN__
#include "BrowserMirror.h"
#include "BrowserPage.h"
#endif

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    prepareLessonApplication();
#ifdef __EMSCRIPTEN__
    BrowserPage::quietConsole();
    BrowserPage::loadFace();
    // Lives past main: in the page, exec() hands control to the browser and main never returns.
    static Lesson lesson;
    lesson.quit = BrowserPage::end;
    BrowserPage::show(lesson.form());
    BrowserMirror::start(lesson.form());
#else
    Lesson lesson;
    lesson.windowSize().open();
    lesson.form().show();
    // Shown as best it can be, the window then tells what its captions lack, if anything.
    FaceCheck::reportMissingFace(lesson.form());
#endif
    return app.exec();
}
