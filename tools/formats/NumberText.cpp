#include "tools/formats/NumberText.h"

#include <charconv>
#include <cmath>

namespace formats {

std::string numberText(float value) {
    // Files never hold NaN or infinities, and "-0" would only differ from "0" in bytes.
    if (!std::isfinite(value) || value == 0)
        return "0";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace formats
