#pragma once

#include "targets/TaskType.h"

/// What a character of a level row becomes.
enum class LevelMeaning {
    Nothing,       ///< the cell stays empty
    RandomColour,  ///< a palette colour drawn at random
    ColourSlot,    ///< the palette colour of its slot
    Special,       ///< built by its special family's builder
    Plain,         ///< stored as it stands
};

/// How a cell leaves the board when it no longer hangs from the anchor.
enum class CutOffFate {
    Stays,         ///< an empty place: there is nothing to leave
    Falls,         ///< its picture drops through the pegs into a bucket
    BreaksInTurn,  ///< it breaks at its place in the falling order, setting free what it holds
    BreaksAtOnce,  ///< it breaks as soon as it is found cut off
    FallsWhole,    ///< a large creature: every cell it covers leaves with its one node
};

/// What a hollow bubble holds under its glass.
enum class Content { Nothing, Fish, Peas, Clock };

/// What the level target counts a cell as when it is set free.
enum class TargetCount { Nothing, Animal, Monster, Fish };

/// What a line clear (a rocket, a light bubble's row, the hammer's row) does to a cell.
enum class LineClearReaction {
    Passes,  ///< nothing
    Breaks,  ///< it breaks, setting free what it holds
    Fires,   ///< a rocket goes off in turn
    Drops,   ///< it falls as a bubble
};

/// What a cell code is: one row of the table every rule of the board reads. A code the
/// table does not name is a plain bubble with no rule of its own.
struct CellTraits {
    /// The code of the rows of codes the table does not name.
    static constexpr char kUnknownCode = '?';
    /// The kinds of the large monsters, which their nodes are tagged with once cut loose.
    static constexpr int kTriangleKind = 3;
    static constexpr int kRhombusKind = 4;
    static constexpr int kHexagonKind = 7;

    char code = kUnknownCode;
    const char* name = "unknown code";
    /// Nothing stands here: an empty cell, or a place outside the board's outline (as
    /// CellCode::isVacant says).
    bool vacant = false;
    /// One of the six colours (as CellCode::isColour says): the only codes that match a shot
    /// by colour; they wear the shine.
    bool colour = false;
    /// Joins the group of any colour and carries the search on (the colourful bubble).
    bool joinsEveryGroup = false;
    /// A shot passing close breaks it and flies on; a shot never sticks to it.
    bool frangible = false;
    /// Matches and rockets can break it.
    bool breakable = true;
    /// What a hollow bubble holds under its glass.
    Content holds = Content::Nothing;
    /// Thaws when a cleared group touches it (ice cakes).
    bool thawsBesideGroup = false;
    /// A clear pops it (large monsters stay whatever clears around them).
    bool poppedByClear = true;
    /// The kind a large monster's node is tagged with when it is cut loose (3, 4 or 7), or 0.
    int creatureKind = 0;
    CutOffFate cutOff = CutOffFate::Falls;
    /// What it counts for when set free, and for an animal, its kind.
    TargetCount counts = TargetCount::Nothing;
    int animalKind = 0;
    LevelMeaning fromLevel = LevelMeaning::Plain;
    LineClearReaction lineClear = LineClearReaction::Drops;
    /// The bomb item and the pink cat's blast pass over it.
    bool blastProof = false;
    /// Carried round a wood gear, it keeps its picture upright (a rocket keeps pointing its way).
    bool keepsUpright = false;
    /// A shot of this code never stands in a level file; it has an effect of its own.
    bool shotOnly = false;
    /// Such a shot chooses its docking cell first, for the row it clears (the hammer).
    bool shotChoosesCell = false;

    /// The row of `code`.
    static const CellTraits& of(char code);

    /// Hollow: a bubble holding a fish, peas or a clock under its glass.
    constexpr bool hollow() const { return holds != Content::Nothing; }
    /// A shot sticks to it when it comes close enough.
    constexpr bool magnetic() const { return !frangible; }
    /// True when a level target of `type` for animals of `animalKind` counts this cell once
    /// it is set free.
    bool countedBy(TaskType type, int targetAnimalKind) const;
};
