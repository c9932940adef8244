// The host behind the phone's activity, driven as the JNI front end drives it: start and
// stop, touches in surface pixels, the back key, the life cycle, the platform's messages,
// and the rule that anything from another thread, or from inside the game's own call, waits
// for the next frame on the game's thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "AndroidHost.h"
#include "assets/ZipFixture.h"
#include "bridge/QuorvelUtil.h"
#include "engine/assets/FileUtils.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/store/SettingsStore.h"
#include "support/TempFolder.h"

namespace {

/// What the screen heard, with the thread it heard it on.
struct Heard {
    std::string what;
    // Left at its default for keys and purchases, which have no place.
    engine::Vec2 where;
    std::thread::id thread;
};

/// The one screen of the test game: it claims every touch, listens to the back key, counts
/// its frames and hears purchase results.
class RecordingScreen : public engine::Layer, public QuorvelUtil {
public:
    bool init() override {
        if (!Layer::init())
            return false;
        auto* touches = engine::EventListenerTouchOneByOne::create();
        // The value returned is note's constant true, which claims the touch; without a claim the
        // listener would not hear its moves and its end.
        touches->onTouchBegan = [this](engine::Touch* t) {
            return note("began " + std::to_string(t->getId()), t);
        };
        touches->onTouchMoved = [this](engine::Touch* t) { note("moved " + std::to_string(t->getId()), t); };
        touches->onTouchEnded = [this](engine::Touch* t) { note("ended " + std::to_string(t->getId()), t); };
        touches->onTouchCancelled = [this](engine::Touch* t) {
            note("cancelled " + std::to_string(t->getId()), t);
        };
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](engine::KeyCode) { note("back down"); };
        keys->onKeyReleased = [this](engine::KeyCode) { note("back up"); };
        auto* events = engine::Director::getInstance()->getEventDispatcher();
        events->addEventListenerWithSceneGraphPriority(touches, this);
        events->addEventListenerWithSceneGraphPriority(keys, this);
        // Counts only while the Director runs frames, which is how the background test tells a
        // skipped frame from a real one.
        schedule([this](float) { ++frames; }, 0, "frames");
        return true;
    }
    void getBuyResult(int sku, int resultCode) override {
        note("bought " + std::to_string(sku) + " " + std::to_string(resultCode));
    }

    // Takes the thread at the moment of the call, so a test can prove where the game's code ran.
    // It returns true for the sake of onTouchBegan.
    bool note(const std::string& what, const engine::Touch* touch = nullptr) {
        heard.push_back({what, touch ? touch->getLocation() : engine::Vec2{}, std::this_thread::get_id()});
        return true;
    }
    std::vector<std::string> whatHeard() const {
        std::vector<std::string> all;
        for (const Heard& h : heard)
            all.push_back(h.what);
        return all;
    }

    std::vector<Heard> heard;
    int frames = 0;
};

/// A game of that one screen, which stops and starts frames as the real one does. Like the
/// game's purchases, it hears the platform under a group that lives as long as the game and
/// is the same in every start ("AppGroup", "Answer"); the answers outlive each game.
class TestApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        if (!launches)
            return false;
        engine::MessageBridge::get().removeGroup("AppGroup");
        engine::MessageBridge::get().registerCallback(
            "AppGroup", "Answer", [this](const std::string& text) { answers.push_back(text); });
        engine::Scene* scene = engine::Scene::create();
        screen = engine::createAndInit<RecordingScreen>();
        scene->addChild(screen);
        engine::Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        engine::Director::getInstance()->stopAnimation();
        ++backgrounds;
    }
    void applicationWillEnterForeground() override {
        engine::Director::getInstance()->startAnimation();
        ++foregrounds;
    }

    bool launches = true;
    RecordingScreen* screen = nullptr;  // held by its scene
    std::vector<std::string> answers;
    int backgrounds = 0;
    int foregrounds = 0;
};

/// The Java side: it keeps the requests, and may call straight back into the host.
class CallingPeer : public engine::BridgePeer {
public:
    void receive(const std::string& jsonText) override {
        sent.push_back(jsonText);
        // Runs inside the game's own call to the bridge, the moment at which the host must put
        // calls off.
        if (onReceive)
            onReceive();
    }
    std::vector<std::string> sent;
    std::function<void()> onReceive;
};

