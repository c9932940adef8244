// The bubble in the pink cat's paws breathes with the cat: each "Small" starts a 0.75 s grow
// and each "Big" a 0.75 s shrink, so the events must alternate and leave each other room.
#include <gtest/gtest.h>

#include <vector>

#include "AnimationTreeFixture.h"
#include "engine/armature/Armature.h"

namespace engine::testing {
namespace {

constexpr int kBreathFrames = 45;  // 0.75 s at 60 frames a second

class CatPinkBreathTest : public AnimationTreeFixture {};

TEST_F(CatPinkBreathTest, IdleAlternatesSmallAndBigWithRoomForEachScale) {
    ASSERT_NE(loadArmature("cat_pink"), nullptr);
    Armature* cat = Armature::create("cat_pink");
    scene->addChild(cat);
    struct Heard {
        int frame;
        std::string name;
    };
    std::vector<Heard> heard;
    int frame = 0;
    cat->getAnimation()->setFrameEventCallback([&](const std::string& event) {
        heard.push_back({frame, event});
    });
    cat->getAnimation()->playWithIndex(0);
    for (frame = 1; frame <= 600; ++frame)
        director->step(kFrame);

    ASSERT_GE(heard.size(), 6u);
    EXPECT_EQ(heard.front().name, "Small");
    EXPECT_LE(heard.front().frame, 1);  // the first grow starts with the idle
    for (std::size_t i = 1; i < heard.size(); ++i) {
        EXPECT_NE(heard[i].name, heard[i - 1].name) << "event " << i;
        EXPECT_GE(heard[i].frame - heard[i - 1].frame, kBreathFrames) << "event " << i;
    }
}

TEST_F(CatPinkBreathTest, ThrowAndReturnToIdleKeepTheBreathGoing) {
    ASSERT_NE(loadArmature("cat_pink"), nullptr);
    Armature* cat = Armature::create("cat_pink");
    scene->addChild(cat);
    std::vector<std::string> heard;
    cat->getAnimation()->setFrameEventCallback([&](const std::string& event) { heard.push_back(event); });
    cat->getAnimation()->playWithIndex(1);
    stepFrames(19);  // 0.3125 s, then the game plays the idle again
    EXPECT_FALSE(cat->getAnimation()->isPlaying());
    cat->getAnimation()->playWithIndex(0);
    stepFrames(1);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "Small");
}

}  // namespace
}  // namespace engine::testing
