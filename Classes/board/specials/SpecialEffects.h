#pragma once

#include "engine/core/Geometry.h"

class SpecialBoard;

/// What one code's special family does at each of the board's hooks: free functions of the
/// family's own file in board/specials/, which reach the board through SpecialBoard. The
/// board's flow calls each hook where it belongs; a hook left empty does nothing there. The
/// line of a code in board/CellList.def names its effects, so a new special is that line, the
/// file of its effects and the recipe of its picture.
struct SpecialEffects {
    /// Builds the cell of a level character (from `initSpecialBubble`).
    void (*build)(SpecialBoard& board, int row, int col, char code) = nullptr;
    /// A shot docked next to the cell (from `bubbleTransform`), or a line clear reached a
    /// rocket; returns how long it takes.
    float (*touched)(SpecialBoard& board, int row, int col) = nullptr;
    /// The cell's bubble breaks and sets free what it holds (from `breakBubble`). Without it
    /// the broken bubble's node is simply removed.
    void (*released)(SpecialBoard& board, int row, int col) = nullptr;
    /// A clear pops the cell after `delay` (from `popSpecial`, before the cell empties).
    void (*popped)(SpecialBoard& board, int row, int col, float delay) = nullptr;
    /// A group cleared beside the cell reaches it after `delay` (from `thawBubble`; the codes
    /// whose traits say they thaw).
    void (*thawed)(SpecialBoard& board, int row, int col, float delay) = nullptr;
    /// The cell was found cut off and leaves whole after `delay` (from `cutLoose`; the codes
    /// whose traits say they fall whole).
    void (*cutLoose)(SpecialBoard& board, int row, int col, float delay) = nullptr;
    /// A docking shot is over and the cell still hangs on (from `afterShot`).
    void (*afterShot)(SpecialBoard& board, int row, int col) = nullptr;
    /// A shot of this code meets the board at `point` (board coordinates) instead of docking
    /// (from `specialShot`); returns how long its effect takes.
    float (*shot)(SpecialBoard& board, engine::Vec2 point) = nullptr;

    /// The effects the cell list registers for `code`; every hook is empty for a code
    /// without a special family.
    static const SpecialEffects& of(char code);
};

/// The effects objects the cell list names, each defined in its family's file.
namespace specials {
#define CELL(name, code, what, picture, effects, traits) extern const SpecialEffects effects;
#define PICTURE(...)
#include "board/CellList.def"
}  // namespace specials