class AndroidHostTest : public ::testing::Test {
protected:
    // One frame at 60 a second, in seconds.
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        std::filesystem::create_directories(folder / "assets");
        setup = {(folder / "assets").string(), (folder / "data").string(), 360, 640, ""};
    }
    void TearDown() override {
        host.stop();
        engine::MessageBridge::get().removeGroup("AppGroup");
        engine::setLogSink({});
    }

    /// Starts the game and runs its first frame, which puts its scene on screen.
    void start() {
        ASSERT_TRUE(host.start(setup));
        host.step(0);
    }
    RecordingScreen& screen() { return *application.screen; }
    std::string buyReply(int sku) const {
        return R"({"to_group":")" + application.screen->getGroupName() +
               R"(","calling_method_name":"BuyCallBack","calling_method_params":{"buyCallBack":{"resultCode":1,"sku":)" +
               std::to_string(sku) + "}}}";
    }
    /// A message for the application's own group, numbered.
    static std::string answer(int number) {
        return R"({"to_group":"AppGroup","calling_method_name":"Answer","n":)" + std::to_string(number) + "}";
    }
    std::vector<std::string> answers(std::initializer_list<int> numbers) const {
        std::vector<std::string> texts;
        for (const int n : numbers)
            texts.push_back(answer(n));
        return texts;
    }
    bool logged(const std::string& text) const {
        for (const std::string& line : logLines) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    CallingPeer peer;
    TestApplication application;
    AndroidHost host{peer, application};
    engine::testing::TempFolder folder;
    AndroidHost::Setup setup;
    std::vector<std::string> logLines;
};

TEST_F(AndroidHostTest, AStartNeedsItsFoldersAndASurfaceAndHappensOnce) {
    std::ofstream(folder / "not-a-package.apk") << "not a zip archive";
    const AndroidHost::Setup refused[] = {
        {"", setup.dataFolder, 360, 640, ""},
        {(folder / "no-such-folder").string(), setup.dataFolder, 360, 640, ""},
        {(folder / "not-a-package.apk").string(), setup.dataFolder, 360, 640, "assets/"},
        {setup.assetPath, "", 360, 640, ""},
        {setup.assetPath, setup.dataFolder, 0, 640, ""},
        {setup.assetPath, setup.dataFolder, 360, -1, ""},
    };
    for (const AndroidHost::Setup& bad : refused) {
        EXPECT_FALSE(host.start(bad)) << bad.assetPath << " " << bad.dataFolder;
        EXPECT_FALSE(host.isStarted());
    }
    EXPECT_FALSE(host.step(kFrame)) << "no frame before a start";

    start();
    EXPECT_FALSE(host.start(setup)) << "a second start";
    engine::SettingsStore::get().setIntegerForKey("probe", 7);
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "profile.dat"));
    host.stop();
    EXPECT_FALSE(host.isStarted());
    EXPECT_FALSE(host.step(kFrame));

    start();  // again, in the same process, on the same profile
    EXPECT_EQ(engine::SettingsStore::get().getIntegerForKey("probe", 0), 7);
    host.stop();

    application.launches = false;
    EXPECT_FALSE(host.start(setup));
    EXPECT_FALSE(host.isStarted());
    EXPECT_TRUE(logged("AndroidHost: the game did not start"));
}

TEST_F(AndroidHostTest, TheAssetsAreReadStraightFromThePackage) {
    const std::filesystem::path apk = folder / "pawpop.apk";
    engine::testing::ZipFixture::writeZip(
        apk, {{"assets/levels/one.xml", {'<', 'a', '/', '>'}}, {"classes.dex", {1, 2, 3}}});
    setup.assetPath = apk.string();
    setup.assetPrefix = "assets/";
    start();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    EXPECT_EQ(files->getStringFromFile("levels/one.xml"), "<a/>");
    EXPECT_FALSE(files->isFileExist("classes.dex")) << "only the entries under the prefix are assets";
    host.stop();
    EXPECT_NE(files->getAssetRoot(), apk.string()) << "the package is let go when the game stops";
}

