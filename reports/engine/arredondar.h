#pragma once
// Page coordinates are computed in floating point and drawn in whole units,
// rounded to nearest (ties to even), as every drawing routine of the engine does.
#include <cmath>

inline int ArredondarPixel(double v) { return static_cast<int>(std::nearbyint(v)); }
