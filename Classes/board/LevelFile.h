#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardGrid.h"

/// One level of a level file, as written: the numbers of its header and its rows.
struct LevelDefinition {
    /// The level element's attributes after the first (the level number), by position, up
    /// to the first one that is missing or not a number.
    std::vector<int> header;
    /// The texts of the row elements from row 0 down; an element without text is "".
    std::vector<std::string> rows;
};

/// Reads level files: an XML root holding one element per level, whose attributes are
/// read by position (level number, bubbles, columns, colours) and whose child elements
/// are the rows. Element and attribute names are not looked at.
class LevelFile {
public:
    /// Rows past this many are not read (the grid's capacity).
    static constexpr std::size_t kMaxRows = BoardGrid::kMaxRows;
    /// Row texts are kept up to this many characters (the widest board).
    static constexpr std::size_t kMaxRowLength = BoardGrid::kMaxColumns;
    /// Header numbers kept: bubbles, columns, colours.
    static constexpr std::size_t kHeaderNumbers = 3;

    /// Reads "levels/NAME" from the assets and finds `level` in it. A missing file or one
    /// that is not XML is logged in one line naming the file and yields nothing.
    static std::optional<LevelDefinition> load(const std::string& fileName, int level);
    /// Finds `level` in a level file's text (`fileName` only names it in log lines).
    static std::optional<LevelDefinition> parse(std::string_view text, int level,
                                                const std::string& fileName);
    /// Why `level` of "levels/NAME" cannot be played, in a few words naming the file (it is
    /// missing or not XML, the level is not in it, or the level holds no bubble), or "" when
    /// it can. Logs nothing.
    static std::string unplayable(const std::string& fileName, int level);

private:
    /// load and parse without their log line: what went wrong goes into `problem`.
    static std::optional<LevelDefinition> read(const std::string& fileName, int level, std::string& problem);
    static std::optional<LevelDefinition> parse(std::string_view text, int level, const std::string& fileName,
                                                std::string& problem);
};
