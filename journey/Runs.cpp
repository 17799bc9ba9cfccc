#include "Runs.h"

Runs::Runs(Form1 &form, EventSeam &seam) : form_(form), seam_(seam) {}
