#include "engine/backends/sdl/SdlAudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

SdlAudioPlayer::SdlAudioPlayer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("SdlAudioPlayer: no audio device (%s); sound stays off", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("SdlAudioPlayer: no audio device (%s); sound stays off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kEffectChannels);
    deviceOpen_ = true;
}

SdlAudioPlayer::~SdlAudioPlayer() {
    if (!deviceOpen_)
        return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, tune] : music_)
        Mix_FreeMusic(tune);
    for (auto& [path, chunk] : effects_)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioPlayer::reportOnce(const std::string& path, const char* what) {
    if (!reported_.insert(path).second)
        return;
    log("SdlAudioPlayer: cannot load %s %s: %s", what,
        FileUtils::getInstance()->fullPathForFilename(path).c_str(), Mix_GetError());
}

Mix_Music* SdlAudioPlayer::music(const std::string& path) {
    if (!deviceOpen_)
        return nullptr;
    if (auto it = music_.find(path); it != music_.end())
        return it->second;
    if (reported_.count(path))
        return nullptr;
    Mix_Music* tune = Mix_LoadMUS(FileUtils::getInstance()->fullPathForFilename(path).c_str());
    if (!tune) {
        reportOnce(path, "music");
        return nullptr;
    }
    music_[path] = tune;
    return tune;
}

Mix_Chunk* SdlAudioPlayer::effect(const std::string& path) {
    if (!deviceOpen_)
        return nullptr;
    if (auto it = effects_.find(path); it != effects_.end())
        return it->second;
    if (reported_.count(path))
        return nullptr;
    // The stream is closed here: SDL_mixer leaks it when it cannot tell the file's format.
    SDL_RWops* stream = SDL_RWFromFile(FileUtils::getInstance()->fullPathForFilename(path).c_str(), "rb");
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
    if (stream)
        SDL_RWclose(stream);
    if (!chunk) {
        reportOnce(path, "effect");
        return nullptr;
    }
    effects_[path] = chunk;
    return chunk;
}

void SdlAudioPlayer::preloadBackgroundMusic(const std::string& path) {
    music(path);
}

void SdlAudioPlayer::playBackgroundMusic(const std::string& path, bool loop) {
    if (Mix_Music* tune = music(path))
        Mix_PlayMusic(tune, loop ? -1 : 0);
}

void SdlAudioPlayer::stopBackgroundMusic() {
    if (deviceOpen_)
        Mix_HaltMusic();
}

void SdlAudioPlayer::pauseBackgroundMusic() {
    if (deviceOpen_)
        Mix_PauseMusic();
}

void SdlAudioPlayer::resumeBackgroundMusic() {
    if (deviceOpen_)
        Mix_ResumeMusic();
}

bool SdlAudioPlayer::isBackgroundMusicPlaying() const {
    return deviceOpen_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlAudioPlayer::preloadEffect(const std::string& path) {
    effect(path);
}

unsigned SdlAudioPlayer::playEffect(const std::string& path, bool loop, float, float pan, float gain) {
    Mix_Chunk* chunk = effect(path);
    if (!chunk)
        return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0)
        return 0;  // every channel is busy
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // Pan −1 (left) … 1 (right); 255 on both sides removes the panning effect from the channel.
    const float side = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - side)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + side)));
    Mix_SetPanning(channel, left, right);
    return static_cast<unsigned>(channel) + 1;
}

void SdlAudioPlayer::stopAllEffects() {
    if (deviceOpen_)
        Mix_HaltChannel(-1);
}

}  // namespace engine
