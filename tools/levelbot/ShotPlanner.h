#pragma once

#include <optional>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/BubbleClear.h"
#include "engine/core/Geometry.h"

class GameScene;

/// Foresees what a shot in one direction would do on the board as it stands, and weighs it
/// against the level's target, the way a player reads the board before shooting. It follows
/// the shot's path to where the board reports a touch, and asks the board's own searches
/// (BoardSearch), on a copy of its cells, what the shot breaks on its way, the free cell it
/// settles in, the group of its colour that pops and what then hangs from nothing. Its own is
/// only the choice of where to aim.
///
/// It only reads the board (the collision test it asks is the aiming line's, which changes
/// nothing), so the scripted player of the tests and the level bot share it.
class ShotPlanner {
public:
    /// What one shot would do.
    struct Forecast {
        float degrees = 0;
        engine::Vec2 contact;               ///< where the board reports the touch (world)
        engine::Vec2 contactOnBoard;        ///< the same point in the board's frame at that moment
        std::optional<CellIndex> dockCell;  ///< the free cell it settles in
        std::vector<CellIndex> passed;      ///< fragile bubbles it breaks on its way
        std::vector<CellIndex> cleared;     ///< the group that pops, the shot's cell included
        std::vector<CellIndex> cutOff;      ///< what then hangs from nothing
        int sameColourNeighbours = 0;       ///< bubbles of its colour beside the cell it takes
        bool freesAnchor = false;           ///< nothing but the board's anchor would hang on
    };

    /// Points a forecast earns for each creature or fish the target counts.
    static constexpr int kTargetValue = 1000;
    /// Points for each bubble of a popping group, each bubble cut off, and each top-row cell a
    /// pop opens in a collect-fish level (a fish swims into it).
    static constexpr int kPerPoppedBubble = 10;
    static constexpr int kPerCutOffBubble = 8;
    static constexpr int kPerOpenedTopCell = 300;
    /// Points for each bubble of its colour a shot that pops nothing settles beside.
    static constexpr int kPerFutureNeighbour = 4;
    /// Points for each bubble popped or dropped that holds up a creature the target counts:
    /// digging a creature free takes several shots.
    static constexpr int kPerSupportRemoved = 60;

    /// The frames the scripted player steps the game by, which the flight moves the shot in.
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    /// A path that has touched nothing in this many frames (a minute) never will.
    static constexpr int kLongestFlightFrames = 3600;

    /// A planner that reads the board and target of `game`, for a shot that leaves the
    /// shooter `leadFrames` frames from now (the time the aim's drag takes): a board that
    /// moves on its own (the swinging web) is met where it will be by then.
    explicit ShotPlanner(GameScene* game, int leadFrames = 0) : game(game), leadFrames(leadFrames) {}

    /// The forecast of a shot of `colour` at `degrees`, or nothing when it would touch nothing.
    std::optional<Forecast> forecast(float degrees, char colour) const;
    /// The path of a shot at `degrees`, whatever its colour: where it touches and what it
    /// breaks on the way; nothing when it would touch nothing.
    std::optional<Forecast> trace(float degrees) const;
    /// How much a forecast helps the level along: creatures and fish the target counts first,
    /// then popping and dropping bubbles, then building groups for later shots.
    int value(const Forecast& shot) const;
    /// Works out, for a traced path, where a shot of `colour` settles, what pops and what is
    /// then cut off.
    void settle(Forecast& shot, char colour) const;

private:
    /// True when the level's target counts a creature or fish of this code.
    bool targetCounts(char code) const;
    /// The bubbles beside the creatures the target counts and beside the anchor (for a
    /// collect-fish level, the top row, where fish swim in): what holds them up.
    std::vector<CellIndex> creatureSupports() const;
    /// True when a cell touches a creature the target counts.
    bool besideCreature(CellIndex cell) const;
    /// True for the anchor a board of the target hangs from (the spin centre, the spider):
    /// freeing it is the target, so what holds it counts as a creature's support.
    bool isAnchor(char code) const;
    /// True when the target counts fish.
    bool collectsFish() const;
    /// Adds the fragile bubbles a shot at a board point breaks, once each.
    void notePassed(engine::Vec2 point, std::vector<CellIndex>& passed) const;
    /// The dock cell, the popping group and what is cut off, for settle.
    void settleOn(Forecast& shot, char colour) const;

    GameScene* game;
    int leadFrames = 0;
    /// What holds up the creatures the target counts, worked out once per board.
    mutable std::optional<std::vector<CellIndex>> cachedSupports;
};
