#include "DisplayDelay.h"

#include "NumberText.h"

#include <QComboBox>

std::int32_t displayDelay(const QComboBox &speed) {
    return delayCount(readNumber(speed.currentText().toStdString()));
}
