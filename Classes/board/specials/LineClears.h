#pragma once

class SpecialBoard;

// What a flying rocket, a light bubble's row or the hammer's row does to the cells it reaches
// (LineClears.cpp); the rockets, the light bubbles and the hammer share it.
namespace line_clears {

/// What a line clear does to one cell `dist` cells from where it started: bubbles drop,
/// fragile bubbles break, rockets fire; true when the cell was hit.
bool rocketLaunchingFilter(SpecialBoard& board, int row, int col, int dist);
/// Hits every cell of a row outwards from `col`, with the row's flash.
void clearRowFrom(SpecialBoard& board, int row, int col);

}  // namespace line_clears
