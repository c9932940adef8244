// The title screen: its layout and switches as stored, every button's press and action, the
// music it starts, the back key and its quit popup, and the quit and rate popups themselves.
#include "EconomyFixture.h"
#include "engine/core/Sprite.h"
#include "engine/ui/ActionTimeline.h"
#include "layers/QuitLayer.h"
#include "layers/RateLayer.h"
#include "scenes/StartScene.h"

namespace popups::testing {
namespace {

class StartSceneTest : public EconomyFixture {
protected:
    /// Shows a new title over the fixture's scene and returns its layer.
    StartScene* showTitle() {
        director->pushScene(StartScene::createScene());
        director->step(0);
        auto* title = dynamic_cast<StartScene*>(director->getRunningScene()->getChildren().at(0));
        EXPECT_NE(title, nullptr);
        return title;
    }

    static bool greyed(const engine::Node* node) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->isGreyed();
    }
};

TEST_F(StartSceneTest, TheLayoutStandsCentredAndItsAnimationLoops) {
    StartScene* title = showTitle();
    engine::Node* root = title->getChildByName("title");
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(root->getPositionX(), 360);  // the middle of a 720 × 1280 screen
    EXPECT_FLOAT_EQ(root->getPositionY(), 640);
    EXPECT_FLOAT_EQ(root->getScale(), 1.0f);
    // Frames 0 … 45 play and start again.
    engine::Node* logo = nodeOf(title, "title_logo");
    stepFrames(15);
    EXPECT_NEAR(logo->getPositionY(), 1030, 0.5f);
    stepFrames(45);
    EXPECT_NEAR(logo->getPositionY(), 1030, 0.5f);
    // The buttons rest at the smaller fit of the screen: 720 / 800.
    EXPECT_FLOAT_EQ(title->getFitScale(), 0.9f);
    EXPECT_FLOAT_EQ(nodeOf(title, "startmenu_start_9")->getScale(), 0.9f);
}

TEST_F(StartSceneTest, SwitchesShowAsStoredWithTheOffIconsGreyedAndTheTuneOnlyWithMusicOn) {
    struct Case {
        std::optional<bool> sound, music;
        bool soundShown, musicShown;
    };
    const Case cases[] = {{true, true, true, true},
                          {false, true, false, true},
                          {true, false, true, false},
                          {std::nullopt, std::nullopt, true, true}};  // never written: shown on
    for (const Case& c : cases) {
        store.clear();
        if (c.sound)
            store.setBoolForKey("SoundOn", *c.sound);
        if (c.music)
            store.setBoolForKey("MusicOn", *c.music);
        audio.clear();
        StartScene* title = showTitle();
        EXPECT_EQ(title->isSoundOn(), c.soundShown);
        EXPECT_EQ(title->isMusicOn(), c.musicShown);
        EXPECT_EQ(nodeOf(title, "startmenu_sound_13")->isVisible(), c.soundShown);
        EXPECT_EQ(nodeOf(title, "startmenu_sound_3")->isVisible(), !c.soundShown);
        EXPECT_EQ(nodeOf(title, "startmenu_music_10")->isVisible(), c.musicShown);
        EXPECT_EQ(nodeOf(title, "startmenu_music_4")->isVisible(), !c.musicShown);
        EXPECT_TRUE(greyed(nodeOf(title, "startmenu_sound_3")));
        EXPECT_TRUE(greyed(nodeOf(title, "startmenu_music_4")));
        EXPECT_FALSE(greyed(nodeOf(title, "startmenu_music_10")));
        // The tune plays only when the stored switch says so (the sound module reads a switch
        // never written as off).
        const bool tune = c.music.value_or(false);
        const auto& requests = audio.getRequests();
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "music:audio/bgmusic1.ogg"), tune ? 1 : 0);
        director->popScene();
        director->step(0);
    }
}

