#include "engine/backends/sdl/SdlAudioDevice.h"

#include <SDL.h>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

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

SdlAudioDevice::SdlAudioDevice(Mixer& mixer) : mixer_(mixer) {
    opener_ = SDL_CreateThread(
        [](void* device) {
            static_cast<SdlAudioDevice*>(device)->open();
            return 0;
        },
        "audio", this);
    if (!opener_)
        open();  // no thread to be had: open it here
}

void SdlAudioDevice::open() {
    quietAlsa();
    SDL_AudioDeviceID device = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("SdlAudioDevice: no audio device (%s); sound stays off", SDL_GetError());
    } else {
        SDL_AudioSpec wanted{};
        wanted.freq = mixer_.getOutputRate();
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = kBufferFrames;
        wanted.callback = &SdlAudioDevice::fill;
        wanted.userdata = this;
        // No changes allowed: SDL converts to whatever the hardware takes.
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device == 0) {
            log("SdlAudioDevice: no audio device (%s); sound stays off", SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (device == 0)
        mixer_.setNoOutput();
    else
        SDL_PauseAudioDevice(device, 0);
    std::lock_guard lock(mutex_);
    device_ = device;
    done_ = true;
    opened_.notify_all();
}

void SdlAudioDevice::fill(void* device, std::uint8_t* stream, int length) {
    static_cast<SdlAudioDevice*>(device)->mixer_.pull(reinterpret_cast<std::int16_t*>(stream),
                                                      static_cast<std::size_t>(length) / 4);
}

bool SdlAudioDevice::isOpen() const {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [this] { return done_; });
    return device_ != 0;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (opener_)
        SDL_WaitThread(opener_, nullptr);
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
