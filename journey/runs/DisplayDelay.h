#pragma once

#include <cstdint>

class QComboBox;

// The display delay the speed box asks for now: its text read as a number, to whole
// milliseconds with halves to the even one. Letters, an empty text or a negative number give 0.
// The full-width forms a Japanese input method types ("２０") read as their ASCII forms.
std::int32_t displayDelay(const QComboBox &speed);