// Each button shrinks when pressed and acts when let go on it; let go elsewhere it only
// comes back to its rest scale.
TEST_F(StartSceneTest, EveryButtonActsOnceWhenReleasedOnItAndOnlyThen) {
    struct Case {
        const char* button;
        std::vector<SentAction> sent;
    };
    store.setIntegerForKey("high_played_chapter", 17);
    const Case cases[] = {
        {"startmenu_more_14", {{"Rating", ""}}},
        {"startmenu_rate_12", {{"Rating", ""}}},
        {"startmenu_rank_11", {{"GoogleSbLeader", "17"}, {"GoogleJia", ""}}},
    };
    StartScene* title = showTitle();
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::Node* button = nodeOf(title, c.button);
        peer.sent.clear();
        audio.clear();
        dispatcher->dispatchTouchBegan(1, centreOf(button));
        EXPECT_FLOAT_EQ(button->getScale(), 0.9f * 0.9f);
        EXPECT_EQ(audio.getPlayedEffects(), std::vector<std::string>{"audio/dockover.ogg"});
        dispatcher->dispatchTouchEnded(1, {700, 1200});
        EXPECT_FLOAT_EQ(button->getScale(), 0.9f);
        EXPECT_TRUE(peer.sent.empty());

        tap(button);
        EXPECT_EQ(peer.sent, c.sent);
        EXPECT_FLOAT_EQ(button->getScale(), 0.9f);
    }
}

// Where no phone answers, the buttons of the phone's services say so when pressed; on a phone
// the page they ask for is the answer.
TEST_F(StartSceneTest, ThePhonesServicesSayOnThePhoneWhereNoPhoneAnswers) {
    const auto noteOver = [](const engine::Node* button) -> const engine::Node* {
        for (const engine::Node* sibling : button->getParent()->getChildren()) {
            if (sibling->getName() == "font_on_the_phone.png")
                return sibling;
        }
        return nullptr;
    };
    for (const bool onAPhone : {true, false}) {
        SCOPED_TRACE(onAPhone ? "on a phone" : "on the desktop");
        peer.onAPhone = onAPhone;
        StartScene* title = showTitle();
        for (const char* name : {"startmenu_more_14", "startmenu_rate_12", "startmenu_rank_11"}) {
            SCOPED_TRACE(name);
            engine::Node* button = nodeOf(title, name);
            tap(button);
            const engine::Node* note = noteOver(button);
            if (onAPhone) {
                EXPECT_EQ(note, nullptr);
                continue;
            }
            ASSERT_NE(note, nullptr);
            EXPECT_GT(note->getPositionY(), button->getBoundingBox().getMaxY()) << "over the button";
            stepSeconds(1.3f);
            EXPECT_EQ(noteOver(button), nullptr) << "and gone a moment later";
        }
        director->popScene();
        stepFrames(1);
    }
}

TEST_F(StartSceneTest, SwitchesFlipTheirIconsAndStoredValuesAndMusicOnPlaysTheTitleTune) {
    store.setBoolForKey("MusicOn", false);
    StartScene* title = showTitle();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    // The switch is pressed on its "off" icon, and the "on" icon shrinks with it.
    engine::Node* soundOff = nodeOf(title, "startmenu_sound_3");
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    dispatcher->dispatchTouchBegan(1, centreOf(soundOff));
    EXPECT_FLOAT_EQ(nodeOf(title, "startmenu_sound_13")->getScale(), 0.81f);
    dispatcher->dispatchTouchEnded(1, centreOf(soundOff));
    EXPECT_FALSE(title->isSoundOn());
    EXPECT_FALSE(store.getBoolForKey("SoundOn", true));
    EXPECT_TRUE(soundOff->isVisible());
    EXPECT_FLOAT_EQ(nodeOf(title, "startmenu_sound_13")->getScale(), 0.9f);
    tap(soundOff);
    EXPECT_TRUE(store.getBoolForKey("SoundOn", false));
    EXPECT_FALSE(soundOff->isVisible());

    // Music switched on: the title's tune, which never started, plays now.
    tap(nodeOf(title, "startmenu_music_4"));
    EXPECT_TRUE(title->isMusicOn());
    EXPECT_TRUE(store.getBoolForKey("MusicOn", false));
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getCurrentTune(), "audio/bgmusic1.ogg");
    tap(nodeOf(title, "startmenu_music_4"));
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(nodeOf(title, "startmenu_music_4")->isVisible());
}

