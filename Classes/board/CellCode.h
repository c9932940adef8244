#pragma once

#include <array>
#include <cstddef>
#include <iterator>

// The names of the cell codes and their pictures, made from the one list of them,
// board/CellList.def. Header-only, so the content tools read it as the game does.

namespace cell_list {

/// The picture a line of the cell list gives its code.
struct Picture {
    enum class Kind { None, Own, Named };
    Kind kind = Kind::None;
    const char* file = nullptr;  ///< the file of a named picture
};
inline constexpr Picture none{};
inline constexpr Picture own{Picture::Kind::Own};
constexpr Picture named(const char* file) {
    return {Picture::Kind::Named, file};
}

/// A picture's name kept in place, so that tables can hold it as a constant.
struct PictureName {
    std::array<char, 16> text{};
    constexpr const char* c_str() const { return text.data(); }
};

/// "bubble%03d.png" of a character value.
constexpr PictureName bubblePicture(unsigned char value) {
    PictureName name;
    const char prefix[] = "bubble";
    const char suffix[] = ".png";
    std::size_t at = 0;
    for (std::size_t i = 0; prefix[i] != '\0'; ++i)
        name.text[at++] = prefix[i];
    name.text[at++] = static_cast<char>('0' + value / 100);
    name.text[at++] = static_cast<char>('0' + value / 10 % 10);
    name.text[at++] = static_cast<char>('0' + value % 10);
    for (std::size_t i = 0; suffix[i] != '\0'; ++i)
        name.text[at++] = suffix[i];
    return name;
}

/// One line of the list: a code, what it is and the picture the list gives it. A picture
/// line (a picture no cell wears) has a picture of its own and is no cell.
struct Line {
    char code;
    const char* what;
    Picture picture;
    bool cell;
};

/// The list's lines, in its order.
inline constexpr Line kLines[] = {
#define CELL(name, code, what, picture, ...) {code, what, picture, true},
#define PICTURE(name, code, what) {code, what, own, false},
#include "board/CellList.def"
};

/// The value of the first code that two lines of the list share, or -1.
constexpr int repeatedCode() {
    for (std::size_t i = 0; i < std::size(kLines); ++i) {
        for (std::size_t j = i + 1; j < std::size(kLines); ++j) {
            if (kLines[i].code == kLines[j].code)
                return static_cast<unsigned char>(kLines[i].code);
        }
    }
    return -1;
}

/// Fails the build, naming the character value, when two lines of the list share a code.
template <int value>
struct NoTwoLinesShareACode {
    static_assert(value == -1,
                  "two lines of board/CellList.def share the code of this character value, and with it "
                  "the picture \"bubble%03d.png\" of the value");
    static constexpr bool checked = true;
};
static_assert(NoTwoLinesShareACode<repeatedCode()>::checked);

/// The picture a bubble of every character value shows: the file of a named picture, else
/// "bubble%03d.png" of the value (whether or not the list draws one for it).
inline constexpr std::array<PictureName, 256> kFrameNames = [] {
    std::array<PictureName, 256> names{};
    for (std::size_t value = 0; value < names.size(); ++value)
        names[value] = bubblePicture(static_cast<unsigned char>(value));
    for (const Line& line : kLines) {
        if (line.picture.kind != Picture::Kind::Named)
            continue;
        PictureName& name = names[static_cast<unsigned char>(line.code)];
        name = PictureName{};
        for (std::size_t i = 0; line.picture.file[i] != '\0'; ++i)
            name.text.at(i) = line.picture.file[i];  // a name too long for the table stops the build
    }
    return names;
}();

}  // namespace cell_list

/// The one-character codes of board cells, shots and level files, named as the cell list
/// names them. What each code is and does is its row of CellTraits.
class CellCode {
public:
#define CELL(name, code, ...) static constexpr char name = code;
#define PICTURE(name, code, ...) static constexpr char name = code;
#include "board/CellList.def"

    static constexpr char kFirstColour = kColour1;
    static constexpr char kLastColour = kColour6;
    static constexpr int kColourCount = kLastColour - kFirstColour + 1;

    /// "3" … "8": the six colours, the only codes that match by colour.
    static constexpr bool isColour(char code) {
        return code >= kFirstColour && code <= kLastColour;
    }
    /// Empty, or not part of the board.
    static constexpr bool isVacant(char code) {
        return code == kEmpty || code == kOutsideBoard;
    }
    /// The picture a bubble of `code` shows: the file the cell list names for it (the
    /// hammer's), else "bubble%03d.png" of its character value.
    static constexpr const char* frameName(char code) {
        return cell_list::kFrameNames[static_cast<unsigned char>(code)].c_str();
    }
};
