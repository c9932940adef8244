#include "engine/backends/sdl/SdlAudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// The music's loudest sample is taken as full scale: the budget keeps that much free for it.
constexpr float kMusicPeak = 1.0f;

/// The loudest sample of a 16-bit chunk, as a share of full scale.
float peakOf(const Mix_Chunk* chunk) {
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    int loudest = 0;
    for (Uint32 i = 0; i < chunk->alen / 2; ++i)
        loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    return static_cast<float>(loudest) / 32768.0f;
}

#if defined(__linux__)
/// ALSA's own messages, dropped: where there is no sound card, its default handler prints a
/// page of lines to stderr while SDL looks for a device, and the one line logged below says
/// all a player needs.
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

/// Hands ALSA the silent handler before SDL loads it. The library stays loaded for SDL,
/// which opens the same one; without ALSA there is nothing to quiet.
void quietAlsa() {
#if defined(__linux__)
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa)
        return;
    auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler)
        setHandler(&ignoreAlsaMessage);
#endif
}

}  // namespace

SdlAudioPlayer::SdlAudioPlayer() {
    worker_ = SDL_CreateThread(
        [](void* player) {
            static_cast<SdlAudioPlayer*>(player)->work();
            return 0;
        },
        "audio", this);
    if (!worker_) {
        open();  // no thread to be had: open it here, and decode effects when asked
        std::lock_guard lock(mutex_);
        opened_ = true;
    }
}

void SdlAudioPlayer::work() {
    open();
    std::unique_lock lock(mutex_);
    opened_ = true;
    if (!deviceOpen_) {
        // Without a device nothing is decoded: whatever was queued is forgotten.
        queued_.clear();
        decoding_.clear();
    }
    changed_.notify_all();
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (stopping_)
            return;
        const std::string path = std::move(queued_.front());
        queued_.pop_front();
        lock.unlock();
        decode(path);
        lock.lock();
        decoding_.erase(path);
        changed_.notify_all();
    }
}

bool SdlAudioPlayer::hasDevice() const {
    ready();
    return deviceOpen_;
}

void SdlAudioPlayer::ready() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return opened_; });
}

void SdlAudioPlayer::limit(void* player, std::uint8_t* stream, int length) {
    static_cast<SdlAudioPlayer*>(player)->limiter_.process(reinterpret_cast<std::int16_t*>(stream),
                                                           static_cast<std::size_t>(length) / 2);
}

void SdlAudioPlayer::open() {
    quietAlsa();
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
    Uint16 format = 0;
    Mix_QuerySpec(nullptr, &format, nullptr);
    if (format == AUDIO_S16SYS) {
        headroom_ = MixLimiter::kHeadroom;
        Mix_VolumeMusic(static_cast<int>(MIX_MAX_VOLUME / headroom_));
        Mix_SetPostMix(&SdlAudioPlayer::limit, this);
    }
    deviceOpen_ = true;
}

SdlAudioPlayer::~SdlAudioPlayer() {
    ready();
    if (worker_) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        SDL_WaitThread(worker_, nullptr);
    }
    if (!deviceOpen_)
        return;
    Mix_SetPostMix(nullptr, nullptr);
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
    {
        std::lock_guard lock(mutex_);
        if (!reported_.insert(path).second)
            return;
    }
    log("SdlAudioPlayer: cannot load %s %s: %s", what,
        FileUtils::getInstance()->fullPathForFilename(path).c_str(), Mix_GetError());
}

Mix_Music* SdlAudioPlayer::music(const std::string& path) {
    ready();
    if (!deviceOpen_)
        return nullptr;
    if (auto it = music_.find(path); it != music_.end())
        return it->second;
    {
        std::lock_guard lock(mutex_);
        if (reported_.count(path))
            return nullptr;
    }
    Mix_Music* tune = Mix_LoadMUS(FileUtils::getInstance()->fullPathForFilename(path).c_str());
    if (!tune) {
        reportOnce(path, "music");
        return nullptr;
    }
    music_[path] = tune;
    return tune;
}

