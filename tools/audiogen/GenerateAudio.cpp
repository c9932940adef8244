/*
 * Turns catalogue entries into audio files. The requested names are checked first, then the
 * matching recipes are shared out among worker threads, each of which renders, masters, encodes
 * and writes one sound at a time. The workers share only the read-only list of chosen recipes, an
 * atomic counter and one result slot per sound. Once all have joined, the results are read in
 * order and failures logged.
 */
#include "GenerateAudio.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "encode/Mp3Encoder.h"
#include "encode/OggVorbisEncoder.h"
#include "encode/WavEncoder.h"
#include "engine/core/Log.h"
#include "synth/Mastering.h"
#include "tools/formats/FileOutput.h"

namespace audiogen {

namespace {
constexpr float kEffectOggQuality = 0.3f;  // about 60 kbit/s mono: plenty for short effects
constexpr float kTuneOggQuality = 0.2f;    // about 90 kbit/s stereo: small tunes that still sound clean
constexpr int kMp3Kbps = 96;

bool endsWith(const std::string& text, const std::string& suffix) {
    // The length test must come first: with a text shorter than the suffix, the unsigned
    // subtraction would wrap round.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool isNamedBy(const AudioRecipe& recipe, const std::string& name) {
    // A sound answers to its group, its full file name or its stem, so "notes", "piano3.ogg" and
    // "piano3" all reach the same note.
    return name == recipe.group || name == recipe.file || name == stemOf(recipe.file);
}
}  // namespace

Sound renderFinished(const AudioRecipe& recipe) {
    Sound sound = recipe.render();
    if (recipe.kind == AudioKind::Tune) {
        masterTune(sound);
    } else {
        // Single notes are mastered as effects too; only tunes go the other way.
        masterEffect(sound);
    }
    return sound;
}

std::optional<std::vector<std::uint8_t>> encodeFor(const AudioRecipe& recipe, const Sound& sound) {
    if (endsWith(recipe.file, ".wav"))
        return encodeWav(sound);
    if (endsWith(recipe.file, ".mp3"))
        return encodeMp3(sound, kMp3Kbps);
    // Any name that ends in neither .wav nor .mp3 becomes Ogg Vorbis. Notes share the quality of
    // the effects.
    return encodeOggVorbis(sound, recipe.kind == AudioKind::Tune ? kTuneOggQuality : kEffectOggQuality);
}

bool generateAudio(const std::string& outDir, const std::vector<std::string>& only) {
    const std::vector<AudioRecipe>& catalog = audioCatalog();
    // One unknown name stops the whole call before any sound is rendered or written.
    for (const std::string& name : only) {
        if (std::none_of(catalog.begin(), catalog.end(),
                         [&](const AudioRecipe& r) { return isNamedBy(r, name); })) {
            engine::log(
                "audiogen: no sound or group is named '%s'; use a file stem such as 'break' or 'piano3', "
                "or one of the groups effects, notes, mapmusic, bgmusic1, bgmusic2, bgmusic3",
                name.c_str());
            return false;
        }
    }
    // Pointers suffice because the catalogue outlives this call. Walking the catalogue instead of
    // `only` keeps its order and picks a sound once, even if both "effects" and "break" name it.
    std::vector<const AudioRecipe*> chosen;
    for (const AudioRecipe& recipe : catalog) {
        bool wanted = only.empty() || std::any_of(only.begin(), only.end(), [&](const std::string& name) {
                          return isNamedBy(recipe, name);
                      });
        if (wanted)
            chosen.push_back(&recipe);
    }

    // Also guards the clamp below, whose upper bound must not be less than 1.
    if (chosen.empty())
        return true;

    // Each sound is independent of the others, so they are made side by side; what became
    // of each is reported afterwards, in catalogue order.
    std::vector<std::optional<formats::WriteResult>> outcomes(chosen.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each fetch from the counter hands out a different index, so no two workers touch the
        // same result slot and no lock is needed.
        for (std::size_t i = next++; i < chosen.size(); i = next++) {
            std::optional<std::vector<std::uint8_t>> bytes =
                encodeFor(*chosen[i], renderFinished(*chosen[i]));
            // When the encoder gives no bytes, the slot stays empty, which the report below counts
            // as a failure.
            if (bytes)
                outcomes[i] = formats::writeFileIfChanged(outDir + "/audio/" + chosen[i]->file, *bytes);
        }
    };
    // hardware_concurrency() may return 0, which becomes 1. With 8 cores and 3 chosen sounds there
    // are 3 workers.
    std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, chosen.size());
    std::vector<std::thread> threads;
    // Counting starts at 1 because the calling thread is itself a worker: 3 workers mean 2 extra
    // threads.
    for (std::size_t w = 1; w < workers; ++w)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();

    bool allMade = true;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (!outcomes[i] || *outcomes[i] == formats::WriteResult::Failed) {
            engine::log("audiogen: could not make audio/%s", chosen[i]->file.c_str());
            allMade = false;
        }
    }
    return allMade;
}

}  // namespace audiogen
