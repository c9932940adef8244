#pragma once

#include "engine/core/Geometry.h"

class BubbleClear;

/// What one code's special family does at each of the board's hooks: members of the board
/// that the family's own file in board/specials/ defines. The board's flow calls them where
/// they belong; a hook left empty does nothing there. A new special is a row of CellTraits,
/// a row of this table and the file of its effects.
struct SpecialEffects {
    /// Builds the cell of a level character (from `initSpecialBubble`).
    void (BubbleClear::*build)(int row, int col, char code) = nullptr;
    /// A shot docked next to the cell (from `bubbleTransform`); returns how long it takes.
    float (BubbleClear::*touched)(int row, int col) = nullptr;
    /// The cell's bubble breaks and sets free what it holds (from `breakBubble`). Without it
    /// the broken bubble's node is simply removed.
    void (BubbleClear::*released)(int row, int col) = nullptr;
    /// A clear pops the cell after `delay` (from `createClearAction`, before the cell empties).
    void (BubbleClear::*popped)(int row, int col, float delay) = nullptr;
    /// A shot of this code meets the board at a point (board coordinates) instead of docking
    /// (from `dockBubble`); returns how long its effect takes.
    float (BubbleClear::*shot)(engine::Vec2 point) = nullptr;
};
