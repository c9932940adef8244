/*
 * Gives audio tests their measurements: it finds recipes, decodes Ogg Vorbis files to samples,
 * estimates pitch and judges whether a loop repeats without an audible seam. Bytes from readFile
 * can go straight to decodeOggVorbis, which feeds them to vorbisfile through the memory callbacks.
 * For loops, measureJoin describes the sound around one point, joinsAtBeats does so at the beats
 * inside the loop, and isSeamless holds the seam against those beats.
 */
#include "AudioChecks.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "synth/SampleOps.h"

namespace audiogen::testing {

// An unknown name records a test failure and yields the first recipe, so the caller still gets a
// valid reference; the catalogue must not be empty.
const AudioRecipe& recipeFor(const std::string& file) {
    const std::vector<AudioRecipe>& catalog = audioCatalog();
    auto found =
        std::find_if(catalog.begin(), catalog.end(), [&](const AudioRecipe& r) { return r.file == file; });
    EXPECT_NE(found, catalog.end()) << file;
    return found == catalog.end() ? catalog.front() : *found;
}

// A file that cannot be opened gives nullopt, while an empty one gives an empty vector.
std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

namespace {
// Borrows the bytes, which must outlive it. Reading and seeking keep the position within 0 to the
// size, and the subtraction in readMemory relies on that.
struct MemoryReader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

std::size_t readMemory(void* into, std::size_t size, std::size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    std::size_t wanted = std::min(size * count, reader->bytes->size() - reader->at);
    std::memcpy(into, reader->bytes->data() + reader->at, wanted);
    reader->at += wanted;
    // Counts whole items, as fread does; 0 at the end of the bytes tells vorbisfile the stream is
    // over.
    return size == 0 ? 0 : wanted / size;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reader->at)
                                            : static_cast<ogg_int64_t>(reader->bytes->size());
    ogg_int64_t target = base + offset;
    // The position just past the last byte is allowed, since vorbisfile seeks to the end to learn
    // the length. A refused seek leaves the position as it was.
    if (target < 0 || target > static_cast<ogg_int64_t>(reader->bytes->size()))
        return -1;
    reader->at = static_cast<std::size_t>(target);
    return 0;
}

long tellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryReader*>(source)->at);
}
}  // namespace

std::optional<Sound> decodeOggVorbis(const std::vector<std::uint8_t>& bytes) {
    MemoryReader reader{&bytes};
    OggVorbis_File file;
    // No close callback: the reader lives on this stack and the bytes belong to the caller.
    ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
        return std::nullopt;
    vorbis_info* info = ov_info(&file, -1);
    // Another sample rate is refused, not resampled.
    if (!info || info->rate != kSampleRate || info->channels < 1) {
        ov_clear(&file);
        return std::nullopt;
    }
    Sound sound{std::vector<Samples>(static_cast<std::size_t>(info->channels))};
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Yields at most 4096 frames per channel, in a buffer owned by vorbisfile, so they are
        // copied before the next call. A negative result, such as a gap in the data, discards the
        // whole decode.
        long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames < 0) {
            ov_clear(&file);
            return std::nullopt;
        }
        if (frames == 0)
            break;
        for (std::size_t c = 0; c < sound.channels.size(); ++c) {
            sound.channels[c].insert(sound.channels[c].end(), pcm[c], pcm[c] + frames);
        }
    }
    ov_clear(&file);
    return sound;
}

