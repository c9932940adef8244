#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/BoardGeometry.h"
#include "tools/leveleditor/LevelDrawing.h"
#include "tools/leveleditor/TargetDocument.h"

/// What a check found wrong with a level as drawn.
enum class LevelProblem {
    NoSpinCentre,        ///< a spin level without its centre
    NoSpider,            ///< a swing level without its spider
    ColoursBeyondCount,  ///< colour slots past the colours the header declares
    CreatureStuck,       ///< a large creature in a classic top row, which never comes loose
    CreatureDoesNotFit,  ///< a large creature whose cells leave the board or are taken
    RowsPastGrid,        ///< characters beyond the board's rows, columns or outline
    TargetLacks,         ///< the target counts something the level does not hold
};

/// One problem, in words, with the cells it concerns (none for the level as a whole).
struct LevelFinding {
    LevelProblem problem;
    std::string text;
    std::vector<CellIndex> cells;
};

/// The board kind a level is drawn for, as far as the checks care.
enum class DrawnBoard { Classic, Spin, Swing };

/// Checks a level as drawn, with its chapter's target when it has one; empty when nothing
/// is wrong. The checks are those the shipped-level tests make, run on the drawing.
std::vector<LevelFinding> checkLevel(DrawnBoard board, const LevelDrawing& drawing,
                                     const std::optional<ChapterTarget>& target);
