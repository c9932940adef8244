// The loading screen: what it loads and in which order, one load at a time; the first run
// of the profile; damaged or missing content; the cover and the animation on screens of
// either shape; the platform requests on entry; and a load that finishes after the screen
// was torn down.
#include "LoadingFixture.h"
#include "engine/armature/Armature.h"
#include "engine/core/Sprite.h"

namespace game::testing {
namespace {

using LoadingSceneTest = LoadingFixture;

/// Everything the screen loads, in the one order it may happen: the cover and its animation
/// at once, the sheets decoded ahead from the first frame, each sheet made available only
/// once the one before is, the profile after the last sheet, each animation asked for only
/// once the one before is in, the sounds after the last animation, then the title.
std::vector<std::string> expectedOrder() {
    std::vector<std::string> order = {"decode " + kCover, "decode animations/app_loading/app_loading0.png",
                                      "armature app_loading"};
    for (const std::string& sheet : kOrderedSheetNames)
        order.push_back("decode pictures/" + sheet + ".pvr.ccz");
    for (const std::string& sheet : kOrderedSheetNames)
        order.push_back("sheet " + sheet);
    order.push_back("profile");
    for (const std::string& name : kArmatureNames) {
        order.push_back("decode animations/" + name + "/" + name + "0.png");
        order.push_back("armature " + name);
    }
    order.push_back("audio");
    order.push_back("title");
    return order;
}

TEST_F(LoadingSceneTest, LoadsSheetsThenProfileThenAnimationsThenSoundsOneAtATimeAndPushesTheTitle) {
    writeAllContent();
    launch();

    for (int frame = 0; frame < 27; ++frame)  // 0.45 s
        watchedFrame();
    // The screen shows for half a second before the first sheet is available.
    EXPECT_TRUE(notesStartingWith("sheet ").empty());
    // Then one sheet a frame, each on the frame after the one before.
    for (std::size_t frame = 0; frame < 60 && notesStartingWith("sheet ").size() < kOrderedSheetNames.size();
         ++frame) {
        const std::size_t before = notesStartingWith("sheet ").size();
        watchedFrame();
        EXPECT_LE(notesStartingWith("sheet ").size(), before + 1);
        if (before > 0)
            EXPECT_EQ(notesStartingWith("sheet ").size(), before + 1) << "after sheet " << before;
    }

    ASSERT_TRUE(runUntilTitle());
    EXPECT_EQ(notes, expectedOrder());
    EXPECT_EQ(loading->getLoadStep(), 18);

    // The sheets were decrypted with the build's key: their frames cut real pictures.
    for (const std::string& sheet : kOrderedSheetNames) {
        engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(sheet + "_probe.png");
        ASSERT_NE(frame, nullptr) << sheet;
        EXPECT_NE(frame->getTexture(), nullptr) << sheet;
    }
    ASSERT_FALSE(sounds.getRequests().empty());
    EXPECT_EQ(sounds.getRequests().front(), "preload-music:audio/bgmusic1.ogg");

    // The title is pushed: the loading screen waits underneath, and nothing more happens.
    EXPECT_EQ(director->getSceneCount(), 2u);
    EXPECT_FALSE(loading->isRunning());
    EXPECT_NE(loading->getParent(), nullptr);
    const std::size_t notesAtTitle = notes.size();
    for (int i = 0; i < 60; ++i)
        watchedFrame();
    EXPECT_EQ(notes.size(), notesAtTitle);
    EXPECT_EQ(director->getSceneCount(), 2u);
}

struct ProfileCase {
    const char* name;
    int firstRunFlag;
    bool rewritten;
};

class LoadingProfileTest : public LoadingFixture, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(LoadingProfileTest, OnlyALaunchWhoseFirstRunDidNotFinishWritesTheStartValues) {
    const ProfileCase& c = GetParam();
    profile.setIntegerForKey("velmora_settings", c.firstRunFlag);
    profile.setIntegerForKey("current_peas", 7);
    profile.setBoolForKey("MusicOn", false);
    const std::size_t writesBefore = profile.getWriteLog().size();
    writeAllContent();
    launch();
    ASSERT_TRUE(runUntilTitle());

