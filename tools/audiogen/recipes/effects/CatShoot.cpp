#include <cmath>
#include <numbers>

#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

namespace {
// Three slingshot releases, a little different so repeated shots do not tire the ear.
struct Twang {
    double fromHz;
    double toHz;
    double seconds;
    double wobbleHz;  ///< how fast the band shivers as it flies back
    std::uint32_t seed;
};
constexpr Twang kTwangs[] = {
    {520.0, 170.0, 0.22, 38.0, 501},
    {600.0, 210.0, 0.2, 45.0, 502},
    {460.0, 150.0, 0.25, 32.0, 503},
};
}  // namespace

Sound renderCatShoot(int variant) {
    const Twang& twang = kTwangs[variant % 3];
    Sweep pitch{twang.fromHz, twang.toHz};
    Samples band = toneWith(Wave::Saw, twang.seconds, [&](double t) {
        double wobble =
            1.0 + 0.04 * std::exp(-t / 0.06) * std::sin(2.0 * std::numbers::pi * twang.wobbleHz * t);
        return pitch.at(t / twang.seconds) * wobble;
    });
    applyFilter(band, FilterMode::LowPass, Sweep{3000.0, 700.0}, 1.5);
    applyStrike(band, 0.001, 0.06);
    Samples snap = whiteNoise(0.03, twang.seed);
    applyFilter(snap, FilterMode::BandPass, Sweep::constant(2500.0), 0.9);
    applyStrike(snap, 0.0003, 0.006);
    mixInto(band, snap, 0, 0.6f);
    return monoSound(band);
}

}  // namespace audiogen
