#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "synth/Sound.h"

namespace audiogen {

/// The bytes of an Ogg Vorbis file (variable bit rate at `quality`, −0.1 … 1), or nothing
/// when the encoder refuses the settings (logged). The stream serial number is fixed, so the
/// same sound always gives the same bytes.
std::optional<std::vector<std::uint8_t>> encodeOggVorbis(const Sound& sound, float quality);

}  // namespace audiogen
