#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "synth/Sound.h"

namespace audiogen {

/// The bytes of an MPEG-1 Layer III file at a constant `kbps`, led by an Info frame that
/// tells players the encoder's delay and padding (so they can skip it). No ID3 tags, so the
/// same sound always gives the same bytes. Nothing when the encoder refuses (logged).
std::optional<std::vector<std::uint8_t>> encodeMp3(const Sound& sound, int kbps);

}  // namespace audiogen
