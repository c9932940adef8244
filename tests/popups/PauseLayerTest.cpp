// The pause popup: the switches as stored, flipping them, and its three ways out.
#include "PopupFixture.h"
#include "engine/core/Sprite.h"
#include "engine/ui/ActionTimeline.h"
#include "layers/PauseLayer.h"

namespace popups::testing {
namespace {

/// Stands for the game scene: counts the resumes the popup calls.
class PausedLevel : public engine::Node {
public:
    void resumeAllActions() { ++resumes; }
    int resumes = 0;
};

// Connects each popup to a counting level, so a test can tell a resume from leaving for the map.
// The popup closes with an animation first, so results are checked after stepping time.
class PauseLayerTest : public PopupFixture {
protected:
    PauseLayer* open() {
        PauseLayer* popup = PauseLayer::create();
        EXPECT_NE(popup, nullptr);
        if (popup) {
            // Registered before the popup enters the scene, so the callback is in place for
            // whatever way out a test takes.
            popup->registerResumeCallbackFunc(&level, &PausedLevel::resumeAllActions);
            scene->addChild(popup, 200);
        }
        return popup;
    }

    // A null node or one that is not a sprite counts as not greyed, because the cast then gives
    // null.
    bool greyed(const engine::Node* node) const {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->isGreyed();
    }

