#pragma once

#include <functional>
#include <optional>
#include <string>

#include "board/BoardGeometry.h"
#include "board/CellTraits.h"

class BubbleClear;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// The board as the special families see it (board/specials/): its cells, the steps of a
/// shot a special may start, and the board node their pictures join. It is a view of one
/// board, cheap to copy; a family's callbacks may keep it while the board's nodes live.
class SpecialBoard {
public:
    explicit SpecialBoard(BubbleClear& board) : board(&board) {}

    // ---- cells -------------------------------------------------------------------------

    /// True for a cell inside the grid's rows and the level's columns.
    bool isInGrid(int row, int col) const;
    /// The code of a cell; the outside value for a place off the grid.
    char codeAt(int row, int col) const;
    /// The traits of a cell's code.
    const CellTraits& traitsAt(int row, int col) const;
    /// The node drawn for a cell, or nullptr.
    engine::Sprite* nodeAt(int row, int col) const;
    /// A cell's centre in board coordinates.
    engine::Vec2 positionOf(int row, int col) const;
    /// Matches and rockets can break the cell's bubble (as the board kind rules).
    bool isBreakable(int row, int col) const;
    /// The cell holds one of the six colours (as the board kind rules).
    bool isColour(int row, int col) const;

    /// Gives a cell another code and keeps its node (a bomb lit, an ice cake cracked, a
    /// rocket on its way).
    void setCode(int row, int col, char code);
    /// Puts a node that is already the board's into a cell with its code, making no picture
    /// (a large monster's cells, a gear's ring turning).
    void setCell(int row, int col, char code, engine::Sprite* node);
    /// Empties a cell: code "0" and no node. What becomes of its node is the caller's.
    void vacate(int row, int col);
    /// Puts a bubble of `code` with its shine or glass into a cell, as a level does.
    void placeBubble(int row, int col, char code);
    /// Puts an empty bubble into a cell.
    void placeEmptyBubble(int row, int col);
    /// A sprite of the picture of `pictureCode` at a cell, added to the board; nullptr when
    /// the picture is missing.
    engine::Sprite* addPicture(int row, int col, char pictureCode);
    /// An empty node at a cell's centre, added to the board as the cell's node with `code`.
    engine::Sprite* addNode(int row, int col, char code);
    /// Counts `row` among the rows in use (shots, shakes and searches reach it), within the grid.
    void keepRowInUse(int row);
    /// Marks the cell the swing board hangs from.
    void setSpiderCell(int row, int col);

    /// Rows in use, the first row on screen and the columns per row.
    int rowCount() const;
    int firstRowOnScreen() const;
    int columnCount() const;
    /// A bubble's radius in board units.
    float bubbleRadius() const;
    /// The width of the visible screen in design units.
    float screenWidth() const;
    /// The number that names a cell in tags and lists, and the cell it names.
    int cellIndex(int row, int col) const;
    CellIndex cellOf(int index) const;
    /// The code of the shot that docked last.
    char lastShotCode() const;
    /// The cell the last docking shot chose, if it found one.
    std::optional<CellIndex> dockCell() const;
    /// The bubble the shot touched nearest `point` (board coordinates), if it touched any.
    std::optional<CellIndex> nearestTouchedCell(engine::Vec2 point) const;

    // ---- steps of a shot ---------------------------------------------------------------

    /// Breaks the frangible bubble of a cell, letting its family set free what it held.
    void breakBubble(int row, int col);
    /// Breaks the cell a carrier node's tag names (a carrier's callback).
    void breakCarried(engine::Node* carrier);
    /// Empties a cell at once and pops its bubble after `delay`, worth `score`.
    void pop(int row, int col, float delay, int score);
    /// The cell's bubble leaves the grid at once and starts to fall `delay` later.
    void drop(int row, int col, float delay);
    /// The cell leaves the board as a cut-off cell does, `order` places after the first.
    void cutOff(int row, int col, int order);
    /// Counts `cells` more bubbles on their way to the buckets.
    void countFalling(int cells);
    /// Drops every bubble of the visible board.
    void fallAll();
    /// Tells the game scene the level is won.
    void win();
    /// Tells the level target a cell of `code` was set free; true when that has just met it.
    bool countForTarget(char code);
    /// Floating points at a board point, added to the level score.
    void showScore(engine::Vec2 point, int score);
    /// A row clear is on its way: the connection check waits until it is released.
    void holdConnectionCheck();
    /// The row clear held for has come.
    void releaseConnectionCheck();

    // ---- the board's node --------------------------------------------------------------

    /// Adds a picture or a timer to the board.
    void addChild(engine::Node* child, int zOrder);
    /// A point of the world in board coordinates.
    engine::Vec2 toBoard(engine::Vec2 worldPoint) const;
    /// A skeletal animation at `point` that plays its first movement and removes itself after
    /// `seconds`; nullptr (logged) when the animation is not loaded.
    engine::Node* playAnimation(const std::string& name, engine::Vec2 point, int zOrder, float seconds);
    /// An empty node at `point` with `tag` that calls `then` with itself after `delay` and then
    /// removes itself.
    engine::Node* addCarrier(engine::Vec2 point, int tag, float delay,
                             std::function<void(engine::Node*)> then);

private:
    BubbleClear* board;
};
