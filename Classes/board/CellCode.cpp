#include "board/CellCode.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view kFrangible = "2rskfwghij";
constexpr std::string_view kUnbreakable = "xyzvu";
// Characters from "f" upwards that are stored as they stand rather than built as specials.
constexpr std::string_view kPlainAmongSpecials = "klprs";

bool isOneOf(char code, std::string_view set) {
    return code != '\0' && set.find(code) != std::string_view::npos;
}

}  // namespace

CellCode::LevelMeaning CellCode::levelMeaning(char character) {
    const auto value = static_cast<unsigned char>(character);
    if (character == kEmpty)
        return LevelMeaning::Nothing;
    if (character == kRandomColour)
        return LevelMeaning::RandomColour;
    if (isColour(character))
        return LevelMeaning::ColourSlot;
    if (value >= static_cast<unsigned char>(kLightBubble) && !isOneOf(character, kPlainAmongSpecials)) {
        return LevelMeaning::Special;
    }
    return LevelMeaning::Plain;
}

bool CellCode::isFrangible(char code) {
    return isOneOf(code, kFrangible);
}

bool CellCode::isBreakable(char code) {
    return !isOneOf(code, kUnbreakable);
}

std::string CellCode::frameName(int value) {
    char name[24];
    std::snprintf(name, sizeof name, "bubble%03d.png", value);
    return name;
}
