/*
 * Checks that a layout description survives being written and loaded, both as a node tree and as a
 * timeline that animates it. popupDesc() is the shared input; the fixtures write it to a file, and
 * CSLoader builds nodes and timeline from it in separate calls. The timeline is then run on the
 * root node and driven by stepFrames(), one 60 Hz frame at a time. Node names join the two halves,
 * as tracks refer to their nodes by name, so renaming a node in the description means changing its
 * tracks and the lookups in the tests.
 */
#include "engine/ui/CSLoader.h"

#include <gmock/gmock.h>

#include "AssetFixture.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "tools/formats/LayoutWriter.h"

namespace engine::testing {
namespace {

using formats::LayoutNodeType;
using formats::TimelineProperty;

/// A popup: a frame with a button inside a panel, a picture, and a scroll view whose
/// inner panel holds a map button. Its timeline scales the button 0 → 1 over "show"
/// (frames 0 … 30) and blinks it in "idle" (30 … 60).
formats::LayoutDesc popupDesc() {
    formats::LayoutDesc layout{.width = 600, .height = 400};
    layout.root = {.name = "root"};
    // The values differ from one another so that a mixed-up field shows. The vertical scale and
    // the anchor are left out on purpose for the round trip, which checks their defaults.
    formats::LayoutNodeDesc button{.type = LayoutNodeType::Sprite,
                                   .name = "btn_play",
                                   .frame = "btn.png",
                                   .x = 300,
                                   .y = 120,
                                   .scaleX = 2,
                                   .rotation = 15,
                                   .opacity = 200,
                                   .z = 3,
                                   .tag = 5};
    layout.root.children = {
        {.type = LayoutNodeType::Panel,
         .name = "pop_frame",
         .width = 500,
         .height = 300,
         .color = std::array<int, 3>{10, 20, 30},
         .children = {button}},
        {.type = LayoutNodeType::Sprite,
         .name = "cover",
         .picture = "map/cover.png",
         .x = 10,
         .visible = false},
        {.type = LayoutNodeType::ScrollView,
         .name = "mapscroll",
         .width = 300,
         .height = 200,
         .innerWidth = 300,
         .innerHeight = 1000,
         .children = {{.type = LayoutNodeType::Panel,
                       .name = "Panel_1",
                       .width = 300,
                       .height = 1000,
                       .children = {{.type = LayoutNodeType::Sprite,
                                     .name = "mapbtn001",
                                     .frame = "btn.png",
                                     .y = 50}}}}},
    };
    // Both ranges lie on one time axis and share frame 30, the end of "show" and the start of
    // "idle".
    layout.animations = {{"show", 0, 30}, {"idle", 30, 60}};
    // Scale is interpolated between its keys, while visibility holds the last key reached: the
    // button is hidden from frame 45 until the key at 60.
    layout.tracks = {
        {.node = "btn_play",
         .property = TimelineProperty::Scale,
         .keys = {{.frame = 0, .value = 0}, {.frame = 30, .value = 1}}},
        {.node = "btn_play",
         .property = TimelineProperty::Visible,
         .keys = {{.frame = 30, .visible = true},
                  {.frame = 45, .visible = false},
                  {.frame = 60, .visible = true}}},
        {.node = "cover",
         .property = TimelineProperty::Frame,
         .keys = {{.frame = 0, .frameName = "btn.png"}}},
    };
    return layout;
}

// Supplies what the popup refers to: a registered frame for the buttons and a picture file for the
// cover. Both must be there before the layout is loaded, or the load would log lines and the round
// trip expects none.
class LayoutTest : public AssetFixture {
protected:
    void SetUp() override {
        AssetFixture::SetUp();
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::create(Texture2D::create(8, 4, std::vector<std::uint8_t>(8 * 4 * 4)),
                                Rect(0, 0, 8, 4)),
            "btn.png");
        writePicture("map/cover.png", 32, 48);
        writeAsset("csb/popup.csb", formats::writeLayout(popupDesc()));
    }
};

TEST_F(LayoutTest, RoundTripBuildsTheTreeWithTypesAndProperties) {
    Node* root = CSLoader::createNode("csb/popup.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), Size(600, 400));

    // The cast checks the type built for the node along with its name; a node of the wrong class
    // gives null just as a missing one does.
    auto* panel = dynamic_cast<Panel*>(root->findDescendantByName("pop_frame"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), Size(500, 300));
    EXPECT_EQ(panel->getBackgroundColor(), (Color3B{10, 20, 30}));

    auto* button = dynamic_cast<Sprite*>(root->findDescendantByName("btn_play"));
    ASSERT_NE(button, nullptr);
    // The lookup searches the whole tree, so the parent is checked separately to prove the nesting
    // was kept.
    EXPECT_EQ(button->getParent(), panel);
    EXPECT_EQ(button->getSpriteFrame(), SpriteFrameCache::getInstance()->getSpriteFrameByName("btn.png"));
    EXPECT_EQ(button->getPosition(), Vec2(300, 120));
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));  // a sprite's own default
    EXPECT_EQ(button->getScaleX(), 2);
    // Only the horizontal scale was given, so the vertical one must stay at 1.
    EXPECT_EQ(button->getScaleY(), 1);
    EXPECT_EQ(button->getRotation(), 15);
    EXPECT_EQ(button->getOpacity(), 200);
    EXPECT_EQ(button->getLocalZOrder(), 3);
    EXPECT_EQ(button->getTag(), 5);

