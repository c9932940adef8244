#pragma once

#include <string>

namespace formats {

/// The shortest text that reads back as exactly this float ("0.1", "24", "-200").
std::string numberText(float value);

}  // namespace formats
