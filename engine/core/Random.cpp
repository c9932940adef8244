#include "engine/core/Random.h"

namespace engine {

namespace {
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xBULL;
constexpr std::uint64_t kMask = (1ULL << 48) - 1;
}  // namespace

std::uint64_t Random::state_ = 0x1234ABCD330EULL;  // srand48's default state

void Random::seed(std::uint32_t seed) {
    state_ = ((static_cast<std::uint64_t>(seed) << 16) | 0x330EULL) & kMask;
}

std::uint64_t Random::step() {
    state_ = (kMultiplier * state_ + kIncrement) & kMask;
    return state_;
}

std::int32_t Random::next() {
    return static_cast<std::int32_t>(step() >> 17);
}

int Random::nextInt(int cases) {
    return cases > 0 ? next() % cases : 0;
}

double Random::nextUnit() {
    return static_cast<double>(step()) / static_cast<double>(1ULL << 48);
}

}  // namespace engine