TEST_F(AndroidHostTest, TheSoundIsSilentUntilSomethingPlaysAndWhileTheAppIsAway) {
    std::vector<std::int16_t> frames(2 * 512, 7);
    host.mixAudio(frames.data(), 512);  // before any start: the audio thread may already run
    EXPECT_EQ(frames, std::vector<std::int16_t>(2 * 512, 0));
    start();
    host.pause();
    host.mixAudio(frames.data(), 512);
    host.resume();
    host.mixAudio(frames.data(), 512);
    EXPECT_EQ(frames, std::vector<std::int16_t>(2 * 512, 0)) << "the test game plays nothing";
}

TEST_F(AndroidHostTest, TouchesArriveInWorldCoordinatesAndEachFingerGoesDownAndEndsOnce) {
    start();  // 360 x 640 pixels: half a design unit each
    host.touchDown(1, 100, 40);
    host.touchMove(1, 110, 50);
    host.touchDown(2, 300, 600);  // a second finger
    host.touchDown(1, 0, 0);      // repeated: ignored
    host.touchUp(2, 300, 600);
    host.touchUp(2, 300, 600);  // repeated: ignored
    host.touchMove(3, 1, 1);    // never down: ignored
    host.touchCancel(1, 120, 60);
    host.touchUp(1, 120, 60);  // already taken away
    host.touchDown(4, NAN, 10);
    // No step has run since the touches: calls on the game's thread, outside a frame, are heard at
    // once. Finger 1 is cancelled once and its later lift is dropped; finger 4, with a coordinate
    // that is not a number, never begins.
    EXPECT_EQ(screen().whatHeard(),
              (std::vector<std::string>{"began 1", "moved 1", "began 2", "ended 2", "cancelled 1"}));
    const engine::Vec2 first = screen().heard[0].where;
    // World units count up from the bottom: pixel (100, 40) on a 360 x 640 surface gives x = 100 *
    // 2 = 200 and y = (640 - 40) * 2 = 1200.
    EXPECT_FLOAT_EQ(first.x, 200);
    EXPECT_FLOAT_EQ(first.y, 1200);
    EXPECT_TRUE(logged("not a number"));

    host.setSurfaceSize(720, 1280);
    host.setSurfaceSize(0, 0);  // refused
    // At 720 x 1280 a pixel is one unit, so the same point gives (100, 1280 - 40) = (100, 1240).
    // This also shows that the refused 0 x 0 left the size alone.
    host.touchDown(5, 100, 40);
    EXPECT_FLOAT_EQ(screen().heard.back().where.x, 100);
    EXPECT_FLOAT_EQ(screen().heard.back().where.y, 1240);
}

TEST_F(AndroidHostTest, CallsFromAnotherThreadWaitForTheNextFrameAndRunOnTheGameThread) {
    start();
    std::thread other([this] {
        host.touchDown(1, 10, 10);
        host.touchUp(1, 10, 10);
        host.backKey();
        host.message(buyReply(3));
        host.setSurfaceSize(720, 1280);
        // A step from the wrong thread answers true, as the game is still running, but runs no
        // frame and leaves the queue as it is.
        EXPECT_TRUE(host.step(kFrame)) << "a frame is the game thread's; skipped";
    });
    // Joined before anything is read, so the checks below cannot race with the calls.
    other.join();
    EXPECT_TRUE(screen().heard.empty()) << "nothing ran on the other thread";
    EXPECT_EQ(engine::Director::getInstance()->getFrameSize().width, 360);
    EXPECT_TRUE(host.step(kFrame));
    // The queue keeps the order of the calls, and one backKey call gives both the press and the
    // release.
    EXPECT_EQ(screen().whatHeard(),
              (std::vector<std::string>{"began 1", "ended 1", "back down", "back up", "bought 3 1"}));
    for (const Heard& h : screen().heard)
        EXPECT_EQ(h.thread, std::this_thread::get_id()) << h.what;
    // The new size was queued like the rest, and holds only after the game thread's step.
    EXPECT_EQ(engine::Director::getInstance()->getFrameSize().width, 720);
}

TEST_F(AndroidHostTest, MessagesAlwaysWaitForTheNextFrame) {
    start();
    // Sent from the game's own thread, where a touch would be heard at once; a message waits even
    // there.
    host.message(buyReply(1));
    host.message("not json");
    EXPECT_TRUE(screen().heard.empty()) << "never inside the call that brought it";
    host.step(kFrame);
    // The text that is not JSON reaches no screen and does not hold up the reply before it.
    EXPECT_EQ(screen().whatHeard(), std::vector<std::string>{"bought 1 1"});
}

