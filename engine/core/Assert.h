#pragma once

// Contracts: checks for programmer errors, such as a node added to a second parent or an index
// past the end of a fixed set. A broken contract aborts at once with its file, line and message
// in debug builds (the dev and tsan presets), where tests and play find it; release builds
// compile the checks out. Bad files and bad input are not contracts: they are logged and
// handled where they are read, in every build.

namespace engine {

/// True in builds that check contracts (tests that provoke a broken one skip themselves
/// elsewhere).
#ifdef NDEBUG
inline constexpr bool kContractsChecked = false;
#else
inline constexpr bool kContractsChecked = true;
#endif

/// Writes "file:line: contract broken: message (condition)" to stderr and aborts.
[[noreturn]] void failContract(const char* condition, const char* message, const char* file, int line);

}  // namespace engine

#ifdef NDEBUG
// Compiled out, but still parsed (the message too, which may be a named constant), so a check
// cannot rot while only release builds run.
#define PAWPOP_ASSERT(condition, message) static_cast<void>(sizeof(!(condition)) + sizeof(message))
#else
/// Aborts with the file, line and message when `condition` is false (debug builds only).
#define PAWPOP_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::engine::failContract(#condition, message, __FILE__, __LINE__))
#endif