    auto* cover = dynamic_cast<Sprite*>(root->findDescendantByName("cover"));
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->isVisible());
    EXPECT_EQ(cover->getContentSize(), Size(32, 48));

    auto* scroll = dynamic_cast<ScrollView*>(root->findDescendantByName("mapscroll"));
    ASSERT_NE(scroll, nullptr);
    // The scrolled area, 1000 high, is separate from the 200-high view.
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(300, 1000));
    Node* inner = root->findDescendantByName("Panel_1");
    ASSERT_NE(inner, nullptr);
    // Children listed under a scroll view end up in its inner container, not directly under the
    // scroll view, so they move with the scrolled content.
    EXPECT_EQ(inner->getParent(), scroll->getInnerContainer());
    EXPECT_NE(root->findDescendantByName("mapbtn001"), nullptr);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(LayoutTest, MissingFrameLeavesAnEmptySpriteAndLogsItsName) {
    auto desc = popupDesc();
    // Reaches "btn_play" by position: first child of the root, then first child of "pop_frame".
    // Reordering popupDesc() would change the wrong node.
    desc.root.children[0].children[0].frame = "gone.png";
    Node* root = CSLoader::createNodeFromData("csb/x.csb", formats::writeLayout(desc));
    ASSERT_NE(root, nullptr);
    auto* button = dynamic_cast<Sprite*>(root->findDescendantByName("btn_play"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getSpriteFrame(), nullptr);
    // The load carries on past the missing frame, and comparing the whole list proves that this is
    // the only line logged.
    EXPECT_EQ(logLines, std::vector<std::string>{"Invalid spriteFrameName: gone.png"});
}

// Puts the popup into the running scene with its timeline as an action on the root, so that
// stepFrames() advances it. Nothing plays until a test starts a range.
class TimelineTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        root = CSLoader::createNode("csb/popup.csb");
        timeline = CSLoader::createTimeline("csb/popup.csb");
        ASSERT_TRUE(root && timeline);
        scene->addChild(root);
        root->runAction(timeline);
        button = root->findDescendantByName("btn_play");
    }

    // Hides the asset folder path of the same name in AssetFixture. Inside this class `root` is
    // the node, while the inherited methods still use the path.
    Node* root = nullptr;
    ActionTimeline* timeline = nullptr;
    Node* button = nullptr;
};

TEST_F(TimelineTest, PlayOnceRunsTheNamedRangeAndHoldsItsEnd) {
    int lastFrames = 0;
    timeline->setLastFrameCallFunc([&] { ++lastFrames; });
    timeline->play("show", false);
    // Starting a range applies its first frame at once, before any step.
    EXPECT_EQ(button->getScale(), 0);
    stepFrames(15);
    // Frame 15 of 30 on a track from 0 to 1 gives 15 / 30 = 0.5.
    EXPECT_NEAR(button->getScale(), 0.5f, 1e-4);
    stepFrames(15);
    EXPECT_NEAR(button->getScale(), 1, 1e-6);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(lastFrames, 1);
    // Steps well past the end to show that a finished range neither moves on nor calls back again.
    stepFrames(30);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    // The picture-less sprite took the frame its track names.
    EXPECT_NE(dynamic_cast<Sprite*>(root->findDescendantByName("cover"))->getSpriteFrame(), nullptr);
}

