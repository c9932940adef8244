/*
 * Formats a message, strips its trailing newlines and passes it to the installed sink, or to
 * stderr without one. Both log functions end in write; logDetail checks an atomic flag first, so a
 * dropped line costs neither formatting nor the lock.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// The loader thread logs too; lines never interleave and the sink is called by one at a time.
std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& sink() {
    static LogSink installed;
    return installed;
}

std::atomic<bool> detailsKept{true};

void write(const char* format, va_list args) {
    // Measuring uses up a va_list, so it gets a copy and args stays fresh for the second pass.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    while (!line.empty() && line.back() == '\n')
        line.pop_back();

    // Held while the sink runs, so a sink must not log or call setLogSink: the mutex is not
    // recursive.
    std::lock_guard lock(logMutex());
    if (sink()) {
        sink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(format, args);
    va_end(args);
}

void logDetail(const char* format, ...) {
    if (!detailsKept.load())
        return;
    va_list args;
    va_start(args, format);
    write(format, args);
    va_end(args);
}

void setLogDetails(bool kept) {
    detailsKept.store(kept);
}

void setLogSink(LogSink newSink) {
    std::lock_guard lock(logMutex());
    sink() = std::move(newSink);
}

}  // namespace engine
