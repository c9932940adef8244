/*
 * Computes a glide's value, holding the end values for progress outside 0 … 1.
 */
#include "synth/Sweep.h"

#include <algorithm>
#include <cmath>

namespace audiogen {

double Sweep::at(double u) const {
    u = std::clamp(u, 0.0, 1.0);
    // The ratio form needs positive ends: 200 to 800 gives 400 halfway, not 500.
    if (from > 0.0 && to > 0.0)
        return from * std::pow(to / from, u);
    return from + (to - from) * u;
}

}  // namespace audiogen
