#pragma once

#include <vector>

#include "synth/Sound.h"

namespace audiogen {

/// How big and bright the room sounds.
struct ReverbSettings {
    double roomSize = 0.6;  ///< 0 … 1: longer tails as it grows
    double damping = 0.5;   ///< 0 … 1: duller tails as it grows
    double width = 0.8;     ///< 0 … 1: stereo spread of the tail
};

/// A stereo room reverb after Schroeder and Moorer (eight damped combs, four all-passes per
/// side, the right side's delays a little longer), from a mono send to a stereo tail.
class Reverb {
public:
    /// A reverb with an empty room.
    explicit Reverb(const ReverbSettings& settings);

    /// Adds the tail of `send` into `left` and `right` (all of one length), carrying the
    /// room's state on from any earlier call.
    void process(const Samples& send, Samples& left, Samples& right);
    /// Treats `send` as one turn of a loop: plays it through the room once unheard, so the
    /// tail of its end already rings at its start, then adds the second turn's tail.
    void processLoop(const Samples& send, Samples& left, Samples& right);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t index = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t index = 0;
    };

    float comb(Comb& comb, float input);
    static float allPass(AllPass& pass, float input);

    std::vector<Comb> combs_[2];
    std::vector<AllPass> passes_[2];
    float feedback_;
    float damping_;
    float wetSame_;
    float wetCross_;
};

}  // namespace audiogen