    if (c.rewritten) {
        EXPECT_EQ(profile.getIntegerForKey("current_peas"), 50);
        EXPECT_TRUE(profile.getBoolForKey("MusicOn"));
        EXPECT_EQ(profile.getWriteLog().back(), "velmora_settings");
        EXPECT_EQ(profile.getIntegerForKey("velmora_settings"), 1);
    } else {
        EXPECT_EQ(profile.getIntegerForKey("current_peas"), 7);
        EXPECT_FALSE(profile.getBoolForKey("MusicOn"));
        EXPECT_EQ(profile.getWriteLog().size(), writesBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Launches, LoadingProfileTest,
                         ::testing::Values(ProfileCase{"SecondLaunch", 1, false},
                                           ProfileCase{"FirstRunCutShortBeforeItsLastWrite", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class DamagedContentTest;

struct DamageCase {
    const char* name;
    void (DamagedContentTest::*write)();
    std::size_t sheetsRegistered;
    std::size_t animationsLoaded;  // the loading animation included
};

class DamagedContentTest : public LoadingFixture, public ::testing::WithParamInterface<DamageCase> {
public:
    void writeNothing() {}
    void writeSheetsPackedWithAnotherKey() {
        writeSheets({1, 2, 3, 4});
        writeAnimations();
        writeCover();
    }
    void writeAnimationDataCutShort() {
        writeSheets();
        writeAnimations(R"({"name": )");  // the loading animation stays whole
    }
};

TEST_P(DamagedContentTest, MissingOrDamagedContentStillReachesTheTitle) {
    const DamageCase& c = GetParam();
    (this->*c.write)();
    launch();
    ASSERT_TRUE(runUntilTitle());
    EXPECT_EQ(notesStartingWith("sheet ").size(), c.sheetsRegistered);
    EXPECT_EQ(notesStartingWith("armature ").size(), c.animationsLoaded);
    EXPECT_EQ(loading->getLoadStep(), 18);
    EXPECT_EQ(profile.getIntegerForKey("velmora_settings"), 1);
    EXPECT_FALSE(sounds.getRequests().empty());
    EXPECT_EQ(director->getSceneCount(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Content, DamagedContentTest,
    ::testing::Values(
        DamageCase{"EmptyAssetFolder", &DamagedContentTest::writeNothing, 0, 0},
        DamageCase{"SheetsPackedWithAnotherKey", &DamagedContentTest::writeSheetsPackedWithAnotherKey, 0, 19},
        DamageCase{"AnimationDataCutShort", &DamagedContentTest::writeAnimationDataCutShort, 6, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScreenCase {
    const char* name;
    engine::Size pixels;
    float visibleWidth;
    float coverScale;
};

class LoadingScreenShapeTest : public LoadingFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(LoadingScreenShapeTest, TheCoverFillsTheScreenAndTheAnimationPlaysInTheMiddle) {
    const ScreenCase& c = GetParam();
    director->setFrameSize(c.pixels);
    ASSERT_FLOAT_EQ(director->getVisibleSize().width, c.visibleWidth);
    writeAllContent();
    launch();

    engine::Texture2D* coverPicture = engine::TextureCache::getInstance()->getTextureForKey(kCover);
    ASSERT_NE(coverPicture, nullptr);
    engine::Sprite* cover = nullptr;
    engine::Armature* animation = nullptr;
    for (engine::Node* child : loading->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
            sprite && sprite->getTexture() == coverPicture)
            cover = sprite;
        if (auto* armature = dynamic_cast<engine::Armature*>(child))
            animation = armature;
    }
    ASSERT_NE(cover, nullptr);
    // One scale both ways, so the cover's bubbles stay round; enough to fill the screen.
    EXPECT_FLOAT_EQ(cover->getScaleX(), c.coverScale);
    EXPECT_FLOAT_EQ(cover->getScaleY(), c.coverScale);
    EXPECT_FLOAT_EQ(cover->getPositionX(), c.visibleWidth / 2);
    EXPECT_FLOAT_EQ(cover->getPositionY(), 640);
    const engine::Rect covered = cover->getBoundingBox();
    EXPECT_GE(covered.size.width, c.visibleWidth - 1e-3);
    EXPECT_GE(covered.size.height, 1280 - 1e-3);

    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getArmatureData().name, kLoadingAnimation);
    EXPECT_FLOAT_EQ(animation->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(animation->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(animation->getPositionX(), c.visibleWidth / 2);
    EXPECT_FLOAT_EQ(animation->getPositionY(), 640);
    EXPECT_EQ(animation->getAnimation()->getCurrentMovementID(), "loading");  // the first movement
    stepSeconds(1.0f);
    EXPECT_TRUE(animation->getAnimation()->isPlaying());  // it loops
}

INSTANTIATE_TEST_SUITE_P(Shapes, LoadingScreenShapeTest,
                         ::testing::Values(ScreenCase{"ThreeByFour", {1536, 2048}, 960, 3.0f},
                                           ScreenCase{"NineBySixteen", {1080, 1920}, 720, 1280.0f / 480.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingSceneTest, TellsThePlatformToHideTwoBannersAndShowTheBottomOne) {
    launch();
    ASSERT_EQ(peer.sent.size(), 3u);
    const char* events[] = {"hideAdmobBM", "hideAdmobBP", "showAdmobB"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(events[i]);
        EXPECT_EQ(peer.sent[i],
                  std::string(R"({"calling_method_name":"userActions","calling_method_params":)") +
                      R"({"to_group":"AdsNormalGroup","eventcode":")" + events[i] + R"("}})");
    }
}

TEST_F(LoadingSceneTest, WaitsForEachLoadAndDropsOneThatFinishesAfterTheScreenIsGone) {
    writeAllContent();
    gate.shut();
    launch();
    stepSeconds(0.6f);
    gate.waitUntilReached();  // the first sheet is being read

    // A load that never finishes keeps the loading screen up: nothing else is decoded or made
    // available.
    stepSeconds(2.0f);
    takeLoaderNotes();
    EXPECT_EQ(notesStartingWith("decode pictures/"),
              std::vector<std::string>{"decode pictures/layouts.pvr.ccz"});
    EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame("layouts_probe.png"));
    EXPECT_EQ(director->getSceneCount(), 1u);

    // The host quits meanwhile; the loads finish after the scene is gone: the ones decoding
    // ahead (the sheets and the title's pictures) and the chain's request for the first sheet.
    director->reset();
    gate.open();
    engine::AsyncLoader::getInstance()->waitUntilIdle();
    ASSERT_EQ(engine::MainThreadQueue::getInstance()->pendingCount(),
              kOrderedSheetNames.size() + StartScene::pictures().size() + 1);
    director->runWithScene(engine::Scene::create());
    for (int i = 0; i < 10; ++i)
        watchedFrame();

    // Nothing was asked for once the screen was gone: each sheet was decoded once, ahead, and
    // none was made available.
    std::vector<std::string> decodedAhead;
    for (const std::string& sheet : kOrderedSheetNames)
        decodedAhead.push_back("decode pictures/" + sheet + ".pvr.ccz");
    EXPECT_EQ(notesStartingWith("decode pictures/"), decodedAhead);
    EXPECT_EQ(notesStartingWith("decode animations/"),
              std::vector<std::string>{"decode animations/app_loading/app_loading0.png"});
    for (const std::string& sheet : kOrderedSheetNames)
        EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame(sheet + "_probe.png")) << sheet;
    EXPECT_EQ(director->getSceneCount(), 1u);
}

}  // namespace
}  // namespace game::testing
