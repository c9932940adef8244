// The sound thread's call: it allocates nothing, and it runs beside a game thread that plays,
// stops, pauses and resumes sounds in a tight loop (run under the sanitizers of the build;
// docs/performance.md tells how to run it under ThreadSanitizer).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "MixerFixture.h"
#include "engine/audio/MixLimiter.h"

namespace engine::testing {
thread_local bool countAllocations = false;
std::atomic<int> allocationsCounted{0};
}  // namespace engine::testing

// ThreadSanitizer brings an operator new of its own: there the allocations go uncounted.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PAWPOP_OWN_NEW 0
#endif
#endif
#ifndef PAWPOP_OWN_NEW
#define PAWPOP_OWN_NEW 1
#endif

#if PAWPOP_OWN_NEW
// GCC takes the std::free below for a mismatch with the operator new the memory came from;
// both are these replacements, so it is none.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// Every allocation of this program passes here, so one made inside the pull is counted.
void* operator new(std::size_t size) {
    if (engine::testing::countAllocations)
        engine::testing::allocationsCounted.fetch_add(1);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

namespace engine::testing {
namespace {

constexpr int kRate = Mixer::kDefaultRate;

class MixerPullTest : public MixerFixture {
protected:
    /// Pulls as a sound thread does, counting what it allocates.
    static void pullCounted(Mixer& mixer, std::int16_t* out, std::size_t frames) {
        countAllocations = true;
        mixer.pull(out, frames);
        countAllocations = false;
    }
};

TEST_F(MixerPullTest, ThePullAllocatesNothingWhateverItIsAskedToPlay) {
    if (!PAWPOP_OWN_NEW)
        GTEST_SKIP() << "allocations are counted only where this program has its own operator new";
    write("tone.wav", wavFile(cosine(441, kRate / 4, 8000)));
    write("tune.wav", wavFile(cosine(220, kRate, 8000, 2), 2));
    Mixer mixer;
    std::vector<std::int16_t> out(4096 * 2);
    mixer.playBackgroundMusic("tune.wav", true);
    for (int round = 0; round < 200; ++round) {
        mixer.playEffect("tone.wav", round % 3 == 0, 0.5f + static_cast<float>(round % 7) * 0.25f, 0, 1);
        if (round % 11 == 0)
            mixer.stopAllEffects();
        if (round % 17 == 0)
            mixer.pauseBackgroundMusic();
        if (round % 17 == 5)
            mixer.resumeBackgroundMusic();
        if (round == 100)
            mixer.playBackgroundMusic("tune.wav", false);
        if (round % 50 == 25)
            mixer.pauseOutput();
        if (round % 50 == 30)
            mixer.resumeOutput();
        pullCounted(mixer, out.data(), 1 + static_cast<std::size_t>(round * 37) % 4096);
    }
    EXPECT_EQ(allocationsCounted.load(), 0);
}

TEST_F(MixerPullTest, TheSoundThreadPullsWhileTheGamePlaysAndStopsSoundsInATightLoop) {
    const char* effects[] = {"a.wav", "b.wav", "c.wav", "d.wav"};
    for (int i = 0; i < 4; ++i)
        write(effects[i], wavFile(cosine(300 + 100 * i, kRate / 20 * (i + 1), 20000, i % 2 + 1), i % 2 + 1));
    write("tune1.wav", wavFile(cosine(110, kRate / 2, 20000, 2), 2));
    write("tune2.wav", wavFile(cosine(165, kRate / 3, 20000)));
    const int ceiling = static_cast<int>(std::lround(MixLimiter::kCeiling * 32767));
    Mixer mixer;
    for (const char* effect : effects)
        mixer.preloadEffect(effect);

    std::atomic<bool> playing{true};
    std::atomic<int> loudestHeard{0};
    std::atomic<long> framesPulled{0};
    std::thread soundThread([&] {
        std::vector<std::int16_t> out(1024 * 2);
        std::size_t piece = 1;
        while (playing.load()) {
            piece = piece % 1024 + 97;  // every size of buffer, from one frame up
            pullCounted(mixer, out.data(), std::min<std::size_t>(piece, 1024));
            for (std::size_t i = 0; i < std::min<std::size_t>(piece, 1024) * 2; ++i)
                loudestHeard.store(std::max(loudestHeard.load(), std::abs(static_cast<int>(out[i]))));
            framesPulled.fetch_add(static_cast<long>(piece));
        }
    });
    for (int round = 0; round < 4000; ++round) {
        // A game asks a few sounds a frame and the sound thread pulls between frames; pulling
        // now and then keeps a loaded machine from filling the request queue, which would
        // drop sounds (and say so) as it must.
        if (round % 16 == 0) {
            const long before = framesPulled.load();
            while (framesPulled.load() == before)
                std::this_thread::yield();
        }
        mixer.playEffect(effects[round % 4], round % 13 == 0, 0.5f + static_cast<float>(round % 9) * 0.25f,
                         static_cast<float>(round % 5 - 2) / 2.0f, 1);
        switch (round % 40) {
            case 3:
                mixer.stopAllEffects();
                break;
            case 7:
                mixer.playBackgroundMusic(round % 80 < 40 ? "tune1.wav" : "tune2.wav", round % 3 != 0);
                break;
            case 11:
                mixer.pauseBackgroundMusic();
                break;
            case 13:
                mixer.resumeBackgroundMusic();
                break;
            case 29:
                mixer.stopBackgroundMusic();
                break;
            case 31:
                mixer.pauseOutput();
                break;
            case 33:
                mixer.resumeOutput();
                break;
            default:
                break;
        }
        mixer.isBackgroundMusicPlaying();
    }
    // The game goes on while the sound thread catches up with what it was asked.
    while (framesPulled.load() < 10 * kRate)
        std::this_thread::yield();
    playing.store(false);
    soundThread.join();
    EXPECT_EQ(allocationsCounted.load(), 0);
    EXPECT_LE(loudestHeard.load(), ceiling);
    EXPECT_GT(loudestHeard.load(), 1000);
    EXPECT_TRUE(lines().empty()) << lines().front();
}

}  // namespace
}  // namespace engine::testing
