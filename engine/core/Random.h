#pragma once

#include <cstdint>

namespace engine {

/// The process-wide 48-bit linear congruential generator (the drand48 family):
/// X' = (0x5DEECE66D · X + 0xB) mod 2^48. Game code takes every random number from it.
class Random {
public:
    /// Seeds the generator as srand48 does: X = seed · 2^16 + 0x330E.
    static void seed(std::uint32_t seed);
    /// The next value in 0 … 2^31 − 1 (the top 31 bits, as lrand48).
    static std::int32_t next();
    /// The next value modulo `cases` (0 when cases ≤ 0): the game's way of picking one of n.
    static int nextInt(int cases);
    /// The next value in [0, 1) from all 48 bits (as drand48).
    static double nextUnit();

    /// Makes the run repeatable: seeds the generator with `seed` and starts a second stream
    /// from it, which every later reseedFromClock draws its seed from.
    static void pinSeed(std::uint32_t seed);
    /// Forgets the pinned seed: reseedFromClock reads the clock again.
    static void unpinSeed();
    /// True while a pinned seed decides the reseeds.
    static bool isPinned() { return pinned_; }
    /// Reseeds the generator, as the game does when a level starts: from the clock's seconds,
    /// or in a pinned run from the next value of the pinned stream, so the same seed gives
    /// the same levels however the frames were timed.
    static void reseedFromClock();
    /// What nextInt(cases) would give first after a reseedFromClock made now, while neither
    /// stream moves: a choice a level makes as it opens, known ahead of it.
    static int peekAfterReseed(int cases);

private:
    static std::uint64_t step();
    static std::uint64_t state_;
    static std::uint64_t pinnedState_;
    static bool pinned_;
};

}  // namespace engine
