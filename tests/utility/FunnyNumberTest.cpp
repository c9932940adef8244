// The sprite-digit number: layouts, padding and separators, counting over frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TargetsFixture.h"
#include "utility/FunnyNumber.h"

namespace targets_testing {
namespace {

// Builds numbers out of digit sprites and checks which glyphs appear, where they stand and what
// they read after each frame. Two values have to be told apart: getNumber() is the target and
// changes at once, while getShownValue() is what the glyphs read and follows during a count.
// setNumber() shows a value immediately and ends a running count; setNumberDuration() sets the
// target and leaves the shown value to move as frames are stepped. The helpers turn the sprites
// back into text and positions, so cases can be written the way a player would read them.
class FunnyNumberTest : public TargetsFixture {
protected:
    FunnyNumber* addNumber(NumberType type = NumberType::White, bool separators = false, float spacing = 0,
                           int minDigits = 0) {
        FunnyNumber* number = FunnyNumber::create(type, separators, spacing, minDigits);
        scene->addChild(number);
        return number;
    }

    /// What the glyphs read from left to right, a separator as ",".
    static std::string shownText(const FunnyNumber* number) {
        // Works on a copy, so sorting leaves the number untouched. The sort is needed because
        // getGlyphs() lists the units digit first.
        std::vector<engine::Sprite*> glyphs = number->getGlyphs();
        std::sort(glyphs.begin(), glyphs.end(),
                  [](engine::Sprite* a, engine::Sprite* b) { return a->getPositionX() < b->getPositionX(); });
        std::string text;
        for (const engine::Sprite* glyph : glyphs) {
            const std::string& name = glyph->getName();
            const std::string stem = name.substr(0, name.size() - 4);  // without ".png"
            // The last character of the stem is the digit: "white7.png" gives 7. The separator has
            // to be tested first, as "whitedot" would otherwise read as t.
            text += stem.ends_with("dot") ? ',' : stem.back();
        }
        return text;
    }

