// The whole loop from launch to a level and back, on the built asset tree, with nothing but
// frames of 1/60 s and touches: loading, the title, the map, a level's start popup and its
// claw, a level paused, resumed and won, its success popup back to the map, and "next" into
// the next level's popup; a level lost and its failure popup's retry back to the map and the
// same level's popup; and a game killed right after a claw was spent. The profile is checked
// at every step, and the run must never ask for a picture, animation or file it cannot have.
#include <gtest/gtest.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <functional>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "ScenarioSteps.h"
#include "board/BubbleClear.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/store/FileSettingsStore.h"
#include "engine/store/SettingsStore.h"
#include "layers/ChapterTargetLayer.h"
#include "layers/FailureLayer.h"
#include "layers/PauseLayer.h"
#include "layers/StatusBarLayer.h"
#include "layers/SuccessLayer.h"
#include "scenes/GameScene.h"
#include "scenes/MapScene.h"
#include "scenes/StartScene.h"
#include "support/TempFolder.h"
#include "tools/levelbot/HeadlessGame.h"
#include "tools/levelbot/LevelPlay.h"
#include "tools/levelbot/ScriptedPlayer.h"
#include "utility/ProfileKeys.h"

namespace {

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

    /// The popup of type T over the level, or nullptr.
    template <class T>
    static T* popupOver(GameScene* level) {
        return ScenarioSteps::childOf<T>(level);
    }

    /// From launch through the map and level 1's start popup into its level, checking the
    /// claw it costs on the way.
    GameScene* reachTheLevel() {
        MapScene* map = steps.reachTheMap();
        EXPECT_NE(map, nullptr) << "start on the title opens the map";
        ChapterTargetLayer* popup = steps.openLevel(map, kFirstChapter);
        EXPECT_NE(popup, nullptr) << "a tap on level 1 opens its start popup";
        const int claws = profileInt(profile::kCurrentClaws, profile::kCurrentClawsDefault);
        GameScene* level = steps.play(popup);
        EXPECT_NE(level, nullptr) << "play opens the level";
        if (!level)
            return nullptr;
        EXPECT_EQ(level->getChapter(), kFirstChapter);
        EXPECT_EQ(profileInt(profile::kCurrentClaws, -1), claws - 1) << "the level cost a claw";
        EXPECT_EQ(profileInt(profile::kLastPlayedChapter, 0), kFirstChapter);
        return level;
    }

    /// The lines logged so far that tell of a failed lookup.
    std::vector<std::string> failedLookups() const { return ScenarioSteps::failedLookups(game.getLog()); }

    static int profileInt(const std::string& key, int fallback) {
        return engine::SettingsStore::get().getIntegerForKey(key, fallback);
    }

    HeadlessGame game{PAWPOP_ASSET_TREE};
    RecordingPeer peer;
    AppDelegate application;
    ScenarioSteps steps{game};
};