TEST_F(AndroidHostTest, CallsFromInsideTheGamesOwnCallWaitAndNothingStopsItThere) {
    start();
    int answered = 0;
    // Called from within host.step: the frame runs the screen's request, the bridge hands it to
    // the peer, and the peer calls back into the host.
    peer.onReceive = [&] {
        ++answered;
        host.touchDown(8, 10, 10);
        host.message(buyReply(9));
        EXPECT_TRUE(host.step(kFrame)) << "no frame inside a frame";
        host.stop();
    };
    // A request the screen sends during a frame, as screens do.
    screen().scheduleOnce([this](float) { screen().addBuyEvent(9); }, 0, "buy");
    host.step(kFrame);
    // One answer shows that the step made inside the call did not run the scheduled request a
    // second time.
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(host.isStarted()) << "stop waits for the game's own call to return";
    EXPECT_TRUE(screen().heard.empty());
    // Cleared so that the next frame is a plain one, and because the function holds a reference to
    // the local `answered`.
    peer.onReceive = {};
    host.step(kFrame);
    // The touch and the reply made inside the call arrive in their order a frame later, to a game
    // that is still running.
    EXPECT_EQ(screen().whatHeard(), (std::vector<std::string>{"began 8", "bought 9 1"}));
    EXPECT_TRUE(logged("AndroidHost: stop must come from the game's thread"));
}

TEST_F(AndroidHostTest, TheBackgroundTakesFingersAwayAndStopsFramesUntilTheAppComesBack) {
    start();
    host.touchDown(1, 10, 10);
    host.step(kFrame);
    // Read after a full step, so the count stands still unless a later step really runs a frame.
    const int framesBefore = screen().frames;
    host.pause();
    host.pause();  // once is enough
    EXPECT_EQ(application.backgrounds, 1);
    // The pause came from the game's thread and works without a step; it cancels the finger still
    // down, so the screen is not left waiting for its end.
    EXPECT_EQ(screen().whatHeard(), (std::vector<std::string>{"began 1", "cancelled 1"}));
    host.touchDown(2, 10, 10);  // nothing reaches a game in the background
    host.touchUp(1, 10, 10);
    // A step in the background still answers true, meaning the game has not ended, though it runs
    // no frame.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(host.step(kFrame));
    EXPECT_EQ(screen().frames, framesBefore) << "no frame runs in the background";

    // The resume comes from another thread, so it waits in the queue; a step must take it up even
    // while frames are stopped.
    std::thread ui([this] { host.resume(); });
    ui.join();
    host.step(kFrame);  // runs the queued resume
    EXPECT_EQ(application.foregrounds, 1);
    host.step(kFrame);
    EXPECT_GT(screen().frames, framesBefore);
    // Still only the began and the cancelled of finger 1: touches made in the background are
    // dropped, not kept for the return.
    EXPECT_EQ(screen().whatHeard().size(), 2u);
}

TEST_F(AndroidHostTest, AFrameLastsAtMostATenthOfASecond) {
    start();
    engine::Director* director = engine::Director::getInstance();
    const struct {
        double asked;
        double stepped;
    } cases[] = {{kFrame, kFrame}, {10, AndroidHost::kLongestStep}, {-1, 0}, {NAN, 0}, {INFINITY, 0}};
    for (const auto& c : cases) {
        const double before = director->getTotalTime();
        host.step(c.asked);
        // Compares the Director's own clock before and after, which shows the time the game was
        // really given.
        EXPECT_NEAR(director->getTotalTime() - before, c.stepped, 1e-6) << c.asked;
    }
    // Here the game ends itself, without host.stop; false from step is how the caller learns of
    // it.
    director->end();
    EXPECT_FALSE(host.step(kFrame)) << "the game has ended";
}