// Start pushes one map, however quick the taps; a player whose highest won level is 1 is
// reported as starting, any other is not.
TEST_F(StartSceneTest, StartPushesOneMapAndReportsAFirstStart) {
    for (const int highest : {1, 2, 0}) {
        SCOPED_TRACE(highest);
        store.setIntegerForKey("high_played_chapter", highest);
        StartScene* title = showTitle();
        const std::size_t scenes = director->getSceneCount();
        peer.sent.clear();
        doubleTap(nodeOf(title, "startmenu_start_9"));
        EXPECT_EQ(director->getSceneCount(), scenes + 1);
        const std::vector<SentAction> firstStart = {{"um_starlvel", "0"}};
        EXPECT_EQ(peer.sent, highest == 1 ? firstStart : std::vector<SentAction>{});
        stepFrames(1);
        EXPECT_TRUE(mapIsRunning());
        // Back on the title, start works again.
        director->popScene();
        stepFrames(1);
        doubleTap(nodeOf(title, "startmenu_start_9"));
        EXPECT_EQ(director->getSceneCount(), scenes + 1);
        director->popScene();
        director->popScene();
        stepFrames(1);
    }
}

// The back key opens one quit popup; while it is open, the popup takes the key and closes.
TEST_F(StartSceneTest, BackKeyOpensTheQuitPopupOnceAndClosesItAgain) {
    StartScene* title = showTitle();
    audio.clear();
    pressBack();
    ASSERT_EQ(countOfKind<QuitLayer>(title), 1);
    EXPECT_TRUE(title->isQuitOpen());
    EXPECT_EQ(childOfKind<QuitLayer>(title)->getLocalZOrder(), 200);
    EXPECT_EQ(audio.getPlayedEffects(), std::vector<std::string>{"audio/dockover.ogg"});

    audio.clear();
    pressBack();
    stepFrames(1);
    EXPECT_EQ(countOfKind<QuitLayer>(title), 0);
    EXPECT_FALSE(title->isQuitOpen());
    EXPECT_EQ(audio.getPlayedEffects(), std::vector<std::string>{"audio/dockover.ogg"});

    pressBack();
    EXPECT_EQ(countOfKind<QuitLayer>(title), 1);
}

class QuitLayerTest : public StartSceneTest {
protected:
    /// The title with its quit popup open, the popup's opening played.
    QuitLayer* openQuit() {
        title = showTitle();
        pressBack();
        stepFrames(40);
        auto* popup = childOfKind<QuitLayer>(title);
        EXPECT_NE(popup, nullptr);
        peer.sent.clear();
        audio.clear();
        return popup;
    }
    StartScene* title = nullptr;
};

