#pragma once

#include <QObject>

#include <cstdint>
#include <optional>

class QComboBox;

// The display delay of the speed box (see displayDelay), read once for each text the box
// shows: a run asks for it at every step, and reading the box's text as a number each time
// costs as much as a step's other work.
class KnownDisplayDelay : public QObject {
public:
    explicit KnownDisplayDelay(const QComboBox &speed);

    // What the box asks for now.
    std::int32_t now();

private:
    const QComboBox &speed_;
    std::optional<std::int32_t> known_;
};
