#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "AudioCatalog.h"
#include "synth/Sound.h"

namespace audiogen::testing {

/// The catalogue's recipe for `file` ("break.ogg"); fails the test when there is none.
const AudioRecipe& recipeFor(const std::string& file);

/// The whole of a file, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path);

/// Decodes Ogg Vorbis bytes with libvorbisfile; nothing when they do not decode.
std::optional<Sound> decodeOggVorbis(const std::vector<std::uint8_t>& bytes);

/// The fundamental of a steady stretch of `samples` (from `fromSeconds`, `seconds` long),
/// by normalised autocorrelation: the shortest lag that repeats almost as well as the best.
double estimateFundamentalHz(const Samples& samples, double fromSeconds, double seconds);

/// How a loop sounds where one sample meets the next: at its seam, or at any beat.
struct Join {
    double jump;           ///< |after − before| sample
    double nearbyStep;     ///< the largest step between neighbouring samples 10 ms either side
    double levelBeforeDb;  ///< loudness of the 50 ms before
    double levelAfterDb;   ///< loudness of the 50 ms after

    /// How far apart the two levels are.
    double levelGapDb() const;
};

/// Measures the join before sample `at` of a looping channel (0: the seam, where the last
/// sample flows into the first).
Join measureJoin(const Samples& loop, std::size_t at = 0);
/// True when the seam clicks no more than the music steps nearby, sounds on both sides,
/// and changes level no more than the music does at its other beats (`beats`).
bool isSeamless(const Join& seam, const std::vector<Join>& beats);
/// The joins at every `beatFrames` samples of a loop, the seam left out.
std::vector<Join> joinsAtBeats(const Samples& loop, std::size_t beatFrames);

}  // namespace audiogen::testing
