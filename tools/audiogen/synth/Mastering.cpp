#include "synth/Mastering.h"

#include <algorithm>
#include <cmath>

#include "synth/SampleOps.h"

namespace audiogen {

namespace {
constexpr float kTailFloor = 0.003f;  // a tail 50 dB below the peak is lost in the game: cut it
constexpr double kShortestEffect = 0.05;
constexpr double kLongestEffect = 1.5;  // a bell may ring longer; its tail is faded out by then
constexpr double kCapFade = 0.3;
constexpr double kEdgeFadeIn = 0.001;
constexpr double kEdgeFadeOut = 0.008;

// The one gain that brings `loudness` to `targetDb` without the peak passing the ceiling.
float gainFor(double loudness, float peak, double targetDb) {
    if (loudness <= 0.0 || peak <= 0.0f)
        return 1.0f;
    double gain = fromDecibels(targetDb) / loudness;
    return static_cast<float>(std::min(gain, fromDecibels(kPeakCeilingDb) / peak));
}
}  // namespace

void masterEffect(Sound& sound) {
    float peak = 0.0f;
    for (const Samples& channel : sound.channels)
        peak = std::max(peak, peakOf(channel));
    std::size_t frames = samplesFor(kShortestEffect);
    for (const Samples& channel : sound.channels)
        frames = std::max(frames, audibleLength(channel, kTailFloor * peak));
    const bool capped = frames > samplesFor(kLongestEffect);
    frames = std::min(frames, samplesFor(kLongestEffect));

    peak = 0.0f;
    double loudness = 0.0;
    for (Samples& channel : sound.channels) {
        channel.resize(frames, 0.0f);
        fadeIn(channel, kEdgeFadeIn);
        fadeOut(channel, capped ? kCapFade : kEdgeFadeOut);
        peak = std::max(peak, peakOf(channel));
        loudness = std::max(loudness, shortTermLoudness(channel));
    }
    const float gain = gainFor(loudness, peak, kEffectLoudnessDb);
    for (Samples& channel : sound.channels)
        scale(channel, gain);
}

void masterTune(Sound& sound) {
    float peak = 0.0f;
    double power = 0.0;
    for (const Samples& channel : sound.channels) {
        peak = std::max(peak, peakOf(channel));
        double rms = rmsOf(channel);
        power += rms * rms / static_cast<double>(sound.channels.size());
    }
    float gain = gainFor(std::sqrt(power), peak, kTuneLoudnessDb);
    for (Samples& channel : sound.channels)
        scale(channel, gain);
}

}  // namespace audiogen
