#pragma once

#include <QObject>

#include <functional>

// Calls `load` once, right after the first frame of the program's first window is painted:
// reading the icon's six pictures costs as much as a good part of the window, and nothing shows
// it before the window is on screen.
class IconAfterFirstFrame : public QObject {
public:
    IconAfterFirstFrame(std::function<void()> load, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> load_;
};