Mix_Chunk* SdlAudioPlayer::effect(const std::string& path) {
    ready();
    if (!deviceOpen_)
        return nullptr;
    {
        // An effect on its way from the audio thread is waited for, not decoded twice.
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return decoding_.count(path) == 0; });
        if (auto it = effects_.find(path); it != effects_.end())
            return it->second;
        if (reported_.count(path))
            return nullptr;
    }
    return decode(path);
}

Mix_Chunk* SdlAudioPlayer::decode(const std::string& path) {
    // The stream is closed here: SDL_mixer leaks it when it cannot tell the file's format.
    SDL_RWops* stream = SDL_RWFromFile(FileUtils::getInstance()->fullPathForFilename(path).c_str(), "rb");
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
    if (stream)
        SDL_RWclose(stream);
    if (!chunk) {
        reportOnce(path, "effect");
        return nullptr;
    }
    const float peak = peakOf(chunk);
    std::lock_guard lock(mutex_);
    effects_[path] = chunk;
    peaks_[chunk] = peak;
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
    ready();
    if (deviceOpen_)
        Mix_HaltMusic();
}

void SdlAudioPlayer::pauseBackgroundMusic() {
    ready();
    if (deviceOpen_)
        Mix_PauseMusic();
}

void SdlAudioPlayer::resumeBackgroundMusic() {
    ready();
    if (deviceOpen_)
        Mix_ResumeMusic();
}

bool SdlAudioPlayer::isBackgroundMusicPlaying() const {
    ready();
    return deviceOpen_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlAudioPlayer::preloadEffect(const std::string& path) {
    if (!worker_) {
        effect(path);
        return;
    }
    std::lock_guard lock(mutex_);
    if ((opened_ && !deviceOpen_) || effects_.count(path) || decoding_.count(path) || reported_.count(path))
        return;
    // Queued even before the device is open: the audio thread opens it first.
    queued_.push_back(path);
    decoding_.insert(path);
    changed_.notify_all();
}

unsigned SdlAudioPlayer::playEffect(const std::string& path, bool loop, float, float pan, float gain) {
    Mix_Chunk* chunk = effect(path);
    if (!chunk)
        return 0;
    for (int channel = 0; channel < kEffectChannels; ++channel) {
        if (!Mix_Playing(channel))
            budget_.stopped(channel);
    }
    budget_.setReserved(isBackgroundMusicPlaying() ? kMusicPeak / headroom_ : 0);
    float peak = 0;
    {
        std::lock_guard lock(mutex_);
        peak = peaks_[chunk] / headroom_;
    }
    const VoiceBudget::Admission admission =
        budget_.admit(reinterpret_cast<std::uintptr_t>(chunk), peak, std::clamp(gain, 0.0f, 1.0f));
    for (int replaced : admission.replaced) {
        Mix_HaltChannel(replaced);
        budget_.stopped(replaced);
    }
    const int channel =
        Mix_PlayChannel(admission.replaced.empty() ? -1 : admission.replaced.front(), chunk, loop ? -1 : 0);
    if (channel < 0)
        return 0;  // every channel is busy
    budget_.started(channel, reinterpret_cast<std::uintptr_t>(chunk), peak, admission.gain);
    Mix_Volume(channel, static_cast<int>(std::lround(admission.gain * MIX_MAX_VOLUME / headroom_)));
    // Pan −1 (left) … 1 (right); 255 on both sides removes the panning effect from the channel.
    const float side = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - side)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + side)));
    Mix_SetPanning(channel, left, right);
    return static_cast<unsigned>(channel) + 1;
}

void SdlAudioPlayer::stopAllEffects() {
    ready();
    if (deviceOpen_)
        Mix_HaltChannel(-1);
}

}  // namespace engine
