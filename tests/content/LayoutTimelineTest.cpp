// What the layouts' timelines and placements promise the screens: loops without a seam,
// openings that end at rest, a wheel that stops on the segment the game chose, stars that
// land by count, and level buttons the map can show.
#include <cmath>
#include <cstdio>
#include <map>

#include "LayoutFixture.h"
#include "engine/ui/ScrollView.h"

namespace {

using content::LayoutFixture;

// The values that must agree for a node to look the same at two moments. collectPoses() stores the
// rotation as 0 up to 360 degrees.
struct Pose {
    float x, y, scaleX, scaleY, rotation;
    int opacity;
};

/// The pose of every named node under `root`, by name.
void collectPoses(engine::Node* node, std::map<std::string, Pose>& poses) {
    // A node without a name is not recorded, but its children are still visited below.
    if (!node->getName().empty()) {
        // fmod keeps the sign, so one call is not enough: -90 becomes 270 by adding 360, while 30
        // becomes 390 and the second fmod brings it back to 30. Full turns such as 720 become 0.
        const float turn = std::fmod(std::fmod(node->getRotation(), 360.0f) + 360.0f, 360.0f);
        // Nodes that share a name share one entry, and the one visited last stays. The visiting
        // order is the same for two snapshots of an unchanged tree, so they still compare the same
        // node.
        poses[node->getName()] = {
            node->getPosition().x, node->getPosition().y, node->getScaleX(), node->getScaleY(), turn,
            node->getOpacity()};
    }
    for (engine::Node* child : node->getChildren()) {
        collectPoses(child, poses);
    }
}

/// Plays a named animation (or the range start … end when `name` is empty) to its end.
void playToEnd(engine::ActionTimeline* timeline, const std::string& name, int start = 0, int end = 0) {
    // start and end count only when the name is empty; a named animation brings its own range.
    if (name.empty()) {
        timeline->gotoFrameAndPlay(start, end, false);
    } else {
        timeline->play(name, false);
    }
    // One step far longer than the animations carries them to their end. Both calls above pass
    // false for looping, otherwise the time left over would start them again.
    timeline->step(100.0);
}

// A row either names an animation, and its start and end are then ignored, or has an empty name
// and gives the frame range.
struct Loop {
    const char* file;
    const char* animation;  ///< or a frame range when empty
    int start, end;
};

// Takes the pose of each named node at the first and at the last frame of a single, unlooped pass
// and expects them to agree. Any difference would be seen as a jump each time the game's loop
// wraps round.
TEST_F(LayoutFixture, LoopingAnimationsEndWhereTheyStart) {
    const Loop loops[] = {
        {"csb/MainScene.csb", "", 0, 45},
        {"csb/spinlayer.csb", "noticespin", 0, 0},
        {"csb/spinlayer.csb", "spin", 0, 0},
        {"csb/shoplayer.csb", "animation0", 0, 0},
    };
    for (const Loop& loop : loops) {
        engine::ActionTimeline* timeline = nullptr;
        engine::Node* root = load(loop.file, &timeline);
        ASSERT_TRUE(root && timeline) << loop.file;
        std::map<std::string, Pose> first, last;
        if (*loop.animation) {
            timeline->play(loop.animation, false);
        } else {
            timeline->gotoFrameAndPlay(loop.start, loop.end, false);
        }
        // Taken after playback is started but before any time passes, so it holds the pose the
        // loop begins with and not the one the file was loaded in.
        collectPoses(root, first);
        timeline->step(100.0);
        collectPoses(root, last);
        for (const auto& [name, a] : first) {
            const Pose& b = last[name];
            // Two angles can be close across the 0 mark: 359.995 and 0.001 differ by 359.994 here,
            // and the smaller of that and 360 minus it is 0.006, inside the 0.01 limit.
            const float turn = std::fabs(a.rotation - b.rotation);
            EXPECT_TRUE(std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f &&
                        std::fabs(a.scaleX - b.scaleX) < 1e-4f && std::fabs(a.scaleY - b.scaleY) < 1e-4f &&
                        std::min(turn, 360 - turn) < 0.01f && a.opacity == b.opacity)
                << loop.file << " " << loop.animation << ": " << name << " jumps when the loop starts again";
        }
    }
}

// `end` is used only when the animation name is empty, so the named rows leave it at 0.
struct Opening {
    const char* file;
    const char* animation;  ///< or frames 0 … end when empty
    int end;
    const char* animated;  ///< the node the opening scales
    const char* button;    ///< a button inside it
};

// Disturbs the scale of the node that the opening animates, plays the opening to its end, and
// expects a button inside to be back where it was when the layout was loaded.
TEST_F(LayoutFixture, PopupOpeningsLeaveTheirFrameAtRest) {
    // The popups test touches against their buttons' boxes, which hold only at full size.
    const Opening openings[] = {
        {"csb/quit.csb", "", 32, "pop_frame_1", "btn_close_5"},
        {"csb/successlayer.csb", "animation0", 0, "pop_frame", "btn_next"},
        {"csb/failurelayer.csb", "show", 0, "pop_frame", "btn_retry"},
        {"csb/pauselayer.csb", "animation0", 0, "pause_panel", "btn_resume"},
    };
    for (const Opening& opening : openings) {
        engine::ActionTimeline* timeline = nullptr;
        engine::Node* root = load(opening.file, &timeline);
        ASSERT_TRUE(root && timeline) << opening.file;
        engine::Node* animated = root->findDescendantByName(opening.animated);
        engine::Node* node = root->findDescendantByName(opening.button);
        ASSERT_TRUE(animated && node) << opening.file;
        // World space takes in the scale of the nodes above the button. One that sits 100 units
        // from the popup's anchor would be only 50 away at half scale, so an opening that does not
        // bring the scale back to its loaded value shows up as a shift.
        const engine::Vec2 rest = node->convertToWorldSpaceAR({0, 0});
        animated->setScale(0.5f);                                // disturbed…
        playToEnd(timeline, opening.animation, 0, opening.end);  // …and the opening restores it
        const engine::Vec2 shown = node->convertToWorldSpaceAR({0, 0});
        EXPECT_NEAR(shown.x, rest.x, 0.01f) << opening.file;
        EXPECT_NEAR(shown.y, rest.y, 0.01f) << opening.file;
    }
}

// Plays each of the eight stops and checks where all eight prizes end up, so a stop passes only if
// its own prize is at the top and no other is.
TEST_F(LayoutFixture, EachStopOfTheWheelPutsItsSegmentUnderThePointer) {
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* root = load("csb/spinlayer.csb", &timeline);
    ASSERT_TRUE(root && timeline);
    engine::Node* wheel = root->findDescendantByName("spin_frame_bg");
    engine::Node* pointer = root->findDescendantByName("spin_reward_pointer");
    ASSERT_TRUE(wheel && pointer);
    // Measured once, before the wheel turns. That serves for every stop as long as the wheel turns
    // about its own anchor, which then stays in place.
    const engine::Vec2 hub = wheel->convertToWorldSpaceAR({0, 0});
    const engine::Vec2 tip = pointer->convertToWorldSpaceAR({0, 0});
    // The pointer has to be straight above the hub, because the loop below takes "under the
    // pointer" to mean directly above the hub.
    EXPECT_NEAR(tip.x, hub.x, 0.5f);
    EXPECT_GT(tip.y, hub.y);
    for (int segment = 1; segment <= 8; ++segment) {
        playToEnd(timeline, "spinend" + std::to_string(segment));
        for (int other = 1; other <= 8; ++other) {
            engine::Node* prize = wheel->getChildByName("spin_reward_" + std::to_string(other));
            ASSERT_TRUE(prize);
            const engine::Vec2 at = prize->convertToWorldSpaceAR({0, 0}) - hub;
            // The height matters as much as the sideways distance: a prize at the very bottom also
            // has an x near 0, but its y is negative.
            const bool upright = std::fabs(at.x) < 1.0f && at.y > 0;
            EXPECT_EQ(upright, other == segment) << "spinend" << segment << " leaves segment " << other
                                                 << " at (" << at.x << ", " << at.y << ")";
        }
    }
}

// The stars start hidden, and the animation for a count must show that many and no more. With two
// earned, stars 1 and 2 end at opacity 255 and star 3 stays at 0.
TEST_F(LayoutFixture, SuccessStarsLandOnePerStarEarned) {
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* root = load("csb/successlayer.csb", &timeline);
    ASSERT_TRUE(root && timeline);
    engine::Node* stars[3];
    for (int i = 0; i < 3; ++i) {
        stars[i] = root->findDescendantByName("success_star" + std::to_string(i + 1));
        ASSERT_TRUE(stars[i]);
    }
    playToEnd(timeline, "animation0");
    for (engine::Node* star : stars) {
        EXPECT_EQ(star->getOpacity(), 0) << star->getName() << " shows before the stars are given";
    }
    // The animations run one after another on the same tree without a reset, so each is judged
    // from the state the one before it left.
    for (int earned = 1; earned <= 3; ++earned) {
        playToEnd(timeline, "star" + std::to_string(earned));
        for (int i = 0; i < 3; ++i) {
            const bool shown = i < earned;
            EXPECT_EQ(stars[i]->getOpacity(), shown ? 255 : 0) << "star" << earned << ", star " << i + 1;
            // Size matters only for a star that shows; a hidden one may rest at any scale.
            if (shown) {
                EXPECT_FLOAT_EQ(stars[i]->getScaleX(), 1.0f) << "star" << earned << ", star " << i + 1;
            }
        }
    }
}

// Scrolls to each of the 60 levels with the map's own formula, then tests the whole box of the
// button, not just its centre, against the bars and the sides of a narrow screen.
TEST_F(LayoutFixture, TheMapCanShowEveryLevelButtonClearOfItsBars) {
    engine::Node* root = load("csb/maplayer.csb");
    ASSERT_TRUE(root);
    auto* scroll = dynamic_cast<engine::ScrollView*>(root->findDescendantByName("mapscroll"));
    engine::Node* panel = root->findDescendantByName("Panel_1");
    ASSERT_TRUE(scroll && panel);
    // The map bar's buttons reach 236 units up; the lives bar hangs 96 down from the top; a
    // 9:16 screen shows the middle 720 of the 800 units.
    constexpr float kBottomClear = 236, kTopClear = 1280 - 96, kNarrowLeft = 40, kNarrowRight = 760;
    // Lies below zero so that the first level passes at any height from 0 up. After that each
    // button must be strictly higher than the one before.
    float previousY = -1;
    for (int level = 1; level <= 60; ++level) {
        char name[16];
        std::snprintf(name, sizeof name, "mapbtn%03d", level);
        engine::Node* button = panel->getChildByName(name);
        ASSERT_TRUE(button) << name;
        const float y = button->getPosition().y;
        EXPECT_GT(y, previousY) << name << " is not above the level before it";
        previousY = y;
        // The map scrolls to a level like this.
        const float travel = scroll->getInnerContainerSize().height - scroll->getContentSize().height;
        // Aims to put the button at mid-height, 640 being half of 1280. A level at y 640 gives 100
        // percent, the bottom; one at 640 plus half the travel gives 50; one at 640 plus the
        // travel gives 0, the top. Levels beyond either end are clamped and sit off centre. The
        // content must be taller than the view, or the travel would be zero.
        const float percent = std::clamp((1 - (y - 640) / travel) * 100, 0.0f, 100.0f);
        scroll->jumpToPercentVertical(percent);
        const engine::Rect box = button->getBoundingBox();
        // The box is in the panel's coordinates, and the panel moves with the scrolling, so the
        // corners are converted only after the jump.
        const engine::Vec2 low = panel->convertToWorldSpace({box.origin.x, box.origin.y});
        const engine::Vec2 high =
            panel->convertToWorldSpace({box.origin.x + box.size.width, box.origin.y + box.size.height});
        EXPECT_TRUE(low.y >= kBottomClear && high.y <= kTopClear) << name << " is hidden behind a bar";
        EXPECT_TRUE(low.x >= kNarrowLeft && high.x <= kNarrowRight) << name << " leaves a 9:16 screen";
    }
}

}  // namespace
