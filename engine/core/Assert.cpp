#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void failContract(const char* condition, const char* message, const char* file, int line) {
    // Straight to stderr, not through the log: a sink may be a test's capture or a queue
    // that never drains once the process aborts.
    std::fprintf(stderr, "%s:%d: contract broken: %s (%s)\n", file, line, message, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
