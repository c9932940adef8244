#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audiogen {

/// What writing one output file did.
enum class WriteResult { Unchanged, Written, Failed };

/// Writes `bytes` to `path` (making its folders) only when the file does not already hold
/// exactly those bytes, so its date moves only when it changes and later build steps that
/// depend on it stay up to date. It writes a temporary file and renames it over the old one,
/// so an interrupted build never leaves a half-written file behind. Failures are logged.
WriteResult writeFileIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace audiogen
