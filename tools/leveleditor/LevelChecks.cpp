/*
 * Looks over a drawn level and reports what would not play as drawn, with words for the reader and
 * the cells to point at. checkLevel works out the board's shape once and passes it with the
 * drawing to six checks, which append to one shared list. Each check adds at most one finding,
 * however many cells are concerned, and stays silent when it has nothing to report. No check
 * changes the drawing or reads what an earlier one found, so their order decides only the order of
 * the list.
 */
#include "tools/leveleditor/LevelChecks.h"

#include <algorithm>

#include "board/CellCode.h"
#include "board/CellTraits.h"

namespace {

constexpr const char* kAnimalWords[] = {"", "rabbits", "rhombus creatures", "triangle creatures", "animals"};

// The verb belongs to both phrases so that it agrees with the number: 1 gives "1 bubble uses", 3
// gives "3 bubbles use". A count of 0 takes the plural.
std::string plural(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

/// The cell the spin centre or the spider stands on.
CellIndex anchorCell(DrawnBoard board, const BoardShape& shape) {
    // Integer division finds the middle: with 9 columns it is 4, so the spin centre belongs at row
    // 4, column 4 and the spider at row 0, column 4. The spin case uses the column count for the
    // row as well.
    const int middle = shape.columns / 2;
    return board == DrawnBoard::Spin ? CellIndex{middle, middle} : CellIndex{0, middle};
}

/// Places the large creatures as the board reads the rows (top down, left to right, each
/// character only where the cell is still free) and reports those that do not fit.
void placeCreatures(const LevelDrawing& drawing, const BoardShape& shape, std::vector<LevelFinding>& found) {
    std::vector<std::vector<bool>> taken(static_cast<std::size_t>(std::min<int>(shape.rows, 100) + 3),
                                         std::vector<bool>(static_cast<std::size_t>(shape.columns + 2)));
    // A cell outside the board counts as taken, so one test covers both ways a creature can fail
    // to fit. The shape is asked first because the grid must not be indexed with a cell that lies
    // off the board.
    auto isTaken = [&](CellIndex cell) {
        return !shape.contains(cell.row, cell.col) ||
               taken[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)];
    };
    std::vector<CellIndex> misfits;
    const int rows = std::min(static_cast<int>(drawing.rows.size()), shape.rows);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < shape.columns; ++col) {
            const char code = drawing.at(row, col);
            // A character under a creature placed earlier is passed over: it neither takes a cell
            // nor counts as a misfit. The scan order therefore matters, since the same bubble
            // blocks a creature when it is read before it and is covered when it is read after it.
            if (!shape.contains(row, col) || isTaken({row, col}))
                continue;
            const CellTraits& traits = CellTraits::of(code);
            // Such a character leaves its cell free, so a creature read later may still spread
            // over it.
            if (traits.fromLevel == LevelMeaning::Nothing || code == CellCode::kEmpty)
                continue;
            const std::vector<CellIndex> cells =
                BoardGeometry::largeCreatureCells(traits.creatureKind, row, col);
            // No cells means the code is not a large creature, so it takes just the cell it is
            // written in.
            if (cells.empty()) {
                taken[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = true;
                continue;
            }
            const bool fits = std::none_of(cells.begin(), cells.end(), isTaken);
            // A creature that does not fit still takes the cell of its own character, as the empty
            // bubble it becomes, but none of the others. If one of three cells is taken, the
            // remaining free ones stay open to creatures read later.
            for (CellIndex cell : fits ? cells : std::vector<CellIndex>{{row, col}})
                taken[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)] = true;
            if (!fits)
                misfits.push_back({row, col});
        }
    }
    // All misfits share one finding, whose count and cell list come from the same vector and so
    // agree.
    if (!misfits.empty()) {
        found.push_back(
            {LevelProblem::CreatureDoesNotFit,
             plural(static_cast<int>(misfits.size()), "large creature does", "large creatures do") +
                 " not fit: its cells leave the board or are taken; it becomes an empty bubble",
             misfits});
    }
}

void checkAnchor(DrawnBoard board, const LevelDrawing& drawing, const BoardShape& shape,
                 std::vector<LevelFinding>& found) {
    // A classic board has no fixed piece to look for. The other two kinds each require one
    // particular code at the anchor, and the same code elsewhere on the board does not satisfy the
    // check.
    if (board == DrawnBoard::Classic)
        return;
    const CellIndex anchor = anchorCell(board, shape);
    if (board == DrawnBoard::Spin && drawing.at(anchor.row, anchor.col) != CellCode::kSpinCentre) {
        found.push_back({LevelProblem::NoSpinCentre,
                         "no spin centre: put v at row " + std::to_string(anchor.row) + ", column " +
                             std::to_string(anchor.col),
                         {anchor}});
    }
    if (board == DrawnBoard::Swing && drawing.at(anchor.row, anchor.col) != CellCode::kSpider) {
        found.push_back({LevelProblem::NoSpider,
                         "no spider: put u in the top row, column " + std::to_string(anchor.col),
                         {anchor}});
    }
}

