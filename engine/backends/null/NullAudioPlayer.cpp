/*
 * Records playback calls as prefixed text and moves a small music state between none, playing and
 * paused, without producing sound. getPlayedEffects later filters that same record, so clearing
 * the requests empties its result too.
 */
#include "engine/backends/null/NullAudioPlayer.h"

namespace engine {

std::vector<std::string> NullAudioPlayer::getPlayedEffects() const {
    static const std::string prefix = "effect:";
    std::vector<std::string> played;
    for (const auto& request : requests_) {
        // Matches only at the start of the entry, so "preload-effect:" entries are not taken for
        // played ones.
        if (request.compare(0, prefix.size(), prefix) == 0)
            played.push_back(request.substr(prefix.size()));
    }
    return played;
}

void NullAudioPlayer::preloadBackgroundMusic(const std::string& path) {
    requests_.push_back("preload-music:" + path);
}

void NullAudioPlayer::playBackgroundMusic(const std::string& path, bool) {
    requests_.push_back("music:" + path);
    music_ = Music::Playing;
    currentTune_ = path;
}

void NullAudioPlayer::stopBackgroundMusic() {
    requests_.push_back("stop-music");
    music_ = Music::None;
    currentTune_.clear();
}

void NullAudioPlayer::pauseBackgroundMusic() {
    requests_.push_back("pause-music");
    // Pausing with no tune must not leave a paused state that a later resume would turn into
    // playing.
    if (music_ == Music::Playing)
        music_ = Music::Paused;
}

void NullAudioPlayer::resumeBackgroundMusic() {
    requests_.push_back("resume-music");
    if (music_ == Music::Paused)
        music_ = Music::Playing;
}

void NullAudioPlayer::preloadEffect(const std::string& path) {
    requests_.push_back("preload-effect:" + path);
}

unsigned NullAudioPlayer::playEffect(const std::string& path, bool, float, float, float) {
    requests_.push_back("effect:" + path);
    // Incremented first, so the first id is 1 and 0 keeps its meaning of nothing played.
    return ++nextEffectId_;
}

}  // namespace engine
