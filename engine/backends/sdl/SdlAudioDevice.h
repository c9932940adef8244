#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "engine/audio/SoundDevice.h"

struct SDL_Thread;

namespace engine {

class Mixer;

/// SDL's audio device, pulling the engine's mixer from its callback. The device opens on a
/// thread of its own, so a slow or absent device does not hold up the first frames; until
/// then the mixer takes requests as usual. Without a device it logs one line and tells the
/// mixer that nothing will pull, so nothing is decoded for nobody.
class SdlAudioDevice : public SoundDevice {
public:
    /// Frames SDL asks for at a time: 23 ms at 44.1 kHz.
    static constexpr int kBufferFrames = 1024;

    /// Starts opening the default device (SDL_AUDIODRIVER picks the driver) for `mixer`,
    /// which must outlive the device.
    explicit SdlAudioDevice(Mixer& mixer);
    /// Closes the device: the mixer is not pulled after this returns.
    ~SdlAudioDevice() override;

    /// True when a device is open and sound can be heard (waits for the opening).
    bool isOpen() const;

private:
    void open();
    static void fill(void* device, std::uint8_t* stream, int length);

    Mixer& mixer_;
    // One of SDL's own threads: SDL frees what it keeps per thread when they end.
    SDL_Thread* opener_ = nullptr;
    mutable std::mutex mutex_;
    mutable std::condition_variable opened_;
    bool done_ = false;  // the opening is over, open or not
    std::uint32_t device_ = 0;
};

}  // namespace engine
