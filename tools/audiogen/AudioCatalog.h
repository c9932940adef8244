#pragma once

#include <functional>
#include <string>
#include <vector>

#include "synth/Sound.h"

namespace audiogen {

/// What a sound is, which decides how it is mastered and encoded.
enum class AudioKind { Effect, Note, Tune };

/// One file the game plays: its name under "audio/", the build group that makes it, and
/// the recipe that renders it.
struct AudioRecipe {
    std::string file;   ///< e.g. "break.ogg"; the extension picks the encoder
    std::string group;  ///< "effects", "notes", or a tune's own name ("mapmusic")
    AudioKind kind;
    std::function<Sound()> render;  ///< the dry sound, before mastering
};

/// Every sound and tune the game names, effects first, then the notes, then the tunes.
const std::vector<AudioRecipe>& audioCatalog();

/// The file name without its extension: "break" for "break.ogg".
std::string stemOf(const std::string& file);

}  // namespace audiogen
