/*
 * Produces random numbers from one 48-bit state and reseeds it from the clock or, when pinned,
 * from a second stream. That stream advances only at a reseed, so how many numbers are drawn in
 * between does not affect later seeds. The static state has no lock, so threads must not use it at
 * once.
 */
#include "engine/core/Random.h"

#include "engine/core/Clock.h"

namespace engine {

namespace {
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xBULL;
constexpr std::uint64_t kMask = (1ULL << 48) - 1;
// The pinned stream starts from the seed turned by this, so its values are not the first
// values of the main stream seeded alike.
constexpr std::uint32_t kPinnedStreamSalt = 0x9E3779B9u;

std::uint64_t stateOf(std::uint32_t seed) {
    return ((static_cast<std::uint64_t>(seed) << 16) | 0x330EULL) & kMask;
}

std::uint64_t advance(std::uint64_t state) {
    // The product may wrap at 2^64 without harm, as only its low 48 bits are kept.
    return (kMultiplier * state + kIncrement) & kMask;
}
}  // namespace

std::uint64_t Random::state_ = 0x1234ABCD330EULL;  // srand48's default state
std::uint64_t Random::pinnedState_ = 0;
bool Random::pinned_ = false;

void Random::seed(std::uint32_t seed) {
    state_ = stateOf(seed);
}

std::uint64_t Random::step() {
    state_ = advance(state_);
    return state_;
}

void Random::pinSeed(std::uint32_t seed) {
    Random::seed(seed);
    pinnedState_ = stateOf(seed ^ kPinnedStreamSalt);
    pinned_ = true;
}

void Random::unpinSeed() {
    pinned_ = false;
}

void Random::reseedFromClock() {
    if (!pinned_) {
        seed(static_cast<std::uint32_t>(Clock::get().now()));
        return;
    }
    pinnedState_ = advance(pinnedState_);
    // Takes the upper 32 bits, because the low bits of such a generator repeat soonest.
    seed(static_cast<std::uint32_t>(pinnedState_ >> 16));
}

int Random::peekAfterReseed(int cases) {
    const std::uint64_t state = state_;
    const std::uint64_t pinnedState = pinnedState_;
    // Unpinned, the forecast holds only until the clock's second changes.
    reseedFromClock();
    const int value = nextInt(cases);
    state_ = state;
    pinnedState_ = pinnedState;
    return value;
}

std::int32_t Random::next() {
    return static_cast<std::int32_t>(step() >> 17);
}

int Random::nextInt(int cases) {
    // next() is never negative, so neither is the remainder. Without cases the stream does not
    // move.
    return cases > 0 ? next() % cases : 0;
}

double Random::nextUnit() {
    return static_cast<double>(step()) / static_cast<double>(1ULL << 48);
}

}  // namespace engine
