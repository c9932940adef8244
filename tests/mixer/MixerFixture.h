#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "support/SoundFiles.h"
#include "support/TempFolder.h"

namespace engine::testing {

/// Counts the allocations made on a thread while `countAllocations` is true (MixerPullTest.cpp
/// replaces operator new for this program).
extern thread_local bool countAllocations;
extern std::atomic<int> allocationsCounted;

/// A folder of sound files as the asset root, the log captured (the worker logs too), and
/// the sound thread played by the test.
class MixerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = FileUtils::getInstance()->getAssetRoot();
        FileUtils::getInstance()->setAssetRoot(folder_.path());
        setLogSink([this](const std::string& line) {
            std::lock_guard lock(logMutex_);
            lines_.push_back(line);
        });
    }
    void TearDown() override {
        setLogSink({});
        FileUtils::getInstance()->setAssetRoot(previousRoot_);
    }

    /// Writes an asset file.
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::filesystem::create_directories((folder_ / name).parent_path());
        std::ofstream out(folder_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    /// The lines logged so far.
    std::vector<std::string> lines() const {
        std::lock_guard lock(logMutex_);
        return lines_;
    }

    /// Pulls `frames` frames, in pieces of `piece` as a sound thread would.
    static std::vector<std::int16_t> pull(Mixer& mixer, std::size_t frames, std::size_t piece = 441) {
        std::vector<std::int16_t> out(frames * 2);
        for (std::size_t done = 0; done < frames; done += piece)
            mixer.pull(out.data() + done * 2, std::min(piece, frames - done));
        return out;
    }
    /// Pulls until `heard` says the last piece sounds as it should (the worker decodes the
    /// music beside the test); gives up after five seconds.
    static bool pullUntil(Mixer& mixer, const std::function<bool(const std::vector<std::int16_t>&)>& heard,
                          std::size_t piece = 441) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            if (heard(pull(mixer, piece, piece)))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

private:
    TempFolder folder_;
    std::string previousRoot_;
    mutable std::mutex logMutex_;
    std::vector<std::string> lines_;
};

/// One channel (0 left, 1 right) of interleaved stereo samples.
inline std::vector<std::int16_t> channel(const std::vector<std::int16_t>& stereo, int which) {
    std::vector<std::int16_t> one;
    for (std::size_t i = static_cast<std::size_t>(which); i < stereo.size(); i += 2)
        one.push_back(stereo[i]);
    return one;
}

inline int loudest(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

/// The frames up to the last one that is not silent.
inline std::size_t soundingFrames(const std::vector<std::int16_t>& mono) {
    for (std::size_t i = mono.size(); i > 0; --i) {
        if (mono[i - 1] != 0)
            return i;
    }
    return 0;
}

/// The pitch of a tone by its rising zero crossings, in Hz.
inline double pitchOf(const std::vector<std::int16_t>& mono, std::size_t from, std::size_t to,
                      int rate = Mixer::kDefaultRate) {
    int crossings = 0;
    std::size_t first = 0;
    std::size_t last = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if (mono[i - 1] < 0 && mono[i] >= 0) {
            if (crossings == 0)
                first = i;
            last = i;
            ++crossings;
        }
    }
    return crossings < 2 ? 0
                         : (crossings - 1) * static_cast<double>(rate) / static_cast<double>(last - first);
}

}  // namespace engine::testing
