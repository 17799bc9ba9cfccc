#include "IconAfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

IconAfterFirstFrame::IconAfterFirstFrame(std::function<void()> load, QObject *parent)
    : QObject(parent), load_(std::move(load)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool IconAfterFirstFrame::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::Paint || !load_)
        return false;
    const auto *widget = qobject_cast<const QWidget *>(watched);
    if (!widget || !widget->isWindow())
        return false;
    // The window is painted inside the event that paints its children and flushes it: the icon
    // is read once that event has returned, when the frame is on screen.
    QCoreApplication::instance()->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
        const std::function<void()> load = std::move(load_);
        load_ = nullptr;
        load();
        deleteLater();
    });
    return false;
}
