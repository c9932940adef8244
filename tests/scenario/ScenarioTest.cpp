// The whole loop from launch to a level and back, on the built asset tree, with nothing but
// frames of 1/60 s and touches: loading, the title, the map, a level paused, resumed and won,
// its success popup back to the map; a level lost and its failure popup's retry back to the
// map with the chapter to reopen. The run must never ask for a picture, animation or file it cannot have.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "board/BubbleClear.h"
#include "engine/core/Director.h"
#include "engine/core/FailedLookup.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/store/SettingsStore.h"
#include "layers/FailureLayer.h"
#include "layers/PauseLayer.h"
#include "layers/SuccessLayer.h"
#include "scenes/GameScene.h"
#include "scenes/MapScene.h"
#include "scenes/StartScene.h"
#include "tools/levelbot/HeadlessGame.h"
#include "tools/levelbot/LevelPlay.h"
#include "tools/levelbot/ScriptedPlayer.h"
#include "utility/ProfileKeys.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFirstChapter = 1;

/// Remembers every request the game sends to the platform.
class RecordingPeer : public engine::BridgePeer {
public:
    void receive(const std::string& jsonText) override { sent.push_back(jsonText); }
    /// True when some request names `method`.
    bool sentMethod(const std::string& method) const {
        for (const std::string& text : sent) {
            if (text.find("\"" + method + "\"") != std::string::npos)
                return true;
        }
        return false;
    }
    std::vector<std::string> sent;
};

class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MessageBridge::get().setPeer(&peer);
        ASSERT_TRUE(game.hasBuiltAssets()) << "build the asset tree first";
        ASSERT_TRUE(application.applicationDidFinishLaunching());
    }

    /// Steps frames until `done` holds, for at most `seconds`; true when it came to hold.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done())
                return true;
            game.step(kFrame);
        }
        return done();
    }
    void runFor(float seconds) {
        runUntil([] { return false; }, seconds);
    }

    /// The layer of type T that the running scene shows, or nullptr.
    template <class T>
    static T* shown() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running)
            return nullptr;
        for (engine::Node* child : running->getChildren()) {
            if (auto* layer = dynamic_cast<T*>(child))
                return layer;
        }
        return nullptr;
    }

    /// The popup of type T over the level, or nullptr.
    template <class T>
    static T* popupOver(GameScene* level) {
        for (engine::Node* child : level->getChildren()) {
            if (auto* popup = dynamic_cast<T*>(child))
                return popup;
        }
        return nullptr;
    }

    /// A finger's tap at a world point.
    void tap(engine::Vec2 point) {
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchTouchBegan(nextTouchId, point);
        game.step(kFrame);
        dispatcher->dispatchTouchEnded(nextTouchId, point);
        ++nextTouchId;
    }
    void tapScreen() { tap({HeadlessGame::kScreenWidth / 2, HeadlessGame::kScreenHeight / 2}); }
    void tapNode(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Rect box = node->getBoundingBox();
        tap(node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()}));
    }

    /// From launch to chapter 1's level, by a tap on the title's start and one on the map.
    GameScene* reachTheLevel() {
        EXPECT_TRUE(runUntil([] { return shown<StartScene>() != nullptr; }, 30)) << "the title never showed";
        tapNode(shown<StartScene>()->findDescendantByName("startmenu_start_9"));
        EXPECT_TRUE(runUntil([] { return shown<MapScene>() != nullptr; }, 2))
            << "start on the title opens the map";
        runFor(0.5f);
        tapScreen();
        EXPECT_TRUE(runUntil([] { return shown<GameScene>() != nullptr; }, 2))
            << "a tap on the map opens a level";
        GameScene* level = shown<GameScene>();
        if (level)
            EXPECT_EQ(level->getChapter(), kFirstChapter) << "the map plays the last played chapter";
        return level;
    }

    /// The lines logged so far that tell of a failed lookup.
    std::vector<std::string> failedLookups() const {
        std::vector<std::string> failed;
        for (const std::string& line : game.getLog()) {
            if (engine::tellsOfFailedLookup(line))
                failed.push_back(line);
        }
        return failed;
    }

    static int profileInt(const std::string& key, int fallback) {
        return engine::SettingsStore::get().getIntegerForKey(key, fallback);
    }

    HeadlessGame game{PAWPOP_ASSET_TREE};
    RecordingPeer peer;
    AppDelegate application;
    int nextTouchId = 1;
};

