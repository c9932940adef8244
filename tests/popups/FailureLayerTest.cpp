// The failure popup: what it shows and sends on opening, and its three ways back to the map.
#include "PopupFixture.h"
#include "engine/armature/Armature.h"
#include "engine/core/Sprite.h"
#include "engine/ui/ActionTimeline.h"
#include "layers/FailureLayer.h"
#include "targets/TaskManager.h"
#include "utility/FunnyNumber.h"

namespace popups::testing {
namespace {

// Reads the popup back through four channels: its node tree, the recording platform peer, the
// stored settings and the audio log. Each test opens the popup with open(), which hangs it on the
// fixture's scene. The tests on leaving clear the audio log first, so that what they find there
// comes from leaving and not from opening. The scene changes only at the end of a step, so a frame
// is stepped before the running scene is asked whether it is the map.
class FailureLayerTest : public PopupFixture {
protected:
    // A failed expectation does not stop a test, so a popup that could not be created is reported
    // here, kept off the scene and still returned as null.
    FailureLayer* open(int chapter) {
        FailureLayer* popup = FailureLayer::create(chapter);
        EXPECT_NE(popup, nullptr);
        if (popup)
            scene->addChild(popup, 200);
        return popup;
    }
};

TEST_F(FailureLayerTest, OpeningShowsTheCryingCatAndSendsItsUserActionsInOrder) {
    // Stored before opening, so that the last check would notice the popup changing the value in
    // either direction.
    store.setIntegerForKey("current_claws", 3);
    FailureLayer* popup = open(7);
    engine::Armature* cat = nullptr;
    // The armature is found by its type, since the test knows no name for it; with several among
    // the frame's children, the last would be taken.
    for (engine::Node* child : popup->getPopFrame()->getChildren()) {
        if (auto* armature = dynamic_cast<engine::Armature*>(child))
            cat = armature;
    }
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->getLocalZOrder(), 10);
    // Both positions are in the frame's space: the layout puts frame_cat_bg at (320, 520), so the
    // cat belongs at (320, 480).
    EXPECT_EQ(cat->getPosition(), nodeOf(popup, "frame_cat_bg")->getPosition() + engine::Vec2(0, -40));
    EXPECT_EQ(cat->getAnimation()->getCurrentMovementID(), "lost");
    // Its ribbon, below it, carries a word of comfort over it.
    const engine::SpriteFrame* comfort =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("font_try_again.png");
    // Checked before the search, because a null frame here would match any sprite that has no
    // frame.
    ASSERT_NE(comfort, nullptr);
    const engine::Sprite* caption = nullptr;
    for (engine::Node* child : popup->getPopFrame()->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
            sprite && sprite->getSpriteFrame() == comfort)
            caption = sprite;
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_FLOAT_EQ(caption->getPositionX(), cat->getPositionX());
    EXPECT_LT(caption->getPositionY(), cat->getPositionY());
    EXPECT_GT(caption->getLocalZOrder(), cat->getLocalZOrder());

