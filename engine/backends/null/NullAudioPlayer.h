#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"

namespace engine {

/// A silent player that remembers what it was asked to play: the default player, and the
/// test double that sound tests read. It keeps the state a real player would: a tune plays
/// only once it was started, a pause holds it, a resume brings back only a paused tune.
class NullAudioPlayer : public AudioPlayer {
public:
    /// One request, as "music:PATH", "effect:PATH", "preload-music:PATH", "preload-effect:PATH",
    /// "stop-music", "pause-music" or "resume-music".
    const std::vector<std::string>& getRequests() const { return requests_; }
    /// The paths of the effects played, in order.
    std::vector<std::string> getPlayedEffects() const;
    /// The tune last started and not stopped since ("" when none), paused or not.
    const std::string& getCurrentTune() const { return currentTune_; }
    /// Forgets the requests.
    void clear() { requests_.clear(); }

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return music_ == Music::Playing; }
    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override {}

private:
    std::vector<std::string> requests_;
    enum class Music { None, Playing, Paused };
    Music music_ = Music::None;
    std::string currentTune_;
    unsigned nextEffectId_ = 0;
};

}  // namespace engine
