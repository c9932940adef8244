#include <cmath>
#include <numbers>

#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

namespace {
// A spring: the pitch leaps up and wobbles as it settles.
Samples boing(double hz) {
    Samples spring = toneWith(Wave::Sine, 0.22, [=](double t) {
        double leap = 1.0 + 0.7 * (1.0 - std::exp(-t / 0.04));
        double wobble = 1.0 + 0.08 * std::exp(-t / 0.08) * std::sin(2.0 * std::numbers::pi * 16.0 * t);
        return hz * leap * wobble;
    });
    applyStrike(spring, 0.003, 0.07);
    return spring;
}
}  // namespace

Sound renderRabbit() {
    Samples hops;
    mixInto(hops, boing(300.0), 0);
    mixInto(hops, boing(400.0), samplesFor(0.18));
    return monoSound(hops);
}

}  // namespace audiogen