TEST_F(ScenarioTest, ALevelPausedAndWonFromTheMapIsRecordedAndTheSuccessPopupLeadsBackToTheMap) {
    GameScene* level = reachTheLevel();
    ASSERT_NE(level, nullptr);
    const int peasBefore = profileInt(profile::kCurrentPeas, profile::kCurrentPeasDefault);
    const int clawsBefore = profileInt(profile::kCurrentClaws, profile::kCurrentClawsDefault);
    const std::string nextChapterStars = profile::chapterStarsKey(kFirstChapter + 1);
    ASSERT_EQ(profileInt(nextChapterStars, profile::kChapterStarsLocked), profile::kChapterStarsLocked);

    // A pause on the way: the popup opens over the level and "resume" closes it again.
    tapNode(level->getPauseButton());
    ASSERT_TRUE(runUntil([level] { return popupOver<PauseLayer>(level) != nullptr; }, 1))
        << "the pause popup opens";
    runFor(1);  // the popup's opening
    tapNode(popupOver<PauseLayer>(level)->getLayout().find("btn_resume"));
    ASSERT_TRUE(runUntil([level] { return popupOver<PauseLayer>(level) == nullptr; }, 2))
        << "\"resume\" closes it";
    EXPECT_FALSE(level->isPaused());

    const PlayResult result = LevelPlay(level, [this](float dt) { game.step(dt); }).playToEnd();
    ASSERT_TRUE(result.won()) << outcomeName(result.outcome) << " after " << result.shotsFired << " shots, "
                              << result.counted << " of " << result.needed;
    SuccessLayer* success = popupOver<SuccessLayer>(level);
    ASSERT_NE(success, nullptr);

    // What a won chapter leaves in the profile.
    EXPECT_EQ(profileInt(profile::chapterStarsKey(kFirstChapter), profile::kChapterStarsLocked),
              success->getStars());
    EXPECT_GE(success->getStars(), 1);
    EXPECT_EQ(profileInt(nextChapterStars, profile::kChapterStarsLocked), profile::kChapterStarsOpen)
        << "the next chapter opens";
    EXPECT_EQ(profileInt(profile::kCurrentPeas, -1), peasBefore + success->getScore() / 300)
        << "a pea for every 300 points";
    EXPECT_EQ(profileInt(profile::kCurrentClaws, profile::kCurrentClawsDefault), clawsBefore + 1)
        << "the claw comes back";
    EXPECT_EQ(profileInt(profile::kLastPlayedChapter, 0), kFirstChapter);
    EXPECT_GE(profileInt(profile::kHighPlayedChapter, 0), kFirstChapter);
    EXPECT_TRUE(peer.sentMethod("um_finishlevel"));

    runFor(2);  // the stars show
    tapNode(success->getLayout().find("btn_menu"));
    ASSERT_TRUE(runUntil([] { return shown<MapScene>() != nullptr; }, 2)) << "\"menu\" leads to the map";
    runFor(1.5f);
    EXPECT_EQ(shown<GameScene>(), nullptr);
    EXPECT_EQ(failedLookups(), std::vector<std::string>{});
}

TEST_F(ScenarioTest, ALevelLostFromTheMapRetriesIntoTheMapWithTheChapterToReopen) {
    GameScene* level = reachTheLevel();
    ASSERT_NE(level, nullptr);
    const int clawsBefore = profileInt(profile::kCurrentClaws, profile::kCurrentClawsDefault);

    // Every shot where it helps least, until the shooter is empty.
    ScriptedPlayer player(level, [this](float dt) { game.step(dt); });
    const int given = level->getBoard()->getTotalBubbles();
    int shots = 0;
    while (shots < given && player.waitUntilReady()) {
        ASSERT_TRUE(player.playPoorShot()) << "shot " << shots + 1;
        ++shots;
        ASSERT_TRUE(player.waitForRoundOver()) << "shot " << shots;
    }
    ASSERT_TRUE(runUntil([&player] { return player.offerShown(); }, 3))
        << "the offer of more bubbles drops in once they run out (" << shots << " shots)";
    EXPECT_EQ(popupOver<FailureLayer>(level), nullptr) << "nothing is lost while the offer is up";
    ASSERT_TRUE(player.declineOffer());
    ASSERT_TRUE(runUntil([level] { return popupOver<FailureLayer>(level) != nullptr; }, 10))
        << "the failure popup opens once the offer is declined";
    EXPECT_EQ(popupOver<SuccessLayer>(level), nullptr);
    EXPECT_EQ(profileInt(profile::chapterStarsKey(kFirstChapter + 1), profile::kChapterStarsLocked),
              profile::kChapterStarsLocked)
        << "a lost chapter opens nothing";
    EXPECT_EQ(profileInt(profile::kCurrentClaws, profile::kCurrentClawsDefault), clawsBefore)
        << "a lost level gives no claw back";
    EXPECT_TRUE(peer.sentMethod("um_faillevel"));

    runFor(1);
    tapNode(popupOver<FailureLayer>(level)->getLayout().find("btn_retry"));
    ASSERT_TRUE(runUntil([] { return shown<MapScene>() != nullptr; }, 2)) << "\"retry\" leads to the map";
    EXPECT_TRUE(engine::SettingsStore::get().getBoolForKey(profile::kPopLastPlayedChapter, false))
        << "the map is asked to reopen the chapter";
    runFor(1.5f);
    EXPECT_FALSE(engine::SettingsStore::get().getBoolForKey(profile::kPopLastPlayedChapter, true))
        << "the map took the request";
    bool reopened = false;
    for (const std::string& line : game.getLog())
        reopened = reopened || line.find("level-start popup of chapter 1") != std::string::npos;
    EXPECT_TRUE(reopened) << "the map reopens chapter 1";
    EXPECT_EQ(failedLookups(), std::vector<std::string>{});
}

}  // namespace
