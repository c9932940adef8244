#pragma once

#include <functional>
#include <string>

namespace engine {

/// Writes one printf-style line to the engine's log (stderr unless a sink is installed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Receives every logged line without its trailing newline.
using LogSink = std::function<void(const std::string& line)>;

/// Installs a sink for the log (tests capture lines with it); an empty sink restores stderr.
void setLogSink(LogSink sink);

}  // namespace engine
