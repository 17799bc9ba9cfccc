#pragma once

class QLineEdit;

// A text field that does not hold its whole text scrolls it, and Qt works each new scroll out
// from the last one: a field made narrow and then wide again shows its text shifted, the first
// characters cut off, where a field first shown at that size shows it from its own place.
// After this, `field` works its next scroll out afresh, as a new field of its size does.
void forgetScroll(QLineEdit &field);
