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

}  // namespace formats
