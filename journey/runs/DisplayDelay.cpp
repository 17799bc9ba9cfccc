#include "DisplayDelay.h"

#include "NumberText.h"
#include "WideNumberForms.h"

#include <QComboBox>

std::int32_t displayDelay(const QComboBox &speed) {
    return delayCount(readNumber(asciiNumberForms(speed.currentText().toStdString())));
}
