#include "engine/backends/null/NullAudioPlayer.h"

namespace engine {

std::vector<std::string> NullAudioPlayer::getPlayedEffects() const {
    static const std::string prefix = "effect:";
    std::vector<std::string> played;
    for (const auto& request : requests_) {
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
    musicPlaying_ = true;
}

void NullAudioPlayer::stopBackgroundMusic() {
    requests_.push_back("stop-music");
    musicPlaying_ = false;
}

void NullAudioPlayer::pauseBackgroundMusic() {
    requests_.push_back("pause-music");
    musicPlaying_ = false;
}

void NullAudioPlayer::resumeBackgroundMusic() {
    requests_.push_back("resume-music");
    musicPlaying_ = true;
}

void NullAudioPlayer::preloadEffect(const std::string& path) {
    requests_.push_back("preload-effect:" + path);
}

unsigned NullAudioPlayer::playEffect(const std::string& path, bool, float, float, float) {
    requests_.push_back("effect:" + path);
    return ++nextEffectId_;
}

}  // namespace engine