    ASSERT_NE(popup->getLayout().getTimeline(), nullptr);
    EXPECT_TRUE(popup->getLayout().getTimeline()->isPlaying());
    EXPECT_EQ(audio.getPlayedEffects(), std::vector<std::string>{"audio/cry.ogg"});
    // The whole list is compared, so an extra, missing or reordered request fails. The chapter
    // given to open() comes back as the text "7"; the peer records "" for a request without info.
    EXPECT_EQ(peer.sent, (std::vector<SentAction>{{"showAdmobIFAIL", ""},
                                                  {"um_faillevel", "7"},
                                                  {"hideAdmobB", ""},
                                                  {"hideAdmobBM", ""},
                                                  {"showAdmobBP", ""}}));
    EXPECT_EQ(store.getIntegerForKey("current_claws"), 3);  // a loss gives nothing back
}

// A lost level shows what it came to: the score, and how far the target got.
TEST_F(FailureLayerTest, ItShowsTheScoreAndHowFarTheTargetGot) {
    FailureLayer* popup = open(7);
    // Gives null both for a missing child and for one that is not a FunnyNumber, so a null check
    // covers the two cases.
    const auto number = [popup](const char* name) {
        return dynamic_cast<const FunnyNumber*>(popup->getPopFrame()->getChildByName(name));
    };
    popup->showResult(-20, nullptr);
    ASSERT_NE(number(FailureLayer::kScoreName), nullptr);
    EXPECT_EQ(number(FailureLayer::kScoreName)->getNumber(), 0) << "a score below 0 shows 0";
    EXPECT_EQ(number(FailureLayer::kTargetDoneName), nullptr) << "no target, no progress";

    // The asset must exist before create(7) looks for its target. The entry's c, 4, is the count
    // expected below.
    writeAsset("targetinfo.xml", R"(<t><e a="7" b="1" c="4" d="900" e="1"/></t>)");
    TaskManager* target = TaskManager::create(7);
    ASSERT_NE(target, nullptr);
    scene->addChild(target);
    target->getAnimal(1);
    // A fresh popup takes the second result, so no number left from the first call can satisfy the
    // checks.
    FailureLayer* second = open(7);
    second->showResult(12345, target);
    const auto numberOf = [second](const char* name) {
        return dynamic_cast<const FunnyNumber*>(second->getPopFrame()->getChildByName(name));
    };
    EXPECT_EQ(numberOf(FailureLayer::kScoreName)->getNumber(), 12345);
    ASSERT_NE(numberOf(FailureLayer::kTargetDoneName), nullptr);
    EXPECT_EQ(numberOf(FailureLayer::kTargetDoneName)->getNumber(), 1);
    EXPECT_EQ(numberOf(FailureLayer::kTargetCountName)->getNumber(), 4);
    EXPECT_LT(numberOf(FailureLayer::kTargetDoneName)->getPositionX(),
              numberOf(FailureLayer::kTargetCountName)->getPositionX())
        << "done / target";
}

TEST_F(FailureLayerTest, EachButtonLeadsToTheMapAndBringsTheMusicBack) {
    struct Case {
        const char* button;
        bool reopensLevel;
    };
    const Case cases[] = {{"btn_close", false}, {"btn_menu", false}, {"btn_retry", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Reset in each round, so that a row's result does not depend on the rows before it.
        store.setBoolForKey("pop_last_played_chapter", false);
        engine::Node* button = nodeOf(open(4), c.button);
        audio.clear();
        engine::EventDispatcher* dispatcher = director->getEventDispatcher();
        // The touch is sent in two halves instead of through tap(), because the pressed scale of
        // 0.9 can be seen only between them.
        dispatcher->dispatchTouchBegan(1, centreOf(button));
        EXPECT_FLOAT_EQ(button->getScale(), 0.9f);
        dispatcher->dispatchTouchEnded(1, centreOf(button));
        EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
        EXPECT_EQ(store.getBoolForKey("pop_last_played_chapter"), c.reopensLevel);
        const auto& requests = audio.getRequests();
        EXPECT_NE(std::find(requests.begin(), requests.end(), "resume-music"), requests.end());
        stepFrames(1);
        EXPECT_TRUE(mapIsRunning());
        // The level scene was replaced by the map, so the next round needs a new one for open() to
        // add its popup to.
        runNewLevelScene();
    }
}

// The back key is the close button: the map, without the level's popup, one click however
// often it is pressed.
TEST_F(FailureLayerTest, TheBackKeyLeadsToTheMapOnceWithoutReopeningTheLevel) {
    open(4);
    audio.clear();
    // Both presses come before any frame is stepped, while the popup's scene is still the running
    // one.
    pressBack();
    pressBack();
    // Comparing the full list makes a second click fail the test, which a search for one click
    // would not.
    EXPECT_EQ(audio.getPlayedEffects(), std::vector<std::string>{"audio/dockover.ogg"});
    EXPECT_FALSE(store.getBoolForKey("pop_last_played_chapter"));
    const auto& requests = audio.getRequests();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "resume-music"), requests.end());
    stepFrames(1);
    EXPECT_TRUE(mapIsRunning());
}

// A player who switched music off in the pause popup keeps silence after losing.
TEST_F(FailureLayerTest, LeavingWithMusicOffKeepsTheTuneSilent) {
    // Overrides the fixture's setup, which switches music on, and does so before the popup exists.
    store.setBoolForKey("MusicOn", false);
    FailureLayer* popup = open(4);
    audio.clear();
    tap(nodeOf(popup, "btn_retry"));
    const auto& requests = audio.getRequests();
    EXPECT_EQ(std::find(requests.begin(), requests.end(), "resume-music"), requests.end());
}

TEST_F(FailureLayerTest, PressLetGoElsewhereOnlyRestoresTheButton) {
    FailureLayer* popup = open(4);
    engine::Node* retry = nodeOf(popup, "btn_retry");
    // The retry and menu buttons stand 300 units apart and are 110 wide, so the release is well
    // outside the button that was pressed and on another one.
    touch(centreOf(retry), centreOf(nodeOf(popup, "btn_menu")));
    EXPECT_FLOAT_EQ(retry->getScale(), 1.0f);
    // An unset flag rules out retry only; the map check after the step rules out the menu button
    // as well.
    EXPECT_FALSE(store.getBoolForKey("pop_last_played_chapter"));
    stepFrames(1);
    EXPECT_FALSE(mapIsRunning());
}

}  // namespace
}  // namespace popups::testing
