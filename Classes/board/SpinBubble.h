#pragma once

#include "board/HexagonBoard.h"

/// The spin board: a hexagonal cluster around a spin centre that turns when it is hit.
class SpinBubble : public HexagonBoard {
public:
    /// A hit's turn is −kTurnDegreesPerSine × s degrees over kTurnSecondsPerSine × |s| seconds
    /// (turnShare gives s): a hit at pace 1 whose direction is at a right angle to the centre
    /// turns the board about 49 degrees in about 1.4 seconds.
    static constexpr float kTurnDegreesPerSine = 1800;
    static constexpr float kTurnSecondsPerSine = 50;

    /// A spin board for `level` of "spinbubble.xml"; yields nothing on failure.
    static SpinBubble* create(int level);

    /// Sets the spin level file.
    void initXMLfilename() override;
    /// Pivots on the centre cell at 0.65 of the screen height and spins in over 2 s.
    float locatePosition() override;
    /// A colour shot docking at `worldPoint` turns the board the way its direction pushes
    /// past the centre, more for a faster shot; the board does not wait for the turn.
    float bubbleTouchEffect(engine::Vec2 worldPoint, float pace) override;
    /// The centre cell of the square the level sizes, where the spin centre stands. Taken
    /// from the side the level gives (the columns), not from the rows in use, which grow when
    /// an egg hatches below the lowest row or a monster reaches past it.
    CellIndex anchorCell() const override { return {columnCount / 2, columnCount / 2}; }
    char anchorCode() const override;
    bool anchorCellIsFixed() const override { return true; }
    /// True while a hit's turn (or the entry) is still turning the board.
    bool isTurning() const;
    /// Besides the shines, keeps the chick at the centre upright while its cluster turns.
    void update(float dt) override;

    /// The signed share of a turn a hit gives: s for a shot at `contact` moving along
    /// `direction` past `centre` (all in one frame), at the shooter's `pace`: with θ the angle
    /// from the centre-to-contact line to the direction, s = sin θ × sin(π ÷ 2 ÷ 180 × π) × pace.
    static float turnShare(engine::Vec2 contact, engine::Vec2 direction, engine::Vec2 centre, float pace);

protected:
    void countAnchorFreed() override;
};
