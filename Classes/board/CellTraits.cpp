/*
 * Holds the rules of each cell code as a table and finds the row for a character. The rows are
 * written as chains of Row setters, buildSlots indexes them by character value at compile time,
 * and CellTraits::of reads that index. Codes without a row share one of two fallback rows. Row
 * adds no fields to CellTraits, so of can return a reference straight into the constant table,
 * valid for the whole run.
 */
#include "board/CellTraits.h"

#include <array>
#include <iterator>

#include "board/CellCode.h"

namespace {

// Rows start as a plain bubble (or, for the codes CellCode names vacant or colour, as those)
// and say only what differs, so they read like the table of cell codes.
struct Row : CellTraits {
    // Vacancy and colour are asked of CellCode rather than written in the table, so the two cannot
    // disagree. Setters chained after the constructor overwrite what it chose, and where two of
    // them touch the same field the later one wins.
    constexpr Row(char c, const char* n) {
        code = c;
        name = n;
        vacant = CellCode::isVacant(c);
        colour = CellCode::isColour(c);
        if (vacant) {
            cutOff = CutOffFate::Stays;
            lineClear = LineClearReaction::Passes;
            blastProof = true;
        }
        if (colour)
            fromLevel = LevelMeaning::ColourSlot;
    }
    constexpr Row& isFrangible(LineClearReaction reaction) {
        frangible = true;
        lineClear = reaction;
        return *this;
    }
    // Changes the fate when cut off but not the reaction to a line clear, so the hollow rows also
    // call isFrangible.
    constexpr Row& isHollow(Content content) {
        holds = content;
        cutOff = CutOffFate::BreaksInTurn;
        return *this;
    }
    constexpr Row& isUnbreakable() {
        breakable = false;
        return passesLines();
    }
    // Blast proofing is not included: the hexagon adds it in its own row, while the triangle and
    // the rhombus can be hit by a blast.
    constexpr Row& isLargeMonster(int kind) {
        isUnbreakable();
        poppedByClear = false;
        creatureKind = kind;
        cutOff = CutOffFate::FallsWhole;
        fromLevel = LevelMeaning::Special;
        return *this;
    }
    // The kind given here is separate from creatureKind: the rhombus is creature 4 but animal 2,
    // while the triangle is 3 in both.
    constexpr Row& countsAs(TargetCount what, int kind = 0) {
        counts = what;
        animalKind = kind;
        return *this;
    }
    constexpr Row& joinsEveryColour() {
        joinsEveryGroup = true;
        return *this;
    }
    constexpr Row& thaws() {
        thawsBesideGroup = true;
        return *this;
    }
    // Replaces the default fate of falling, so it must not be followed by a setter that changes
    // cutOff again.
    constexpr Row& breaksAtOnce() {
        cutOff = CutOffFate::BreaksAtOnce;
        return *this;
    }
    constexpr Row& isBlastProof() {
        blastProof = true;
        return *this;
    }
    constexpr Row& isUpright() {
        keepsUpright = true;
        return *this;
    }
    constexpr Row& passesLines() {
        lineClear = LineClearReaction::Passes;
        return *this;
    }
    constexpr Row& level(LevelMeaning meaning) {
        fromLevel = meaning;
        return *this;
    }
    // Marks the code as a shot but leaves fromLevel alone; a row that levels must skip says so
    // with level.
    constexpr Row& isShot(bool choosesCell = false) {
        shotOnly = true;
        shotChoosesCell = choosesCell;
        return *this;
    }
};

using enum LineClearReaction;
using C = CellCode;

// Every code of the board, of the shots and of the level files.
constexpr Row kTable[] = {
    Row(C::kOutsideBoard, "outside the board"),
    Row(C::kEmpty, "empty cell").level(LevelMeaning::Nothing),
    Row(C::kRandomColour, "random colour").level(LevelMeaning::RandomColour),
    Row(C::kEmptyBubble, "empty bubble").isFrangible(Drops),
    Row('3', "colour 1"),
    Row('4', "colour 2"),
    Row('5', "colour 3"),
    Row('6', "colour 4"),
    Row('7', "colour 5"),
    Row('8', "colour 6"),
    Row(C::kPlainBubble, "plain bubble"),
    Row(C::kEgg, "egg"),
    Row(C::kColourful, "colourful bubble").joinsEveryColour(),
    Row(C::kBomb, "bomb"),
    Row(C::kLitBomb, "lit bomb"),
    Row(C::kLightBubble, "light bubble").isFrangible(Breaks).isUpright().level(LevelMeaning::Special),
    Row(C::kRocketLeft, "rocket to the left").isFrangible(Fires).isUpright().level(LevelMeaning::Special),
    Row(C::kRocketUpLeft, "rocket up to the left")
        .isFrangible(Fires)
        .isUpright()
        .level(LevelMeaning::Special),
    Row(C::kRocketUpRight, "rocket up to the right")
        .isFrangible(Fires)
        .isUpright()
        .level(LevelMeaning::Special),
    Row(C::kRocketRight, "rocket to the right").isFrangible(Fires).isUpright().level(LevelMeaning::Special),
    Row(C::kPeas, "peas bubble").isFrangible(Breaks).isHollow(Content::Peas),
    Row(C::kWoodGear, "wood gear"),
    Row(C::kBombItem, "bomb item").isShot().level(LevelMeaning::Nothing),
    Row(C::kIceCake, "ice cake").thaws(),
    Row(C::kCrackedIceCake, "cracked ice cake").thaws().level(LevelMeaning::Nothing),
    Row(C::kClock, "clock bubble").isFrangible(Breaks).isHollow(Content::Clock),
    Row(C::kFish, "fish bubble").isFrangible(Breaks).isHollow(Content::Fish).countsAs(TargetCount::Fish),
    Row(C::kHammerItem, "hammer item").isShot(true).level(LevelMeaning::Nothing),
    Row(C::kSpider, "spider").isUnbreakable().isBlastProof().level(LevelMeaning::Special),
    Row(C::kSpinCentre, "spin centre").isUnbreakable().isBlastProof().level(LevelMeaning::Special),
    Row(C::kMonster1, "monster 1 (rabbit)")
        .isFrangible(Breaks)
        .breaksAtOnce()
        .level(LevelMeaning::Special)
        .countsAs(TargetCount::Animal, 1),
    // Animal kinds a save-animals target counts: 1 the rabbit, 2 the rhombus, 3 the triangle.
    Row(C::kMonster3, "monster 3 (triangle)")
        .isLargeMonster(CellTraits::kTriangleKind)
        .countsAs(TargetCount::Animal, 3),
    Row(C::kMonster4, "monster 4 (rhombus)")
        .isLargeMonster(CellTraits::kRhombusKind)
        .countsAs(TargetCount::Animal, 2),
    Row(C::kMonster7, "monster 7 (hexagon)")
        .isLargeMonster(CellTraits::kHexagonKind)
        .isBlastProof()
        .countsAs(TargetCount::Monster),
    Row(C::kPinkSkill, "pink cat's skill shot").isShot(),
    Row(C::kPurpleSkill, "purple cat's skill shot").isShot(),
};

// Codes the table does not name: below "f" they are plain bubbles a level stores as they
// stand and a line clear drops; from "f" up a level leaves them out and a line clear passes.
constexpr Row kUnknownLow = Row(CellTraits::kUnknownCode, "unknown code");
constexpr Row kUnknownHigh =
    Row(CellTraits::kUnknownCode, "unknown code").level(LevelMeaning::Nothing).passesLines();

// Where each character's row stands in the table, or -1.
constexpr std::array<int, 256> buildSlots() {
    std::array<int, 256> slots{};
    // Zero cannot mean "no row", since it is the slot of the table's first entry.
    slots.fill(-1);
    // If two rows had the same code, the later one would silently win.
    for (std::size_t i = 0; i < std::size(kTable); ++i)
        slots[static_cast<unsigned char>(kTable[i].code)] = static_cast<int>(i);
    return slots;
}

// Computed at compile time, so a lookup works even while other static objects are still being
// constructed.
constexpr std::array<int, 256> kSlots = buildSlots();

}  // namespace