void checkColours(const LevelDrawing& drawing, const BoardShape& shape, std::vector<LevelFinding>& found) {
    const int declared = drawing.number(LevelDrawing::kColours, shape.hexagon);
    std::vector<CellIndex> beyond;
    // This goes through the characters as written, not through the board's shape, so a colour past
    // the grid is reported here as well as by checkRows.
    for (int row = 0; row < static_cast<int>(drawing.rows.size()); ++row) {
        for (int col = 0; col < static_cast<int>(drawing.rows[static_cast<std::size_t>(row)].size()); ++col) {
            const char code = drawing.at(row, col);
            // Colour codes are consecutive and their slots count from 0. With 5 colours declared,
            // slots 0 to 4 pass and slot 5 is the first one reported.
            if (CellCode::isColour(code) && code - CellCode::kFirstColour >= declared)
                beyond.push_back({row, col});
        }
    }
    if (!beyond.empty()) {
        found.push_back({LevelProblem::ColoursBeyondCount,
                         plural(static_cast<int>(beyond.size()), "bubble uses", "bubbles use") +
                             " a colour beyond the " + std::to_string(declared) + " the level declares",
                         beyond});
    }
}

void checkTopRow(DrawnBoard board, const LevelDrawing& drawing, const BoardShape& shape,
                 std::vector<LevelFinding>& found) {
    if (board != DrawnBoard::Classic)
        return;
    std::vector<CellIndex> stuck;
    for (int col = 0; col < shape.columns; ++col) {
        // A creature kind other than 0 marks a large creature. Only the cell with its character is
        // listed, not the others it covers.
        if (CellTraits::of(drawing.at(0, col)).creatureKind != 0)
            stuck.push_back({0, col});
    }
    if (!stuck.empty()) {
        found.push_back({LevelProblem::CreatureStuck,
                         "a large creature in the top row never comes loose: the board hangs from that row",
                         stuck});
    }
}

void checkRows(const LevelDrawing& drawing, const BoardShape& shape, std::vector<LevelFinding>& found) {
    std::vector<CellIndex> outside;
    bool rowsBeyond = false;
    for (int row = 0; row < static_cast<int>(drawing.rows.size()); ++row) {
        const std::string& text = drawing.rows[static_cast<std::size_t>(row)];
        for (int col = 0; col < static_cast<int>(text.size()); ++col) {
            // The empty code is harmless anywhere, so rows may be padded with it past the board's
            // edge.
            if (text[static_cast<std::size_t>(col)] == CellCode::kEmpty || shape.contains(row, col))
                continue;
            // Only cells inside the rectangle of rows and columns can be pointed at. With 9
            // columns, a character in column 9 just sets the flag, while one in column 2 that the
            // outline leaves out is listed. A finding may therefore come with no cells at all.
            if (row < shape.rows && col < shape.columns)
                outside.push_back({row, col});
            else
                rowsBeyond = true;
        }
    }
    if (rowsBeyond || !outside.empty()) {
        std::string text = shape.hexagon ? "cells written past the grid or outside the hexagon are ignored"
                                         : "cells written past the grid's columns or rows are ignored";
        found.push_back({LevelProblem::RowsPastGrid, text + "; write 0 there", outside});
    }
}

void checkTarget(DrawnBoard board, const LevelDrawing& drawing, const BoardShape& shape,
                 const std::optional<ChapterTarget>& target, std::vector<LevelFinding>& found) {
    // A level without a target has nothing to fall short of.
    if (!target)
        return;
    const TaskType type = target->type();
    auto lacks = [&found](std::string text) {
        found.push_back({LevelProblem::TargetLacks, std::move(text), {}});
    };
    // These three targets depend on the kind of board alone. A wrong board ends the check, because
    // a count of cells would add nothing to that message.
    if (type == TaskType::AnimalSpin && board != DrawnBoard::Spin) {
        lacks("the target frees the spinning animal, which only a spin board has");
        return;
    }
    if (type == TaskType::SpiderSwing && board != DrawnBoard::Swing) {
        lacks("the target frees the spider, which only a swing board has");
        return;
    }
    if (type == TaskType::GetFish && board != DrawnBoard::Classic) {
        lacks("the target asks for fish, which swim in only at a classic board's top row");
        return;
    }
    // Only these two targets are compared with what is drawn. The rest pass, including the three
    // above on their proper board.
    if (type != TaskType::SaveAnimal && type != TaskType::BeatMonster)
        return;
    int counted = 0;
    const int rows = std::min(static_cast<int>(drawing.rows.size()), shape.rows);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < shape.columns; ++col) {
            // Characters outside the shape are left out, since the board ignores them and they
            // cannot help to reach the target.
            if (shape.contains(row, col))
                counted += CellTraits::of(drawing.at(row, col)).countedBy(type, target->animalKind) ? 1 : 0;
        }
    }
    // Holding more than the target asks for is fine: with a target of 6, a count of 6 or 8 passes
    // and 5 is reported.
    if (counted >= target->count)
        return;
    // The clamp keeps the index within the animal kinds, so a kind below 1 is worded as kind 1.
    const std::string what = type == TaskType::BeatMonster
                                 ? "hexagon monsters"
                                 : kAnimalWords[std::clamp(target->animalKind, 1, kAnyAnimal)];
    lacks("the target asks for " + std::to_string(target->count) + " " + what + "; the level holds " +
          std::to_string(counted));
}

}  // namespace

std::vector<LevelFinding> checkLevel(DrawnBoard board, const LevelDrawing& drawing,
                                     const std::optional<ChapterTarget>& target) {
    // Spin and swing boards both take the hexagon shape; only the classic board does not.
    const BoardShape shape = drawing.shape(board != DrawnBoard::Classic);
    std::vector<LevelFinding> found;
    checkAnchor(board, drawing, shape, found);
    checkColours(drawing, shape, found);
    checkTopRow(board, drawing, shape, found);
    placeCreatures(drawing, shape, found);
    checkRows(drawing, shape, found);
    checkTarget(board, drawing, shape, target, found);
    return found;
}
