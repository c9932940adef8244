#pragma once

#include <functional>
#include <string>

namespace engine {

/// Writes one printf-style line to the engine's log (stderr unless a sink is installed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Writes one printf-style line of detail: the requests the game sends the platform, its
/// answers and other traffic a player at a terminal does not need. Dropped while details are
/// off (setLogDetails); otherwise written as log writes.
void logDetail(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Keeps detail lines (true, the start value: tests and tools see every line) or drops them
/// (the desktop program's plain run, which shows them only with --verbose).
void setLogDetails(bool kept);

/// Receives every logged line without its trailing newline.
using LogSink = std::function<void(const std::string& line)>;

/// Installs a sink for the log (tests capture lines with it); an empty sink restores stderr.
void setLogSink(LogSink sink);

}  // namespace engine
