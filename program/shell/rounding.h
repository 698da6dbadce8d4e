// The one rounding of the shell's scaled positions: controls moved by the
// resizer, labels and report text scaled to the paper, form views.
#pragma once

#include <cmath>

// To the nearest whole, halves to even.
inline int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }
