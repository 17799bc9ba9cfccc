#pragma once

#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>

// The screens a test runs on, given to Qt's offscreen platform instead of its one default
// screen: written into the platform's configuration file, which QT_QPA_PLATFORM names. Make it
// in main before the application, and keep it until the application ends, since the platform
// reads the file when the application starts.
class OffscreenScreens {
public:
    // One screen: its name, where it lies on the desktop and how large it is, in device
    // independent pixels, and its device pixel ratio.
    struct Screen {
        QString name;
        QRect geometry;
        double devicePixelRatio = 1;
    };

    explicit OffscreenScreens(std::initializer_list<Screen> screens);

    // False if the configuration file could not be written: the test cannot run.
    bool isReady() const { return ready_; }

private:
    QTemporaryDir dir_;
    bool ready_ = false;
};