TEST_F(AndroidHostTest, MessagesWaitForAGameToRunWhateverTheLifeCycleDoes) {
    host.message(answer(1));  // before the first start
    start();
    host.step(kFrame);
    EXPECT_EQ(application.answers, answers({1}));

    // The billing dialog pauses the activity; its answer comes, and the activity is ended
    // before it comes back. The answer waits for the next start.
    host.pause();
    std::thread billing([this] { host.message(answer(2)); });
    billing.join();
    host.stop();
    host.message(answer(3));  // while no game runs
    EXPECT_EQ(application.answers, answers({1}));
    start();
    host.step(kFrame);
    EXPECT_EQ(application.answers, answers({1, 2, 3}));
    host.stop();

    // Only so many wait: the oldest go first, with one line.
    for (int i = 0; i < static_cast<int>(AndroidHost::kMostWaitingMessages) + 2; ++i)
        host.message(answer(100 + i));
    start();
    host.step(kFrame);
    ASSERT_EQ(application.answers.size(), 3 + AndroidHost::kMostWaitingMessages);
    EXPECT_EQ(application.answers[3], answer(102));
    EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                            [](const std::string& line) {
                                return line.find("the oldest is dropped") != std::string::npos;
                            }),
              2);
}

TEST_F(AndroidHostTest, OfStartsAtTheSameMomentExactlyOneWins) {
    constexpr int kThreads = 8;
    std::atomic<int> ready = 0, tried = 0, won = 0;
    std::vector<std::thread> starters;
    for (int i = 0; i < kThreads; ++i) {
        starters.emplace_back([&] {
            ++ready;
            while (ready < kThreads) {
            }
            won += host.start(setup) ? 1 : 0;
            ++tried;
            while (tried < kThreads) {  // every one lives until all have tried
            }
        });
    }
    for (std::thread& t : starters)
        t.join();
    EXPECT_EQ(won, 1);
    EXPECT_TRUE(host.isStarted());
    EXPECT_TRUE(host.stop()) << "the winner has ended: this thread may stop its game";
    EXPECT_FALSE(host.isStarted());
}

TEST_F(AndroidHostTest, AStopFromAnotherThreadDuringTheStartLeavesThePlatformConnected) {
    int connected = 0, disconnected = 0;
    AndroidHost::Link link;
    link.connect = [&] {
        ++connected;
        std::thread other([&] { EXPECT_FALSE(host.stop()) << "the game is this start's"; });
        other.join();
        return true;
    };
    link.disconnect = [&] { ++disconnected; };
    ASSERT_TRUE(host.start(setup, link));
    host.step(0);
    EXPECT_EQ(disconnected, 0);
    screen().addBuyEvent(5);
    EXPECT_EQ(peer.sent.size(), 1u) << "requests still reach the platform";
    EXPECT_TRUE(host.stop());
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(disconnected, 1);
}

TEST_F(AndroidHostTest, TheGameBelongsToTheThreadThatLastStartedItAndANewOneTakesOverOnceThatOneHasEnded) {
    int disconnected = 0;
    AndroidHost::Link link;
    link.disconnect = [&] { ++disconnected; };

    // A drawing thread starts the game and lives on: nothing of another thread's is taken.
    std::atomic<bool> ownerMayEnd = false;
    std::atomic<bool> ownerStarted = false;
    std::thread owner([&] {
        ownerStarted = host.start(setup, link);
        host.step(0);
        while (!ownerMayEnd) {
        }
    });
    while (!ownerStarted) {
    }
    EXPECT_FALSE(host.start(setup)) << "the owner lives";
    EXPECT_FALSE(host.stop()) << "the owner lives";
    EXPECT_TRUE(host.step(kFrame)) << "skipped, not ended";
    ownerMayEnd = true;
    owner.join();

    // It ended without stopping (its activity was recreated): a new drawing thread's start
    // ends the old game and starts anew there.
    EXPECT_TRUE(host.isStarted());
    ASSERT_TRUE(host.start(setup));
    EXPECT_EQ(disconnected, 1) << "the old game's platform side is let go";
    EXPECT_TRUE(logged("AndroidHost: the thread the game belonged to has ended; this start takes it over"));
    host.step(0);
    host.touchDown(1, 10, 10);
    ASSERT_EQ(screen().whatHeard(), std::vector<std::string>{"began 1"});
    EXPECT_EQ(screen().heard[0].thread, std::this_thread::get_id()) << "the game is this thread's now";
    EXPECT_TRUE(host.stop());

    // And a stop from any thread ends a game whose thread has gone.
    std::thread starter([&] { ASSERT_TRUE(host.start(setup, link)); });
    starter.join();
    EXPECT_TRUE(host.stop());
    EXPECT_EQ(disconnected, 2);
    EXPECT_FALSE(host.isStarted());
}

}  // namespace