// Compares the window with itself shifted by each lag. Multiples of the true period match about as
// well as the period itself, so the shortest lag whose peak reaches 90 percent of the best match
// wins; taking the best could give half the pitch. Returns 0 when the samples are too few or no
// peak qualifies.
double estimateFundamentalHz(const Samples& samples, double fromSeconds, double seconds) {
    constexpr double kLowestHz = 60.0, kHighestHz = 4000.0;
    const std::size_t begin = samplesFor(fromSeconds);
    const std::size_t window = samplesFor(seconds);
    const auto shortest = static_cast<std::size_t>(kSampleRate / kHighestHz);
    const auto longest = static_cast<std::size_t>(kSampleRate / kLowestHz);
    // The furthest sample read is at begin + window + longest, because one lag beyond the longest
    // is computed as a right-hand neighbour for the peak test.
    if (samples.size() < begin + window + longest + 1)
        return 0.0;

    std::vector<double> correlation(longest + 2, 0.0);
    for (std::size_t lag = shortest; lag <= longest + 1; ++lag) {
        double cross = 0.0, here = 0.0, there = 0.0;
        for (std::size_t i = begin; i < begin + window; ++i) {
            cross += static_cast<double>(samples[i]) * samples[i + lag];
            here += static_cast<double>(samples[i]) * samples[i];
            there += static_cast<double>(samples[i + lag]) * samples[i + lag];
        }
        // Dividing by the energy of both stretches keeps a fading note comparable across lags; a
        // silent stretch counts as 0 instead of dividing by zero.
        correlation[lag] = here > 0.0 && there > 0.0 ? cross / std::sqrt(here * there) : 0.0;
    }
    double best =
        *std::max_element(correlation.begin() + static_cast<std::ptrdiff_t>(shortest), correlation.end());
    for (std::size_t lag = shortest + 1; lag <= longest; ++lag) {
        bool peak = correlation[lag] >= correlation[lag - 1] && correlation[lag] >= correlation[lag + 1];
        if (peak && correlation[lag] >= 0.9 * best) {
            // A parabola through the peak and its neighbours finds it between samples.
            double a = correlation[lag - 1], b = correlation[lag], c = correlation[lag + 1];
            double denominator = a - 2.0 * b + c;
            // The offset leans towards the higher neighbour: 0.8, 1.0, 0.9 gives 0.5 × -0.1 /
            // -0.3, about 0.17 of a sample later.
            double offset = denominator == 0.0 ? 0.0 : 0.5 * (a - c) / denominator;
            return kSampleRate / (static_cast<double>(lag) + offset);
        }
    }
    return 0.0;
}

double Join::levelGapDb() const {
    return std::fabs(levelBeforeDb - levelAfterDb);
}

// `at` is the first sample after the join, so 0 measures the loop's end against its start. The
// loop must not be empty, and at + n must cover the 0.05 seconds read before the join, or the
// unsigned index wraps.
Join measureJoin(const Samples& loop, std::size_t at) {
    const std::size_t n = loop.size();
    const std::size_t nearby = samplesFor(0.01);
    const std::size_t level = samplesFor(0.05);
    auto sample = [&](std::size_t i) { return static_cast<double>(loop[i % n]); };
    Join join{};
    join.jump = std::fabs(sample(at + n) - sample(at + n - 1));
    // Starts at 1 to leave out the step across the join, so nearbyStep shows only how much the
    // sound moves around it.
    for (std::size_t i = 1; i < nearby; ++i) {
        join.nearbyStep = std::max(join.nearbyStep, std::fabs(sample(at + n + i) - sample(at + n + i - 1)));
        join.nearbyStep =
            std::max(join.nearbyStep, std::fabs(sample(at + n - i - 1) - sample(at + n - i - 2)));
    }
    auto levelFrom = [&](std::size_t begin) {
        double sum = 0.0;
        for (std::size_t i = 0; i < level; ++i)
            sum += sample(begin + i) * sample(begin + i);
        return toDecibels(std::sqrt(sum / static_cast<double>(level)));
    };
    join.levelBeforeDb = levelFrom(at + n - level);
    join.levelAfterDb = levelFrom(at + n);
    return join;
}

// The levels must also be audible, because a loop that fades to silence has a tiny jump and would
// otherwise pass. If the largest gap at a beat is 2.5 dB, the seam may have 3.5; without beats it
// may have 1.
bool isSeamless(const Join& seam, const std::vector<Join>& beats) {
    constexpr double kAudibleDb = -45.0;
    constexpr double kLevelSlackDb = 1.0;
    double largestGap = 0.0;
    for (const Join& beat : beats)
        largestGap = std::max(largestGap, beat.levelGapDb());
    return seam.jump <= 2.0 * seam.nearbyStep && seam.levelBeforeDb > kAudibleDb &&
           seam.levelAfterDb > kAudibleDb && seam.levelGapDb() <= largestGap + kLevelSlackDb;
}

std::vector<Join> joinsAtBeats(const Samples& loop, std::size_t beatFrames) {
    std::vector<Join> joins;
    // `beatFrames` must be above zero or the loop never advances. The half-beat margin leaves out
    // the loop's own end, even when rounding puts the last beat slightly before it: 1000 frames
    // with beats of 249 give 249, 498 and 747, but not 996.
    for (std::size_t at = beatFrames; at + beatFrames / 2 < loop.size(); at += beatFrames) {
        joins.push_back(measureJoin(loop, at));
    }
    return joins;
}

}  // namespace audiogen::testing