TEST_F(ScenarioTest, ALevelPausedAndWonFromTheMapIsRecordedAndTheSuccessPopupLeadsBackToTheMap) {
    GameScene* level = reachTheLevel();
    ASSERT_NE(level, nullptr);
    const int peasBefore = profileInt(profile::kCurrentPeas, profile::kCurrentPeasDefault);
    const int clawsBefore = profileInt(profile::kCurrentClaws, profile::kCurrentClawsDefault);
    const std::string nextChapterStars = profile::chapterStarsKey(kFirstChapter + 1);
    ASSERT_EQ(profileInt(nextChapterStars, profile::kChapterStarsLocked), profile::kChapterStarsLocked);

    // A pause on the way: the popup opens over the level and "resume" closes it again.
    steps.tapNode(level->getPauseButton());
    ASSERT_TRUE(steps.runUntil([level] { return popupOver<PauseLayer>(level) != nullptr; }, 1))
        << "the pause popup opens";
    steps.runFor(1);  // the popup's opening
    steps.tapNode(popupOver<PauseLayer>(level)->getLayout().find("btn_resume"));
    ASSERT_TRUE(steps.runUntil([level] { return popupOver<PauseLayer>(level) == nullptr; }, 2))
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

    steps.runFor(2);  // the stars show
    steps.tapNode(success->getLayout().find("btn_menu"));
    ASSERT_TRUE(steps.runUntil([] { return ScenarioSteps::shown<MapScene>() != nullptr; }, 2))
        << "\"menu\" leads to the map";
    steps.runFor(1.5f);
    EXPECT_EQ(ScenarioSteps::shown<GameScene>(), nullptr);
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
    ASSERT_TRUE(steps.runUntil([&player] { return player.offerShown(); }, 3))
        << "the offer of more bubbles drops in once they run out (" << shots << " shots)";
    EXPECT_EQ(popupOver<FailureLayer>(level), nullptr) << "nothing is lost while the offer is up";
    ASSERT_TRUE(player.declineOffer());
    ASSERT_TRUE(steps.runUntil([level] { return popupOver<FailureLayer>(level) != nullptr; }, 10))
        << "the failure popup opens once the offer is declined";
    EXPECT_EQ(popupOver<SuccessLayer>(level), nullptr);
    EXPECT_EQ(profileInt(profile::chapterStarsKey(kFirstChapter + 1), profile::kChapterStarsLocked),
              profile::kChapterStarsLocked)
        << "a lost chapter opens nothing";
    EXPECT_EQ(profileInt(profile::kCurrentClaws, profile::kCurrentClawsDefault), clawsBefore)
        << "a lost level gives no claw back";
    EXPECT_TRUE(peer.sentMethod("um_faillevel"));

    steps.runFor(1);
    steps.tapNode(popupOver<FailureLayer>(level)->getLayout().find("btn_retry"));
    ASSERT_TRUE(steps.runUntil([] { return ScenarioSteps::shown<MapScene>() != nullptr; }, 2))
        << "\"retry\" leads to the map";
    EXPECT_TRUE(engine::SettingsStore::get().getBoolForKey(profile::kPopLastPlayedChapter, false))
        << "the map is asked to reopen the chapter";
    ChapterTargetLayer* reopened = steps.waitForReopenedPopup(ScenarioSteps::shown<MapScene>());
    ASSERT_NE(reopened, nullptr) << "the map reopens the level's start popup";
    EXPECT_EQ(reopened->getLevel(), kFirstChapter);
    EXPECT_FALSE(engine::SettingsStore::get().getBoolForKey(profile::kPopLastPlayedChapter, true))
        << "the map took the request";
    EXPECT_EQ(failedLookups(), std::vector<std::string>{});
}

TEST_F(ScenarioTest, FromTheMapThroughAWinAndNextIntoTheNextLevelsPopupWithTheProfileRightAtEveryStep) {
    engine::SettingsStore& store = engine::SettingsStore::get();
    MapScene* map = steps.reachTheMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(profileInt(profile::kCurrentClaws, -1), 5) << "a new player's bar is full and saved";
    EXPECT_FALSE(MapScene::isPlayable(kFirstChapter + 1)) << "level 2 waits for level 1";

    ChapterTargetLayer* popup = steps.openLevel(map, kFirstChapter);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(profileInt(profile::kCurrentClaws, -1), 5) << "opening the popup costs nothing";
    GameScene* level = steps.play(popup);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(profileInt(profile::kCurrentClaws, -1), 4);
    EXPECT_GE(profileInt(profile::kClawRemainderTime, -1), 299)
        << "the countdown ran on during the claw's flight";
    EXPECT_LE(profileInt(profile::kClawRemainderTime, -1), 300);

    const PlayResult result = LevelPlay(level, [this](float dt) { game.step(dt); }).playToEnd();
    ASSERT_TRUE(result.won()) << outcomeName(result.outcome);
    SuccessLayer* success = popupOver<SuccessLayer>(level);
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(profileInt(profile::kCurrentClaws, -1), 5) << "the win gave the claw back";
    EXPECT_EQ(profileInt(profile::chapterStarsKey(kFirstChapter), -1), success->getStars());
    EXPECT_EQ(profileInt(profile::chapterStarsKey(kFirstChapter + 1), -1), profile::kChapterStarsOpen);
    EXPECT_EQ(profileInt(profile::kHighPlayedChapter, 0), kFirstChapter);
    const int stars = success->getStars();

    steps.runFor(2);
    steps.tapNode(success->getLayout().find("btn_next"));
    ASSERT_TRUE(steps.runUntil([] { return ScenarioSteps::shown<MapScene>() != nullptr; }, 2));
    map = ScenarioSteps::shown<MapScene>();
    EXPECT_EQ(profileInt(profile::kLastPlayedChapter, 0), kFirstChapter + 1);
    EXPECT_TRUE(store.getBoolForKey(profile::kPopLastPlayedChapter, false));
    EXPECT_TRUE(MapScene::isPlayable(kFirstChapter + 1)) << "level 2 is open";
    EXPECT_EQ(map->getLevelStars(kFirstChapter), stars);

    ChapterTargetLayer* reopened = steps.waitForReopenedPopup(map);
    ASSERT_NE(reopened, nullptr) << "the new map reopens the start popup by itself";
    EXPECT_EQ(reopened->getLevel(), kFirstChapter + 1);
    EXPECT_FALSE(store.getBoolForKey(profile::kPopLastPlayedChapter, true));
    EXPECT_EQ(map->getMarkerLevel(), kFirstChapter + 1);
    EXPECT_EQ(map->getStatusBar()->getCurrentClaws(), 5);
    EXPECT_EQ(profileInt(profile::kCurrentClaws, -1), 5);
    EXPECT_EQ(failedLookups(), std::vector<std::string>{});
}

