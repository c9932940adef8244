#pragma once

#include <string>

/// The one-character codes of board cells, shots and level files. What each code is and
/// does is its row of CellTraits.
/// A bubble's picture is the frame "bubble%03d.png" of its code's character value.
class CellCode {
public:
    static constexpr char kOutsideBoard = '\0';  ///< not part of the board's outline
    static constexpr char kEmpty = '0';
    static constexpr char kRandomColour = '1';  ///< level files only
    static constexpr char kEmptyBubble = '2';
    static constexpr char kFirstColour = '3';
    static constexpr char kLastColour = '8';
    static constexpr char kPlainBubble = 'a';
    static constexpr char kEgg = 'b';
    static constexpr char kColourful = 'c';
    static constexpr char kBomb = 'd';
    static constexpr char kLitBomb = 'e';
    static constexpr char kLightBubble = 'f';
    static constexpr char kRocketLeft = 'g';
    static constexpr char kRocketUpLeft = 'h';
    static constexpr char kRocketUpRight = 'i';
    static constexpr char kRocketRight = 'j';
    static constexpr char kPeas = 'k';
    static constexpr char kWoodGear = 'l';
    static constexpr char kBombItem = 'm';  ///< shots only
    static constexpr char kIceCake = 'p';
    static constexpr char kCrackedIceCake = 'q';
    static constexpr char kClock = 'r';
    static constexpr char kFish = 's';
    static constexpr char kHammerItem = 't';  ///< shots only
    static constexpr char kSpider = 'u';
    static constexpr char kSpinCentre = 'v';
    static constexpr char kMonster1 = 'w';
    static constexpr char kMonster3 = 'x';
    static constexpr char kMonster4 = 'y';
    static constexpr char kMonster7 = 'z';
    static constexpr char kPinkSkill = '(';    ///< shots only
    static constexpr char kPurpleSkill = ')';  ///< shots only
    static constexpr int kColourCount = 6;

    /// "3" … "8": the six colours, the only codes that match by colour.
    static constexpr bool isColour(char code) { return code >= kFirstColour && code <= kLastColour; }
    /// Empty, or not part of the board.
    static constexpr bool isVacant(char code) { return code == kEmpty || code == kOutsideBoard; }
    /// "bubble%03d.png" of a character value.
    static std::string frameName(int value);
    /// The picture of a code.
    static std::string frameName(char code) {
        return frameName(static_cast<int>(static_cast<unsigned char>(code)));
    }
};