const CellTraits& CellTraits::of(char code) {
    // Where char is signed, a value above 127 would be a negative index without the cast.
    const int slot = kSlots[static_cast<unsigned char>(code)];
    if (slot >= 0)
        return kTable[slot];
    // '9' (57) lies below 'f' (102) and gets the low row, 'n' (110) the high one. The unsigned
    // comparison puts values above 127 in the high row as well.
    return static_cast<unsigned char>(code) < static_cast<unsigned char>(CellCode::kLightBubble)
               ? kUnknownLow
               : kUnknownHigh;
}

bool CellTraits::countedBy(TaskType type, int targetAnimalKind) const {
    switch (counts) {
        case TargetCount::Animal:
            // For a save-animals target of kind 2 the rhombus counts and the triangle does not;
            // with kAnyAnimal both do.
            return type == TaskType::SaveAnimal &&
                   (targetAnimalKind == animalKind || targetAnimalKind == kAnyAnimal);
        // The animal kind plays no part here or for fish; the task type alone decides.
        case TargetCount::Monster:
            return type == TaskType::BeatMonster;
        case TargetCount::Fish:
            return type == TaskType::GetFish;
        case TargetCount::Nothing:
            return false;
    }
    // Reached only if counts holds a value outside the enum.
    return false;
}