TEST_F(QuitLayerTest, StandsByItsCornerAtEightTenthsAndPlaysItsOpeningOnce) {
    QuitLayer* popup = openQuit();
    const engine::Node* root = popup->getLayout().getRoot();
    EXPECT_FLOAT_EQ(root->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(root->getAnchorPoint().x, 0);
    EXPECT_FLOAT_EQ(root->getPositionX(), 720 * 0.05f);
    EXPECT_FLOAT_EQ(root->getPositionY(), 1280 * 0.1f);
    EXPECT_FALSE(popup->getLayout().getTimeline()->isPlaying());
    EXPECT_FLOAT_EQ(popup->getLayout().getTimeline()->getCurrentFrame(), kQuitShowEnd);
}

// Yes asks for the exit flow once and leaves the popup up; no and close take it away and
// let the title open it again.
TEST_F(QuitLayerTest, YesAsksForTheExitOnceNoAndCloseCloseIt) {
    QuitLayer* popup = openQuit();
    engine::Node* yes = nodeOf(popup, "btn_bg_green_3_0");
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    dispatcher->dispatchTouchBegan(1, centreOf(yes));
    EXPECT_FLOAT_EQ(yes->getScale(), 0.6f);
    dispatcher->dispatchTouchEnded(1, centreOf(yes));
    EXPECT_FLOAT_EQ(yes->getScale(), 0.7f);
    tap(yes);
    EXPECT_EQ(peer.sent, (std::vector<SentAction>{{"showExit", ""}}));
    EXPECT_EQ(linesMentioning("this write rate 5 star codes!!"), 1u);
    EXPECT_EQ(popup->getParent(), title);

    for (const char* button : {"btn_bg_green_3", "btn_close_5"}) {
        SCOPED_TRACE(button);
        engine::RefPtr<QuitLayer> held = openQuit();
        doubleTap(nodeOf(held.get(), button));
        EXPECT_EQ(held->getParent(), nullptr);
        EXPECT_FALSE(title->isQuitOpen());
        EXPECT_TRUE(peer.sent.empty());
        director->popScene();
        stepFrames(1);
    }
}

TEST_F(QuitLayerTest, ATouchBesideTheFrameClosesItAndAPressLetGoElsewhereBringsTheTuneBack) {
    engine::RefPtr<QuitLayer> held = openQuit();
    touch({10, 10}, {10, 10});
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_FALSE(title->isQuitOpen());
    EXPECT_EQ(audio.getPlayedEffects(), std::vector<std::string>{"audio/dockover.ogg"});

    QuitLayer* popup = openQuit();
    AudioMgr::pauseBgMusic();
    touch(centreOf(nodeOf(popup, "btn_bg_green_3")), {10, 10});
    EXPECT_EQ(popup->getParent(), title);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST_F(StartSceneTest, RatePopupYesAsksForARatingOnceAndCloses) {
    StartScene* title = showTitle();
    struct Case {
        const char* button;
        std::vector<SentAction> sent;
    };
    const Case cases[] = {{"btn_bg_green_3", {{"Rating", ""}}}, {"btn_close_5", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::RefPtr<RateLayer> popup = RateLayer::create();
        ASSERT_NE(popup.get(), nullptr);
        title->addChild(popup.get(), 400);
        peer.sent.clear();
        engine::Node* button = nodeOf(popup.get(), c.button);
        engine::EventDispatcher* dispatcher = director->getEventDispatcher();
        dispatcher->dispatchTouchBegan(1, centreOf(button));
        EXPECT_FLOAT_EQ(button->getScale(), 0.9f);
        dispatcher->dispatchTouchEnded(1, {10, 10});
        EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
        EXPECT_EQ(popup->getParent(), title);
        doubleTap(button);
        EXPECT_EQ(peer.sent, c.sent);
        EXPECT_EQ(popup->getParent(), nullptr);
    }
}

// Unlike the quit popup, a touch beside the rate popup's frame leaves it up; the back key
// closes it without reaching the title, which would open its quit popup.
TEST_F(StartSceneTest, RatePopupStaysForTouchesBesideItAndClosesOnTheBackKey) {
    StartScene* title = showTitle();
    engine::RefPtr<RateLayer> popup = RateLayer::create();
    ASSERT_NE(popup.get(), nullptr);
    title->addChild(popup.get(), 400);
    touch({10, 10}, {10, 10});
    EXPECT_EQ(popup->getParent(), title);
    EXPECT_TRUE(peer.sent.empty());
    pressBack();
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(countOfKind<QuitLayer>(title), 0);
    EXPECT_FALSE(title->isQuitOpen());
}

TEST_F(StartSceneTest, WithoutItsLayoutTheTitleStillShowsAndTakesTouches) {
    writeAsset("csb/MainScene.csb", "not a layout");
    StartScene* title = showTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_NE(childOfKind<engine::LayerColor>(title), nullptr);
    touch({360, 640}, {360, 640});
    pressBack();
    EXPECT_EQ(countOfKind<QuitLayer>(title), 1);
}

}  // namespace
}  // namespace popups::testing
