#include <algorithm>
#include <cmath>
#include <numbers>

#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

namespace {
// A muted-trombone note: a saw whose filter opens and closes like a plunger mute.
Samples muted(double hz, double held, bool wobble) {
    Samples note = toneWith(Wave::Saw, held + 0.08, [=](double t) {
        double vibrato =
            wobble ? 0.012 * std::min(1.0, t / 0.25) * std::sin(2.0 * std::numbers::pi * 5.5 * t) : 0.0;
        return hz * (1.0 + vibrato);
    });
    applyFilter(note, FilterMode::LowPass, Sweep{450.0, 1400.0}, 2.5);
    applyAdsr(note, Adsr{0.03, 0.1, 0.8, 0.08}, held);
    return note;
}
}  // namespace

Sound renderFail() {
    Samples sad;
    constexpr int kNotes[] = {67, 66, 65};  // G4 F#4 F4, then a long E4
    constexpr double kStep = 0.26;
    for (int i = 0; i < 3; ++i)
        mixInto(sad, muted(midiToHz(kNotes[i]), 0.2, false), samplesFor(kStep * i));
    mixInto(sad, muted(midiToHz(64), 0.62, true), samplesFor(kStep * 3));
    fadeOut(sad, 0.15);
    return monoSound(sad);
}

}  // namespace audiogen
