#pragma once

#include <cstdint>
#include <vector>

#include "synth/Sound.h"

namespace audiogen {

/// The bytes of a RIFF WAVE file: 16-bit PCM at the sound's channel count and the common
/// sample rate, channels interleaved, samples rounded and clamped to the 16-bit range.
std::vector<std::uint8_t> encodeWav(const Sound& sound);

}  // namespace audiogen
