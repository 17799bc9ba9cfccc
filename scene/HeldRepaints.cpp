#include "HeldRepaints.h"

#include "Canvas.h"

#include <algorithm>

HeldRepaints::HeldRepaints() {
    ++depth_;
}

HeldRepaints::~HeldRepaints() {
    if (--depth_ > 0)
        return;
    // Taken first: asking Qt to repaint starts nothing that could hold again, but stays safe if
    // it did.
    std::vector<Canvas *> canvases;
    canvases.swap(waiting_);
    for (Canvas *canvas : canvases)
        canvas->askHeldRepaints();
}

void HeldRepaints::askAtEnd(Canvas *canvas) {
    waiting_.push_back(canvas);
}

void HeldRepaints::forget(Canvas *canvas) {
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), canvas), waiting_.end());
}
