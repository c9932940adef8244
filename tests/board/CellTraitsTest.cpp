// The table of cell traits against the board's own lists of codes: which codes break when a
// shot passes, which nothing breaks, what a level character becomes, what a line clear or
// a blast does to each, and what each counts for. Every character is checked, so a row that
// goes astray, or a code the table forgets, shows here.
#include <gtest/gtest.h>

#include <string_view>

#include "board/CellCode.h"
#include "board/CellTraits.h"

namespace {

// The value 0 belongs to no set, so the empty code takes the "not listed" side of each expectation
// below.
bool isIn(char code, std::string_view set) {
    return code != '\0' && set.find(code) != std::string_view::npos;
}

TEST(CellTraitsTest, EveryCharacterFallsInTheClassesTheRulesName) {
    // The counter is an int because a char could never reach 256 and the loop would not end.
    for (int value = 0; value < 256; ++value) {
        // Where char is signed, values from 128 up become negative here, so the table lookup is
        // tried with negative codes too.
        const char code = static_cast<char>(value);
        SCOPED_TRACE(::testing::Message() << "character value " << value);
        const CellTraits& traits = CellTraits::of(code);
        EXPECT_EQ(traits.frangible, isIn(code, "2rskfwghij"));
        EXPECT_EQ(traits.magnetic(), !traits.frangible);
        // Stated as an exclusion, so a character that no rule mentions is still expected to be
        // breakable, and so is the value 0.
        EXPECT_EQ(traits.breakable, !isIn(code, "xyzvu"));
        EXPECT_EQ(traits.hollow(), isIn(code, "skr"));
        EXPECT_EQ(traits.colour, CellCode::isColour(code));
        EXPECT_EQ(traits.vacant, CellCode::isVacant(code));
        EXPECT_EQ(traits.joinsEveryGroup, code == 'c');
        EXPECT_EQ(traits.thawsBesideGroup, isIn(code, "pq"));
        // A shorter exclusion than the one for breakable: "v" and "u" cannot be broken, yet a
        // clear still pops them.
        EXPECT_EQ(traits.poppedByClear, !isIn(code, "xyz"));
        EXPECT_EQ(traits.shotOnly, isIn(code, "mt()"));

        // The comparison with 'z' below needs the unsigned value. As a signed char, 200 would be
        // -56, fall below 'z' and wrongly keep the meaning Plain.
        const unsigned char u = static_cast<unsigned char>(code);
        LevelMeaning meaning =
            LevelMeaning::Plain;  // "2", "9", "a" … "e", "k", "l", "p", "r", "s", capitals …
        // Plain is what remains when no branch matches. "p" stays Plain while "q" becomes Nothing,
        // and "(" does too, since only characters above 'z' are ruled out by range.
        if (code == '0' || isIn(code, "mnoqt") || u > 'z')
            meaning = LevelMeaning::Nothing;
        else if (code == '1')
            meaning = LevelMeaning::RandomColour;
        else if (CellCode::isColour(code))
            meaning = LevelMeaning::ColourSlot;
        else if (isIn(code, "fghijuvwxyz"))
            meaning = LevelMeaning::Special;
        // Only this last expectation skips the value 0; all the others above are checked for it as
        // well.
        if (value != 0)  // the value 0 never stands in a level's text
            EXPECT_EQ(traits.fromLevel, meaning);
    }
}

TEST(CellTraitsTest, WhatCutsEachCodeLooseAndWhatLineClearsAndBlastsDoToIt) {
    // One row gives the expected fate of a code in three independent situations: cut loose, hit by
    // a line clear, hit by a blast. Passing one does not imply passing another: "x" is passed over
    // by a line clear but is not blast proof, while "z" is both.
    struct Case {
        char code;
        CutOffFate cutOff;
        // 0 for a code that is no creature. These numbers are not the animal kinds of a target:
        // "y" is 4 here but answers to animal kind 2 in the next test.
        int creatureKind;
        LineClearReaction line;
        bool blastProof;
    };
    using enum CutOffFate;
    using enum LineClearReaction;
    // The three codes that break in turn, "k", "r" and "s", are the same three the first test
    // expects to be hollow.
    const Case cases[] = {
        {'0', Stays, 0, Passes, true},         {'\0', Stays, 0, Passes, true},
        {'3', Falls, 0, Drops, false},         {'2', Falls, 0, Drops, false},
        {'a', Falls, 0, Drops, false},         {'b', Falls, 0, Drops, false},
        {'c', Falls, 0, Drops, false},         {'e', Falls, 0, Drops, false},
        {'f', Falls, 0, Breaks, false},        {'g', Falls, 0, Fires, false},
        {'j', Falls, 0, Fires, false},         {'k', BreaksInTurn, 0, Breaks, false},
        {'l', Falls, 0, Drops, false},         {'p', Falls, 0, Drops, false},
        {'q', Falls, 0, Drops, false},         {'r', BreaksInTurn, 0, Breaks, false},
        {'s', BreaksInTurn, 0, Breaks, false}, {'u', Falls, 0, Passes, true},
        {'v', Falls, 0, Passes, true},         {'w', BreaksAtOnce, 0, Breaks, false},
        {'x', FallsWhole, 3, Passes, false},   {'y', FallsWhole, 4, Passes, false},
        {'z', FallsWhole, 7, Passes, true},    {'9', Falls, 0, Drops, false},
        {'n', Falls, 0, Passes, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code \"" << c.code << "\"");
        const CellTraits& traits = CellTraits::of(c.code);
        EXPECT_EQ(traits.cutOff, c.cutOff);
        EXPECT_EQ(traits.creatureKind, c.creatureKind);
        EXPECT_EQ(traits.lineClear, c.line);
        EXPECT_EQ(traits.blastProof, c.blastProof);
    }
    // Both codes are shot-only in the first test, so this flag is what tells them apart.
    EXPECT_TRUE(CellTraits::of('t').shotChoosesCell) << "the hammer clears the row of its cell";
    EXPECT_FALSE(CellTraits::of('m').shotChoosesCell);
}

TEST(CellTraitsTest, EachCreatureAndFishCountsOnlyForTheTargetThatAsksForIt) {
    // Code, target type and animal kind are judged together: "w" counts for SaveAnimal with kind 1
    // or kAnyAnimal, but not with kind 2, nor for BeatMonster even with kind 1.
    struct Case {
        char code;
        TaskType type;
        int animalKind;
        bool counted;
    };
    // kAnyAnimal widens the match to animals only: "z" and "s" stay uncounted under it, though
    // each counts for its own target type.
    const Case cases[] = {
        {'w', TaskType::SaveAnimal, 1, true},     {'w', TaskType::SaveAnimal, kAnyAnimal, true},
        {'w', TaskType::SaveAnimal, 2, false},    {'w', TaskType::BeatMonster, 1, false},
        {'y', TaskType::SaveAnimal, 2, true},     {'y', TaskType::SaveAnimal, 3, false},
        {'x', TaskType::SaveAnimal, 3, true},     {'x', TaskType::SaveAnimal, kAnyAnimal, true},
        {'z', TaskType::BeatMonster, 0, true},    {'z', TaskType::SaveAnimal, kAnyAnimal, false},
        {'s', TaskType::GetFish, 0, true},        {'s', TaskType::SaveAnimal, kAnyAnimal, false},
        {'3', TaskType::FallingBubble, 0, false}, {'k', TaskType::GetFish, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code \"" << c.code << "\", target " << static_cast<int>(c.type)
                                          << ", animal kind " << c.animalKind);
        EXPECT_EQ(CellTraits::of(c.code).countedBy(c.type, c.animalKind), c.counted);
    }
}

}  // namespace
