#pragma once

#include <vector>

// The value at fraction `p` (0 the least, 0.5 the median, 1 the worst) of `values`, which must
// not be empty.
double percentile(std::vector<double> values, double p);
