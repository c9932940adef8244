/*
 * Spreads a mono send into a stereo tail: for each side, eight damped combs run in parallel on the
 * same input and their sum passes through four all-passes in series. The delay lines keep their
 * contents between calls, so a block continues the tail of the one before, and a loop can be
 * primed by playing it once into scratch buffers.
 */
#include "synth/Reverb.h"

namespace audiogen {

namespace {
// Delay lengths in samples at 44.1 kHz (mutually prime-ish, so echoes do not pile up).
constexpr std::size_t kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::size_t kAllPassLengths[] = {556, 441, 341, 225};
// Added to the right side's delays only, so that the two tails differ.
constexpr std::size_t kStereoSpread = 23;
constexpr float kInputGain = 0.015f;
constexpr float kAllPassFeedback = 0.5f;
}  // namespace

// Room size 0 … 1 maps to a feedback of 0.7 … 0.98; it must stay below 1 or the tail would never
// die. Width 1 keeps the sides apart (1 and 0), width 0 blends them equally (0.5 and 0.5).
Reverb::Reverb(const ReverbSettings& settings)
    : feedback_(static_cast<float>(0.7 + 0.28 * settings.roomSize)),
      damping_(static_cast<float>(0.4 * settings.damping)),
      wetSame_(static_cast<float>(0.5 + 0.5 * settings.width)),
      wetCross_(static_cast<float>(0.5 - 0.5 * settings.width)) {
    for (std::size_t side = 0; side < 2; ++side) {
        std::size_t spread = side * kStereoSpread;
        for (std::size_t length : kCombLengths)
            combs_[side].push_back({std::vector<float>(length + spread, 0.0f)});
        for (std::size_t length : kAllPassLengths) {
            passes_[side].push_back({std::vector<float>(length + spread, 0.0f)});
        }
    }
}

float Reverb::comb(Comb& comb, float input) {
    float output = comb.line[comb.index];
    // A one-pole low pass inside the loop: highs lose more on each trip round, so the tail grows
    // duller as it fades.
    comb.store = output * (1.0f - damping_) + comb.store * damping_;
    // The slot is read before it is overwritten, which makes the delay exactly the length of the
    // line.
    comb.line[comb.index] = input + comb.store * feedback_;
    if (++comb.index == comb.line.size())
        comb.index = 0;
    return output;
}

float Reverb::allPass(AllPass& pass, float input) {
    float delayed = pass.line[pass.index];
    pass.line[pass.index] = input + delayed * kAllPassFeedback;
    if (++pass.index == pass.line.size())
        pass.index = 0;
    return delayed - input;
}

void Reverb::process(const Samples& send, Samples& left, Samples& right) {
    for (std::size_t i = 0; i < send.size(); ++i) {
        float input = send[i] * kInputGain;
        float out[2] = {0.0f, 0.0f};
        for (std::size_t side = 0; side < 2; ++side) {
            for (Comb& c : combs_[side])
                out[side] += comb(c, input);
            for (AllPass& p : passes_[side])
                out[side] = allPass(p, out[side]);
        }
        // Adds to what is there, so the dry signal may already be in these buffers; both must be
        // at least as long as `send`.
        left[i] += out[0] * wetSame_ + out[1] * wetCross_;
        right[i] += out[1] * wetSame_ + out[0] * wetCross_;
    }
}

void Reverb::processLoop(const Samples& send, Samples& left, Samples& right) {
    Samples unheardLeft(send.size(), 0.0f), unheardRight(send.size(), 0.0f);
    // Only the state left in the delay lines matters here; the scratch output is dropped.
    process(send, unheardLeft, unheardRight);
    process(send, left, right);
}

}  // namespace audiogen
