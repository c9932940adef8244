#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AudioCatalog.h"

namespace audiogen {

/// Renders, masters and encodes the sounds named in `only` (file stems such as "break" or
/// "piano3", file names, or the groups "effects", "notes" and the tunes' names; every sound
/// when empty) and writes each as `outDir`/audio/FILE, touching a file only when its bytes
/// change. False, with a logged line, when a name is unknown or a file could not be made.
/// Sounds are made on several threads, so an installed log sink must be safe to call from them.
bool generateAudio(const std::string& outDir, const std::vector<std::string>& only);

/// A recipe's finished sound: rendered and mastered, just before encoding.
Sound renderFinished(const AudioRecipe& recipe);
/// The bytes of the file for a finished sound, in the format its name asks for.
std::optional<std::vector<std::uint8_t>> encodeFor(const AudioRecipe& recipe, const Sound& sound);

}  // namespace audiogen