    // Never added to the scene, so its count outlives popups and scene changes; a test with
    // several cases has to reset it where a case resumes the level.
    PausedLevel level;
};

TEST_F(PauseLayerTest, SwitchesShowAsStoredWithTheOffPicturesGreyed) {
    struct Case {
        // An empty value leaves the key unwritten, which is a different case from storing false.
        std::optional<bool> sound, music;
        bool soundShown, musicShown;
    };
    const Case cases[] = {{true, true, true, true},
                          {false, true, false, true},
                          {true, false, true, false},
                          {std::nullopt, std::nullopt, true, true}};  // never written: shown on
    for (const Case& c : cases) {
        // Also wipes the two switches the fixture stored as on; without this the never-written
        // case would just read those.
        store.clear();
        if (c.sound)
            store.setBoolForKey("SoundOn", *c.sound);
        if (c.music)
            store.setBoolForKey("MusicOn", *c.music);
        PauseLayer* popup = open();
        EXPECT_EQ(popup->isSoundOn(), c.soundShown);
        EXPECT_EQ(popup->isMusicOn(), c.musicShown);
        EXPECT_EQ(nodeOf(popup, "btn_sound")->isVisible(), c.soundShown);
        EXPECT_EQ(nodeOf(popup, "btn_sound_1")->isVisible(), !c.soundShown);
        EXPECT_EQ(nodeOf(popup, "btn_music")->isVisible(), c.musicShown);
        EXPECT_EQ(nodeOf(popup, "btn_music_1")->isVisible(), !c.musicShown);
        // The off pictures must be grey in every case, even while hidden, so showing one needs no
        // further change.
        EXPECT_TRUE(greyed(nodeOf(popup, "btn_sound_1")));
        EXPECT_TRUE(greyed(nodeOf(popup, "btn_music_1")));
        EXPECT_FALSE(greyed(nodeOf(popup, "btn_music")));
        popup->removeFromParent();
    }
}

TEST_F(PauseLayerTest, OpeningSendsItsUserActionsInOrder) {
    open();
    // Only the names and their order are compared; the info of each action is left aside.
    EXPECT_EQ(sentEvents(),
              (std::vector<std::string>{"showAdmobIPAUSE", "hideAdmobB", "hideAdmobBM", "showAdmobBP"}));
}

TEST_F(PauseLayerTest, MusicTappedTwiceRestoresPictureStoredValueAndTune) {
    // A tune must be playing first, or its silence after the tap would prove nothing.
    audio.playBackgroundMusic("audio/bgmusic1.ogg", true);
    PauseLayer* popup = open();
    engine::Node* music = nodeOf(popup, "btn_music");
    engine::Node* musicOff = nodeOf(popup, "btn_music_1");

    tap(music);
    EXPECT_FALSE(music->isVisible());
    EXPECT_TRUE(musicOff->isVisible());
    // The default is the opposite of the expected value here and in the checks below, so a key
    // that was never written fails instead of passing by luck.
    EXPECT_FALSE(store.getBoolForKey("MusicOn", true));
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    tap(music);  // the hidden "on" picture is still where the switch is tapped
    EXPECT_TRUE(music->isVisible());
    EXPECT_FALSE(musicOff->isVisible());
    EXPECT_TRUE(store.getBoolForKey("MusicOn", false));
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(music->getScale(), 1.0f);
}

// A level opened with music off never started its tune: switching music on plays it.
TEST_F(PauseLayerTest, MusicSwitchedOnInALevelOpenedSilentPlaysTheLevelsTune) {
    store.setBoolForKey("MusicOn", false);
    // Names the level's tune while music is off; the popup's switch later has to start this one,
    // number 3.
    AudioMgr::playGameSceneMusic(3);
    PauseLayer* popup = open();
    audio.clear();
    // The off picture sits exactly on the on picture, so this tap lands where one on btn_music
    // would.
    tap(nodeOf(popup, "btn_music_1"));
    EXPECT_TRUE(store.getBoolForKey("MusicOn", false));
    EXPECT_EQ(audio.getCurrentTune(), "audio/bgmusic3.ogg");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST_F(PauseLayerTest, SoundSwitchFlipsItsPictureAndTheStoredValue) {
    PauseLayer* popup = open();
    engine::Node* sound = nodeOf(popup, "btn_sound");
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    dispatcher->dispatchTouchBegan(1, centreOf(sound));
    // Read between the two halves of the touch, the only time the button is shrunk.
    EXPECT_FLOAT_EQ(sound->getScale(), 0.95f);
    dispatcher->dispatchTouchEnded(1, centreOf(sound));
    EXPECT_FALSE(store.getBoolForKey("SoundOn", true));
    EXPECT_FALSE(sound->isVisible());
    EXPECT_TRUE(nodeOf(popup, "btn_sound_1")->isVisible());

    audio.clear();
    tap(sound);  // the click of this press is silent: sound was off when it began
    EXPECT_TRUE(audio.getPlayedEffects().empty());
    EXPECT_TRUE(store.getBoolForKey("SoundOn", false));
    EXPECT_TRUE(sound->isVisible());
}

TEST_F(PauseLayerTest, ResumeCallsTheLevelBackAfterTheClosingAnimationAndRemovesThePopup) {
    // The reference keeps the popup alive after it leaves the scene, so its parent can still be
    // read at the end.
    engine::RefPtr<PauseLayer> popup = open();
    tap(nodeOf(popup, "btn_resume"));
    engine::ActionTimeline* timeline = popup->getLayout().getTimeline();
    ASSERT_NE(timeline, nullptr);
    stepFrames(1);
    // The closing range starts at frame 100 and the opening one ends at 30, so this frame number
    // tells that closing is under way.
    EXPECT_GE(timeline->getCurrentFrame(), kCloseStart);
    // The closing range is 30 frames, half a second at sixty a second: 0.4 s falls short of its
    // end, and the further 0.15 s passes it.
    stepSeconds(0.4f);
    EXPECT_EQ(level.resumes, 0);
    EXPECT_EQ(popup->getParent(), scene);
    stepSeconds(0.15f);
    EXPECT_EQ(level.resumes, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_FALSE(mapIsRunning());
}

TEST_F(PauseLayerTest, RetryAndQuitLeaveForTheMapAfterTheClosingAnimation) {
    const std::pair<const char*, bool> cases[] = {{"btn_retry", true}, {"btn_quit", false}};
    for (const auto& [button, reopensLevel] : cases) {
        SCOPED_TRACE(button);
        store.setBoolForKey("pop_last_played_chapter", false);
        tap(nodeOf(open(), button));
        stepSeconds(0.4f);
        // The choice is made but not yet stored: flag and map both wait for the animation to end.
        EXPECT_FALSE(store.getBoolForKey("pop_last_played_chapter"));
        EXPECT_FALSE(mapIsRunning());
        stepSeconds(0.15f);
        EXPECT_EQ(store.getBoolForKey("pop_last_played_chapter"), reopensLevel);
        EXPECT_TRUE(mapIsRunning());
        // Leaving for the map must not resume the level as well.
        EXPECT_EQ(level.resumes, 0);
        runNewLevelScene();
    }
}

// Once a way out is chosen, a second choice during the closing animation is ignored: the
// level must not be resumed and quit at once.
TEST_F(PauseLayerTest, AWayOutOnceChosenIgnoresOtherButtons) {
    PauseLayer* popup = open();
    tap(nodeOf(popup, "btn_resume"));
    tap(nodeOf(popup, "btn_quit"));
    tap(nodeOf(popup, "btn_music"));
    EXPECT_FLOAT_EQ(nodeOf(popup, "btn_quit")->getScale(), 1.0f);
    // Longer than the closing animation, so a second way out would have shown its effect by now.
    stepSeconds(0.6f);
    EXPECT_EQ(level.resumes, 1);
    // A quit that was accepted would be seen here, as it leads to the map.
    EXPECT_FALSE(mapIsRunning());
    // The fixture stored true, so this fails if the late tap on the music switch got through.
    EXPECT_TRUE(store.getBoolForKey("MusicOn", false));
}

// The back key is the resume button's: it closes the popup and resumes the level once, and
// is ignored once a way out was chosen.
TEST_F(PauseLayerTest, TheBackKeyResumesOnceUnlessAnotherWayOutWasChosen) {
    struct Case {
        const char* what;
        std::vector<const char*> steps;  // "back", or a button tapped
        int resumes;
        bool map;
    };
    const Case cases[] = {
        {"back", {"back"}, 1, false},
        {"back twice", {"back", "back"}, 1, false},
        {"back, then quit", {"back", "btn_quit"}, 1, false},
        {"quit, then back", {"btn_quit", "back"}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level is shared by all cases, so a resume from the one before would be counted
        // again.
        level.resumes = 0;
        engine::RefPtr<PauseLayer> popup = open();
        audio.clear();
        for (const char* step : c.steps) {
            // Made a string first because comparing two char pointers would compare addresses, not
            // text.
            if (std::string(step) == "back")
                pressBack();
            else
                tap(nodeOf(popup.get(), step));
        }
        // Holds for the two-step cases too: the ignored step must be silent, not merely without
        // effect.
        EXPECT_EQ(audio.getPlayedEffects().size(), 1u) << "one click";
        stepSeconds(0.6f);
        EXPECT_EQ(level.resumes, c.resumes);
        EXPECT_EQ(mapIsRunning(), c.map);
        // After the map the old scene is gone and the next case needs a new one; after a resume
        // the scene stays and only the popup must have left it.
        if (c.map)
            runNewLevelScene();
        else
            EXPECT_EQ(popup->getParent(), nullptr);
    }
}

}  // namespace
}  // namespace popups::testing