TEST_F(TimelineTest, LoopingAnimationRepeatsAndSwitchesVisibility) {
    int lastFrames = 0;
    timeline->setLastFrameCallFunc([&] { ++lastFrames; });
    timeline->play("idle", true);
    // 30 + 10 = frame 40, before the key at 45 that hides the button.
    stepFrames(10);
    EXPECT_TRUE(button->isVisible());
    stepFrames(10);  // frame 50
    EXPECT_FALSE(button->isVisible());
    // 50 + 20 = 70 runs 10 past the end, and the excess is kept: 30 + 10 = 40. The wrap counts as
    // one last-frame call.
    stepFrames(20);  // past 60: back to 40
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(lastFrames, 1);
    // 60 frames are two more turns of the 30-frame range, which brings the calls from 1 to 3.
    stepFrames(60);
    EXPECT_EQ(lastFrames, 3);
    EXPECT_GE(timeline->getCurrentFrame(), 30);
    EXPECT_LT(timeline->getCurrentFrame(), 60);
}

TEST_F(TimelineTest, FrameRangeLoopsAndPauseShowsOneFrame) {
    timeline->gotoFrameAndPlay(0, 20, true);
    stepFrames(30);  // 30 frames into a 20-frame loop: frame 10
    EXPECT_NEAR(timeline->getCurrentFrame(), 10, 1e-3);
    // The loop shortens the range played, not the track: scale still runs over frames 0 to 30, so
    // frame 10 gives a third, not a half.
    EXPECT_NEAR(button->getScale(), 10.0f / 30, 1e-3);
    // Jumps to frame 15 and shows it; the ten steps after it must leave the scale at 15 / 30.
    timeline->gotoFrameAndPause(15);
    stepFrames(10);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_NEAR(button->getScale(), 0.5f, 1e-6);
}

TEST_F(TimelineTest, NodesShowWholeFramesOfTheLayoutsOwnRate) {
    // The same popup made at 30 frames a second: each of its frames lasts two 60 Hz frames.
    auto desc = popupDesc();
    desc.frameRate = 30;
    const std::string text = formats::writeLayout(desc);
    Node* slow = CSLoader::createNodeFromData("csb/slow.csb", text);
    ActionTimeline* slowTimeline = CSLoader::createTimelineFromData("csb/slow.csb", text);
    ASSERT_TRUE(slow && slowTimeline);
    scene->addChild(slow);
    slow->runAction(slowTimeline);
    // Searched from `slow`, since the scene now holds two buttons of this name.
    Node* slowButton = slow->findDescendantByName("btn_play");
    slowTimeline->play("show", false);
    std::vector<float> scales;
    for (int frame = 0; frame < 6; ++frame) {
        stepFrames(1);
        scales.push_back(slowButton->getScale());
    }
    // One layout frame's share of the scale, 1/30. The six steps reach layout frames 0.5, 1, 1.5,
    // 2, 2.5 and 3, and the fraction is dropped, giving 0, 1, 1, 2, 2 and 3 shares.
    const float third = 1.0f / 30;
    EXPECT_THAT(scales, ::testing::Pointwise(::testing::FloatNear(1e-5f),
                                             {0.0f, third, third, 2 * third, 2 * third, 3 * third}));
    // Half a frame of a 60-frame layout holds the frame reached.
    timeline->play("show", false);
    stepFrames(1, kFrame / 2);
    EXPECT_EQ(button->getScale(), 0);
    // The second half step completes frame 1, so the halves must add up even though the first
    // changed nothing visible.
    stepFrames(1, kFrame / 2);
    EXPECT_NEAR(button->getScale(), 1.0f / 30, 1e-5f);
}

TEST_F(TimelineTest, UnknownAnimationLogsAndLeavesTheTimelineIdle) {
    timeline->play("nosuch", false);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(linesMentioning("nosuch"), 1u);
}

}  // namespace
}  // namespace engine::testing
