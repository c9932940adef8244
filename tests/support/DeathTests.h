#pragma once
// The style every death test runs in. The engine's fixtures start threads, so the dying
// statement runs in a fresh start of the test program ("threadsafe"). A cross build's tests
// run under an emulator that cannot start an ARM program again by itself, so there the test
// forks instead ("fast"): the dying statement's thread is all the child needs.
#include <gtest/gtest.h>

namespace engine::testing {

inline void useThisBuildsDeathTestStyle() {
#ifdef PAWPOP_TESTS_EMULATED
    GTEST_FLAG_SET(death_test_style, "fast");
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
}

}  // namespace engine::testing
