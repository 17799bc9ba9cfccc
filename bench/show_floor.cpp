// Shows one of the floors the lesson is measured against, to look at:
//   show_floor same-widgets      the same-widgets window (SameWidgetsWindow.h)
//   show_floor animation         the animation floor's 500 steps, then quits (AnimationFloor.h)
//   ... --full-screen            on the whole screen instead of a 1024 x 687 window
//   ... --grab FILE              saves a picture of the window once it shows, and quits
#include "AnimationFloor.h"
#include "SameWidgetsWindow.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    bool fullScreen = false;
    const char *grabFile = nullptr;
    for (int k = 2; k < argc; ++k) {
        if (std::strcmp(argv[k], "--full-screen") == 0)
            fullScreen = true;
        else if (std::strcmp(argv[k], "--grab") == 0 && k + 1 < argc)
            grabFile = argv[++k];
    }
    std::unique_ptr<QWidget> window;
    if (argc > 1 && std::strcmp(argv[1], "same-widgets") == 0) {
        SameWidgetsWindow::prepareApplication();
        window = std::make_unique<SameWidgetsWindow>();
    } else if (argc > 1 && std::strcmp(argv[1], "animation") == 0) {
        auto floor = std::make_unique<AnimationFloor>();
        floor->start([] { QCoreApplication::quit(); });
        window = std::move(floor);
    } else {
        std::fprintf(stderr,
                     "usage: show_floor same-widgets|animation [--full-screen] [--grab FILE]\n");
        return 2;
    }
    if (fullScreen) {
        // Without a window manager (Xvfb) a full-screen state alone does not resize a window.
        window->setGeometry(window->screen()->geometry());
        window->showFullScreen();
    } else {
        window->show();
    }
    if (grabFile)
        QTimer::singleShot(500, [&] {
            window->grab().save(QString::fromLocal8Bit(grabFile));
            QCoreApplication::quit();
        });
    return app.exec();
}
