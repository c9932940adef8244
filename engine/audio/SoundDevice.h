#pragma once

namespace engine {

/// What pulls the engine's mixer for a platform (the desktop's SDL device): it pulls from when
/// it is made until it is destroyed.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

protected:
    SoundDevice() = default;
};

}  // namespace engine
