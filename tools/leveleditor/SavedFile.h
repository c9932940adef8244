#pragma once

#include <string>

/// Writes `text` as the whole file at `path` through a temporary file renamed over it, so a
/// failed save never leaves half a file; false, with what to do in `error`, when it cannot.
bool writeFileSafely(const std::string& path, const std::string& text, std::string* error);
