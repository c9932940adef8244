// The skill button: its two pictures, and the charge shown one change behind.
#include "GameFixture.h"
#include "engine/core/ProgressTimer.h"
#include "utility/SkillButton.h"

namespace game::testing {
namespace {

using SkillButtonTest = GameFixture;

// Gives null both when no child has this name and when the child is of another type, because
// dynamic_cast passes a null through.
engine::ProgressTimer* barOf(const SkillButton* button) {
    return dynamic_cast<engine::ProgressTimer*>(button->getChildByName("progressBar"));
}

TEST_F(SkillButtonTest, HoldsTheGreyPictureUnderAnEmptyRadialTimerOfTheCatsButton) {
    SkillButton* button = SkillButton::create(1);
    ASSERT_NE(button, nullptr);
    engine::ProgressTimer* bar = barOf(button);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getLocalZOrder(), 5);
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::Radial);
    EXPECT_EQ(bar->getPercentage(), 0);
    auto* cache = engine::SpriteFrameCache::getInstance();
    EXPECT_EQ(bar->getSprite()->getSpriteFrame(), cache->getSpriteFrameByName("btn_cat_skill1.png"));
    // The grey picture is recognised by its frame among all the children; the cast skips those
    // that are not sprites.
    bool hasGrey = false;
    for (engine::Node* child : button->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        hasGrey = hasGrey ||
                  (sprite && sprite->getSpriteFrame() == cache->getSpriteFrameByName("btn_cat_skill1g.png"));
    }
    EXPECT_TRUE(hasGrey);
    // The bar is centred on the button, so the scene's hit box lies over the picture.
    EXPECT_EQ(button->getContentSize(), (engine::Size{79, 77}));
    // The box starts at 0,0 and matches the button's full size, so the bar neither sticks out nor
    // leaves an edge uncovered.
    EXPECT_EQ(bar->getBoundingBox(), (engine::Rect{0, 0, 79, 77}));
}

TEST_F(SkillButtonTest, TheTimerShowsTheChargeOneChangeBehind) {
    SkillButton* button = SkillButton::create(1);
    // The new charge is kept at once, but the timer only moves on the next call, by the step this
    // call prepared.
    button->setPercentageDuration(40, 1);
    EXPECT_EQ(button->getPercentage(), 40);
    EXPECT_EQ(barOf(button)->getPercentage(), 0);
    button->setPercentageDuration(55, 1);
    EXPECT_EQ(button->getPercentage(), 55);
    EXPECT_EQ(barOf(button)->getPercentage(), 40);
    // Repeating the same charge is enough to bring the timer level, and it leaves a step of 0
    // behind.
    button->setPercentageDuration(55, 1);
    EXPECT_EQ(barOf(button)->getPercentage(), 55);

    // Falling charges lag the same way; over several steps each change moves one step.
    button->setPercentageDuration(15, 4);
    // The step left from the repeated 55 was 0, so the timer stays put while this call prepares
    // (15 - 55) / 4 = -10.
    EXPECT_EQ(barOf(button)->getPercentage(), 55);
    button->setPercentageDuration(15, 4);
    // One step of -10 takes 55 to 45, although the charge itself has been 15 since the first of
    // the two calls.
    EXPECT_EQ(barOf(button)->getPercentage(), 45);
    EXPECT_EQ(button->getPercentage(), 15);
}

TEST_F(SkillButtonTest, ChargesAreKeptWithinAFullButtonAndSetOutrightAtOnce) {
    SkillButton* button = SkillButton::create(1);
    button->setPercentageDuration(130, 1);
    EXPECT_EQ(button->getPercentage(), 100);
    button->setPercentageDuration(-5, 1);
    EXPECT_EQ(button->getPercentage(), 0);
    // The timer has just made the earlier move to the capped 100; the fall to 0 is still waiting.
    EXPECT_EQ(barOf(button)->getPercentage(), 100);

    button->setPercentageDuration(70, 0);  // no steps: ignored
    EXPECT_EQ(button->getPercentage(), 0);

    // Setting the charge outright moves the timer too and drops the waiting step.
    button->setPercentage(0);
    EXPECT_EQ(barOf(button)->getPercentage(), 0);
    button->setPercentageDuration(30, 1);
    EXPECT_EQ(barOf(button)->getPercentage(), 0) << "a reset leaves no step to catch up";
}

TEST_F(SkillButtonTest, AButtonWithoutItsPicturesStillHasItsBar) {
    SkillButton* button = SkillButton::create(9);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(barOf(button), nullptr);
    // The shared beginning of the names matches one log line for each of the two pictures.
    EXPECT_EQ(linesMentioning("btn_cat_skill9"), 2u);
}

}  // namespace
}  // namespace game::testing
