#include "KnownDisplayDelay.h"

#include "DisplayDelay.h"

#include <QComboBox>

KnownDisplayDelay::KnownDisplayDelay(const QComboBox &speed) : speed_(speed) {
    // Told of every change of the text: typed, pasted, chosen from the list or written.
    connect(&speed, &QComboBox::currentTextChanged, this, [this] { known_.reset(); });
}

std::int32_t KnownDisplayDelay::now() {
    if (!known_)
        known_ = displayDelay(speed_);
    return *known_;
}
