#include "HeldRepaints.h"

#include <algorithm>

HeldRepaints::HeldRepaints() {
    ++depth_;
}

HeldRepaints::~HeldRepaints() {
    if (--depth_ > 0)
        return;
    // Taken first, so that a keeper may hold again as it is told.
    std::vector<Keeper *> keepers;
    keepers.swap(waiting_);
    for (Keeper *keeper : keepers)
        keeper->holdEnded();
}

void HeldRepaints::askAtEnd(Keeper *keeper) {
    waiting_.push_back(keeper);
}

void HeldRepaints::forget(Keeper *keeper) {
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), keeper), waiting_.end());
}
