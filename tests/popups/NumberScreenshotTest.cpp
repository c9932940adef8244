// Numbers drawn with the built tree's glyphs, in each colour and at each digit spacing the
// game uses, into one PNG beside the test. A number must read as one word: its digits'
// outlines join, so no column across it shows the background between two digits.
#include <algorithm>
#include <vector>

#include "ScreenshotFixture.h"
#include "utility/FunnyNumber.h"

namespace popups::testing {
namespace {

struct NumberCase {
    NumberType type;
    bool separators;
    float spacing;  // 0 for most numbers; −3 the peas balance, −5 the timer and bucket points
};

constexpr NumberCase kCases[] = {
    {NumberType::White, false, 0},  {NumberType::White, true, -5}, {NumberType::Yellow, false, 0},
    {NumberType::Yellow, true, -3}, {NumberType::Green, false, 0}, {NumberType::Green, true, -5},
};
// Round and straight digits side by side, the narrow one, and separators between groups.
constexpr int kValues[] = {40, 1111, 9080, 1234567};

class NumberScreenshotTest : public ScreenshotFixture {};

TEST_F(NumberScreenshotTest, EveryNumbersDigitsJoinWithNoGapBetweenThem) {
    struct Shown {
        const FunnyNumber* number;
        NumberCase how;
    };
    std::vector<Shown> shown;
    float y = kHeight - 80;
    for (const NumberCase& how : kCases) {
        float x = 24;
        for (const int value : kValues) {
            FunnyNumber* number = FunnyNumber::create(how.type, how.separators, how.spacing, 0);
            ASSERT_NE(number, nullptr);
            number->setNumber(value);
            number->setAnchorPoint({0, 0.5f});
            number->setPosition({x, y});
            scene->addChild(number);
            shown.push_back({number, how});
            x += number->getContentSize().width + 40;
        }
        y -= 110;
    }
    auto picture = shoot("numbers");
    ASSERT_TRUE(picture);

    const Rgb background{kBackground.r, kBackground.g, kBackground.b};
    for (const auto& [number, how] : shown) {
        const engine::Rect box = number->getBoundingBox();
        ASSERT_GT(box.size.width, 0);
        // Which columns across the number (and a little beyond, where outlines overhang) hold
        // any of its ink; between the first and the last, every one must.
        std::vector<bool> inked;
        const float left = box.getMinX() - 10;
        for (float x = left; x < box.getMaxX() + 10; x += 1) {
            bool ink = false;
            for (float row = box.getMinY(); row <= box.getMaxY() && !ink; row += 1)
                ink = !near(picture->at({x, row}), background, 12);
            inked.push_back(ink);
        }
        const auto first = std::find(inked.begin(), inked.end(), true);
        const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
        ASSERT_LT(first, last) << number->getNumber() << " is not drawn";
        const auto gap = std::find(first, last, false);
        EXPECT_EQ(gap, last) << number->getNumber() << " (type " << static_cast<int>(how.type) << ", spacing "
                             << how.spacing << ") shows the background between its digits "
                             << left + static_cast<float>(gap - inked.begin()) - box.getMinX()
                             << " units from its left edge";
    }
}

}  // namespace
}  // namespace popups::testing