    // Sorted, so that a case can list its centres from left to right although the glyphs are made
    // from the right.
    static std::vector<float> glyphXs(const FunnyNumber* number) {
        std::vector<float> xs;
        for (const engine::Sprite* glyph : number->getGlyphs())
            xs.push_back(glyph->getPositionX());
        std::sort(xs.begin(), xs.end());
        return xs;
    }
};

// The step is 1000 / 5 = 200, giving 200, 400 and 600. The fourth frame would show 800 but goes
// straight to the target, and the fifth only holds it.
TEST_F(FunnyNumberTest, FiveFrameCountFromZeroToThousandLandsOneFrameEarly) {
    FunnyNumber* number = addNumber();
    number->setNumber(0);
    number->setNumberDuration(1000, 5);

    std::vector<int> shown;
    for (int frame = 0; frame < 5; ++frame) {
        stepFrames(1);
        shown.push_back(number->getShownValue());
        EXPECT_EQ(number->getNumber(), 1000) << "the target stands from the start, frame " << frame;
    }
    EXPECT_EQ(shown, (std::vector<int>{200, 400, 600, 1000, 1000}));
    EXPECT_EQ(shownText(number), "1000");
    EXPECT_FALSE(number->isCounting());
}

struct CountCase {
    const char* name;
    int from;
    int to;
    int frames;
    // Has to hold as many values as there are frames, since the whole vector is compared.
    std::vector<int> shown;  // after each frame
};

// The last frame but one lands on the target, however far away it still is. From 0 to 10 in 3
// frames the step 10 / 3 is cut to 3, so the values are 3, 10, 10. From 30 to -30 the step is -20:
// the first frame shows 10, the second reaches -30, which is displayed as 0 while getNumber()
// still returns -30.
TEST_F(FunnyNumberTest, CountsUpDownAndThroughUnevenSteps) {
    const std::vector<CountCase> cases = {
        {"down", 1000, 0, 4, {750, 500, 0, 0}},
        {"uneven steps truncate", 0, 10, 3, {3, 10, 10}},
        {"one frame", 5, 90, 1, {90}},
        {"two frames", 5, 90, 2, {90, 90}},
        {"to a negative value shows zero", 30, -30, 3, {10, 0, 0}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        FunnyNumber* number = addNumber();
        number->setNumber(c.from);
        number->setNumberDuration(c.to, c.frames);
        std::vector<int> shown;
        for (int frame = 0; frame < c.frames; ++frame) {
            stepFrames(1);
            shown.push_back(number->getShownValue());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(number->getNumber(), c.to);
        stepFrames(3);
        EXPECT_EQ(number->getShownValue(), c.shown.back()) << "nothing moves after the count";
        number->removeFromParent();
    }
}

struct LayoutCase {
    const char* name;
    NumberType type;
    bool separators;
    // Added to the width of each digit, the leftmost included; a negative value makes the digits
    // overlap.
    float spacing;
    // Shorter values are filled with leading zeros up to this many digits; longer ones are never
    // cut.
    int minDigits;
    int value;
    std::string text;
    float width;
    std::vector<float> xs;  // glyph centres left to right; empty: not checked
};

TEST_F(FunnyNumberTest, LaysGlyphsOutRightToLeftWithSeparatorsAndPadding) {
    // The listed centres correspond to digits 20 wide and separators 8 wide. For 1,234,567 the
    // width is 7 * 20 + 2 * 8 = 156 and the units digit is centred at 146. Spacing moves each
    // digit relative to its right neighbour: with -5 the number 42 is 30 wide, its 2 is centred at
    // 30 - 10 = 20 and its 4 at 20 - 15 = 5.
    const float d = kDigitWidth;
    const float dot = kDotWidth;
    const std::vector<LayoutCase> cases = {
        {"seven digits with separators",
         NumberType::White,
         true,
         0,
         0,
         1234567,
         "1,234,567",
         7 * d + 2 * dot,
         {10, 24, 38, 58, 78, 92, 106, 126, 146}},
        {"six digits get one separator", NumberType::White, true, 0, 0, 123456, "123,456", 6 * d + dot, {}},
        {"four digits", NumberType::White, true, 0, 0, 1000, "1,000", 4 * d + dot, {}},
        {"three digits need none", NumberType::White, true, 0, 0, 999, "999", 3 * d, {}},
        {"separators off", NumberType::White, false, 0, 0, 1234567, "1234567", 7 * d, {}},
        {"padded to two", NumberType::White, false, 0, 2, 7, "07", 2 * d, {10, 30}},
        {"padding never cuts", NumberType::White, false, 0, 2, 123, "123", 3 * d, {}},
        {"zero padded to three", NumberType::White, false, 0, 3, 0, "000", 3 * d, {}},
        {"padding takes separators", NumberType::White, true, 0, 4, 5, "0,005", 4 * d + dot, {}},
        {"negative spacing overlaps", NumberType::White, false, -5, 0, 42, "42", 2 * (d - 5), {5, 20}},
        {"positive spacing spreads", NumberType::White, false, 4, 0, 42, "42", 2 * (d + 4), {14, 38}},
        {"a negative value shows zero", NumberType::White, true, 0, 0, -5, "0", d, {}},
        {"largest int", NumberType::White, true, 0, 0, 2147483647, "2,147,483,647", 10 * d + 3 * dot, {}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        FunnyNumber* number = addNumber(c.type, c.separators, c.spacing, c.minDigits);
        number->setNumber(c.value);
        EXPECT_EQ(shownText(number), c.text);
        EXPECT_FLOAT_EQ(number->getContentSize().width, c.width);
        EXPECT_FLOAT_EQ(number->getContentSize().height, kDigitHeight);
        if (!c.xs.empty())
            EXPECT_EQ(glyphXs(number), c.xs);
        // Each glyph is placed at half its own height, so digits and separators of different
        // heights share one bottom line.
        for (const engine::Sprite* glyph : number->getGlyphs())
            EXPECT_FLOAT_EQ(glyph->getPositionY(), glyph->getContentSize().height / 2);
        // The value is kept as given: after -5 the glyphs read 0, but getNumber() returns -5.
        EXPECT_EQ(number->getNumber(), c.value);
        number->removeFromParent();
    }
}

TEST_F(FunnyNumberTest, EachColourFamilyUsesItsOwnFrames) {
    const std::vector<std::pair<NumberType, std::string>> families = {
        {NumberType::White, "white"}, {NumberType::Yellow, "yellow"}, {NumberType::Green, "green"}};
    for (const auto& [type, prefix] : families) {
        FunnyNumber* number = addNumber(type, true);
        number->setNumber(1000);
        std::vector<std::string> names;
        for (const engine::Sprite* glyph : number->getGlyphs())
            names.push_back(glyph->getName());
        // The names come in the order the glyphs are made, from the right: for 1,000 three zeros,
        // the separator and then the 1.
        EXPECT_EQ(names, (std::vector<std::string>{prefix + "0.png", prefix + "0.png", prefix + "0.png",
                                                   prefix + "dot.png", prefix + "1.png"}));
    }
}

TEST_F(FunnyNumberTest, FreshDisplayShowsASingleZero) {
    FunnyNumber* number = addNumber(NumberType::White, true);
    EXPECT_TRUE(number->getGlyphs().empty());
    // The value -1 stands for nothing shown yet. Being different from 0, it lets the first
    // setNumber(0) count as a change and draw its glyph.
    EXPECT_EQ(number->getShownValue(), -1);
    number->setNumber(0);
    ASSERT_EQ(number->getGlyphs().size(), 1u);
    EXPECT_EQ(number->getGlyphs()[0]->getName(), "white0.png");
    EXPECT_EQ(number->getChildrenCount(), 1u);
}

TEST_F(FunnyNumberTest, CountToTheShownValueChangesNothingNotEvenTheTarget) {
    FunnyNumber* number = addNumber();
    number->setNumber(300);
    // 300 is already on display, so no count starts.
    number->setNumberDuration(300, 10);
    EXPECT_FALSE(number->isCounting());

    number->setNumber(100);
    number->setNumberDuration(500, 4);  // 200, 300, 500, 500
    stepFrames(1);
    ASSERT_EQ(number->getShownValue(), 200);
    number->setNumberDuration(200, 3);  // already shown: ignored, the count to 500 goes on
    // The request is compared with the shown value, 200, and not with the target. It is dropped as
    // a whole, so the target must not fall to 200 either.
    EXPECT_EQ(number->getNumber(), 500);
    stepFrames(3);
    EXPECT_EQ(number->getShownValue(), 500);

    // A duration of zero or fewer frames is ignored completely: 900 becomes neither the target nor
    // the shown value.
    number->setNumberDuration(900, 0);
    number->setNumberDuration(900, -2);
    EXPECT_FALSE(number->isCounting());
    EXPECT_EQ(number->getNumber(), 500);
}

TEST_F(FunnyNumberTest, SecondCountStartsFromWhatIsShownAndKeepsTheSum) {
    // Two bubbles landing in one frame: each adds its points to getNumber().
    FunnyNumber* score = addNumber(NumberType::White, true);
    score->setNumber(0);
    score->setNumberDuration(score->getNumber() + 400, 20);
    // getNumber() already returns 400 here although 0 is still on display, so the new target is
    // 500. Adding to the shown value instead would lose the first 400 points.
    score->setNumberDuration(score->getNumber() + 100, 20);
    EXPECT_EQ(score->getNumber(), 500);
    // The second call replaces the first count with one of its own 20 frames, so 20 steps are
    // enough to reach the sum.
    stepFrames(20);
    EXPECT_EQ(score->getShownValue(), 500);
}

TEST_F(FunnyNumberTest, ValueSetOutrightEndsARunningCount) {
    FunnyNumber* number = addNumber();
    number->setNumber(0);
    number->setNumberDuration(1000, 10);
    // After two frames of 100 each the display reads 200 and eight frames remain. Had the count
    // survived setNumber(42), the ten frames stepped below would carry it on to 1000.
    stepFrames(2);
    number->setNumber(42);
    stepFrames(10);
    EXPECT_EQ(number->getShownValue(), 42);
    EXPECT_EQ(number->getNumber(), 42);
}

TEST_F(FunnyNumberTest, ClearAllRemovesTheGlyphsAndTheSameValueCanBeShownAgain) {
    FunnyNumber* number = addNumber();
    number->setNumber(57);
    number->clearAll();
    EXPECT_EQ(number->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(number->getContentSize().width, 0);
    // clearAll() has to forget the shown value along with the glyphs. If 57 were still remembered,
    // setting it again could pass for no change and leave the display empty.
    number->setNumber(57);
    EXPECT_EQ(shownText(number), "57");
}

// The opacity is set on the number alone, and the digit sprites have to take it over, so a whole
// counter can be faded in one call.
TEST_F(FunnyNumberTest, OpacityCascadesToTheGlyphs) {
    FunnyNumber* number = addNumber();
    number->setNumber(12);
    number->setOpacity(100);
    for (const engine::Sprite* glyph : number->getGlyphs())
        EXPECT_EQ(glyph->getDisplayedOpacity(), 100);
}

TEST_F(FunnyNumberTest, MissingGlyphFramesAreLoggedAndTheNumberStillStands) {
    // With the cache emptied no digit finds its frame. Such glyphs are left out, but the value is
    // stored all the same.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    FunnyNumber* number = addNumber(NumberType::Green);
    number->setNumber(12);
    EXPECT_TRUE(number->getGlyphs().empty());
    EXPECT_EQ(number->getNumber(), 12);
    // One line for each of the two digits, the units digit first, which is why the 2 of 12 is
    // reported before the 1.
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_EQ(logLines[0], "Invalid spriteFrameName: green2.png");
}

}  // namespace
}  // namespace targets_testing