// Going back and forth between the title and the map, by the map's home button and by the
// back key, shows the same title each time: the scene stack stays at loading, title and map.
TEST_F(ScenarioTest, TitleAndMapRoundTripsNeverGrowTheSceneStack) {
    engine::Director* director = engine::Director::getInstance();
    MapScene* map = steps.reachTheMap();
    ASSERT_NE(map, nullptr);
    const std::size_t withMap = director->getSceneCount();
    StartScene* title = nullptr;
    for (int trip = 0; trip < 12; ++trip) {
        steps.runFor(0.5f);
        if (trip % 2 == 0) {
            ASSERT_TRUE(steps.tapNode(map->getBackButton()));
        } else {
            director->getEventDispatcher()->dispatchKey(engine::KeyCode::Back, true);
            director->getEventDispatcher()->dispatchKey(engine::KeyCode::Back, false);
        }
        ASSERT_TRUE(steps.runUntil([] { return ScenarioSteps::shown<StartScene>() != nullptr; }, 1))
            << "trip " << trip;
        if (!title)
            title = ScenarioSteps::shown<StartScene>();
        EXPECT_EQ(ScenarioSteps::shown<StartScene>(), title)
            << "the title waiting under the map, trip " << trip;
        EXPECT_EQ(director->getSceneCount(), withMap - 1) << "trip " << trip;
        map = steps.reachTheMap();
        ASSERT_NE(map, nullptr) << "trip " << trip;
        EXPECT_EQ(director->getSceneCount(), withMap) << "trip " << trip;
    }
    EXPECT_EQ(failedLookups(), std::vector<std::string>{});
}

// A phone may end the game at any moment. Killed right after play spent a claw, before the
// level's first frame, the game must come back with the claw spent: neither lost nor refunded.
TEST(ScenarioKillTest, AGameKilledBetweenSpendingAClawAndTheLevelsFirstFrameKeepsTheClawSpent) {
    const engine::testing::TempFolder folder;
    const std::string path = (folder / engine::FileSettingsStore::kFileName).string();

    EXPECT_EXIT(
        {
            HeadlessGame game(PAWPOP_ASSET_TREE);
            std::unique_ptr<engine::FileSettingsStore> profileFile = engine::FileSettingsStore::open(path);
            engine::SettingsStore::install(profileFile.get());
            AppDelegate application;
            if (!application.applicationDidFinishLaunching())
                std::_Exit(2);
            ScenarioSteps steps(game);
            ChapterTargetLayer* popup = steps.openLevel(steps.reachTheMap(), kFirstChapter);
            if (!popup)
                std::_Exit(3);
            steps.runFor(0.7f);
            steps.tapNode(popup->getLayout().find("btn_bg_green"));
            if (!popup->isPlaying())
                std::_Exit(4);
            std::raise(SIGKILL);  // the claw is in flight; the level has not drawn a frame
        },
        ::testing::KilledBySignal(SIGKILL), "");

    // What the next launch finds, and the bar it builds from it at the same moment.
    HeadlessGame game(PAWPOP_ASSET_TREE);
    std::unique_ptr<engine::FileSettingsStore> profileFile = engine::FileSettingsStore::open(path);
    engine::SettingsStore::install(profileFile.get());
    EXPECT_EQ(profileFile->getIntegerForKey(profile::kCurrentClaws, -1), 4);
    EXPECT_EQ(profileFile->getIntegerForKey(profile::kClawRemainderTime, -1), 300);
    StatusBarLayer* bar = StatusBarLayer::create();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getCurrentClaws(), 4);
    EXPECT_EQ(bar->getSecondsToNextClaw(), 300);
    engine::SettingsStore::install(&game.getStore());
}

}  // namespace
