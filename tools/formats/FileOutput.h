#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

/// Writes bytes to a file, creating its folders; false (with the reason on stderr) on failure.
bool writeFile(const std::string& path, std::string_view bytes);
/// Writes binary bytes to a file, as above.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

/// What writing one output file did.
enum class WriteResult { Unchanged, Written, Failed };

/// Writes `bytes` to `path` (making its folders) only when the file does not already hold
/// exactly those bytes, so its date moves only when it changes and the build steps that
/// depend on it stay up to date. It writes a temporary file beside it and renames that over
/// the old one, so an interrupted build never leaves a half-written file. Every tool writes
/// its outputs through this; a failure is logged in one line.
WriteResult writeFileIfChanged(const std::string& path, std::string_view bytes);
/// As above, for binary bytes.
WriteResult writeFileIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace formats
