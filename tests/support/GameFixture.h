#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "board/CellCode.h"
#include "bridge/PurchaseUtil.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/AsyncLoader.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/backends/null/NullAudioPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/store/MemorySettingsStore.h"
#include "support/TempFolder.h"
#include "tools/formats/ArmatureWriter.h"
#include "utility/AudioMgr.h"

namespace game::testing {

/// Expects a point within `tolerance` (a tenth of a unit unless given).
inline void expectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 0.1f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

/// A headless game world for one test: a running scene on a 720 × 1280 screen stepped by
/// hand, an in-memory profile, a silent audio player that records requests, a fake clock,
/// a seeded random generator, the log captured, the game's pictures registered as blank
/// frames, and a fresh asset folder that tests write level files into. Skeletal animations
/// are added by the tests that need them (addArmature, addShooterArmatures).
class GameFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr std::uint32_t kSeed = 20240301;

    void SetUp() override {
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize({720, 1280});
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->step(0);

        engine::SettingsStore::install(&store);
        engine::AudioPlayer::install(&audio);
        clock.set(2024, 3, 1, 12, 0, 0);
        engine::Clock::install(&clock);
        engine::Random::seed(kSeed);
        AudioMgr::gameRun = false;
        AudioMgr::resetMusicState();
        PurchaseUtil::getInstance()->restart();  // no purchase of an earlier test waits

        registerPictures();
        previousAssetRoot = engine::FileUtils::getInstance()->getAssetRoot();
        engine::FileUtils::getInstance()->setAssetRoot(assetFolder.path());
    }

    void TearDown() override {
        // A load a test asked for (the application's loading screen, a popup's pictures) must
        // not finish in the next test, nor its pictures stay cached there: the engine's
        // loader, queue and caches live as long as the process, and a test binary runs whole.
        engine::AsyncLoader::getInstance()->shutdown();
        engine::MainThreadQueue::getInstance()->clear();
        director->reset();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::ArmatureDataManager::getInstance()->removeAll();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::FileUtils::getInstance()->setAssetRoot(previousAssetRoot);
        engine::SettingsStore::install(nullptr);
        engine::AudioPlayer::install(nullptr);
        engine::Clock::install(nullptr);
        engine::setLogSink({});
    }

    /// Writes a file under the test's asset folder ("levels/classicalbubble.xml").
    void writeAsset(const std::string& name, const std::string& text) {
        const std::filesystem::path path = assetFolder.file(name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    /// Runs `count` frames of `dt` seconds.
    void stepFrames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i)
            director->step(dt);
    }

    /// Runs frames for about `seconds`.
    void stepSeconds(float seconds) { stepFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    /// The back key, pressed and let go.
    void pressBack() {
        director->getEventDispatcher()->dispatchKey(engine::KeyCode::Back, true);
        director->getEventDispatcher()->dispatchKey(engine::KeyCode::Back, false);
    }

    /// Forgets the lines logged so far.
    void clearLog() { logLines.clear(); }

    /// The log lines that mention `text`.
    std::size_t linesMentioning(const std::string& text) const {
        std::size_t count = 0;
        for (const std::string& line : logLines)
            count += line.find(text) != std::string::npos;
        return count;
    }

    /// Loads a skeletal animation made from `desc`; the frames its bones show must be
    /// registered (every picture this fixture registers may be used).
    static void addArmature(const formats::ArmatureDesc& desc) {
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureData(
            desc.name + ".ExportJson", formats::writeArmature(desc)));
    }

    /// Small stand-ins for the animations of the shooter and of shots in flight, at 60
    /// frames a second:
    /// - "cat_pink": movement 0 "idle", 120 frames looping, "Small" at frame 10 and "Big"
    ///   at frame 70; movement 1 "throw", 18 frames once;
    /// - "exchange_bubble": the swap button, a 60 × 60 picture centred on the node,
    ///   movement 0 looping;
    /// - "cat_purple_skill", "cat_pink_skill": a skill ball, movement 0 looping;
    /// - "cat_cerulean", "cat_purple": movement 0 "idle" looping, movement 1 "toss", 30 frames
    ///   once.
    static void addShooterArmatures() {
        auto ball = [](const std::string& name, const std::string& frame) {
            formats::ArmatureDesc desc{.name = name, .frameRate = 60};
            desc.bones = {{.name = "ball", .frame = frame}};
            desc.movements = {{.name = "idle",
                               .duration = 60,
                               .loop = true,
                               .tracks = {{.bone = "ball", .keys = {{.frame = 0}, {.frame = 60}}}}}};
            return desc;
        };
        formats::ArmatureDesc cat = ball("cat_pink", "cat_pink_body.png");
        cat.movements[0].duration = 120;
        cat.movements[0].tracks[0].keys[1].frame = 120;
        cat.movements[0].events = {{10, "Small"}, {70, "Big"}};
        cat.movements.push_back(
            {.name = "throw",
             .duration = 18,
             .loop = false,
             .tracks = {{.bone = "ball", .keys = {{.frame = 0}, {.frame = 18, .y = 10.0f}}}}});
        addArmature(cat);
        addArmature(ball("exchange_bubble", "exchange_arrows.png"));
        addArmature(ball("cat_purple_skill", "skill_ball.png"));
        addArmature(ball("cat_pink_skill", "skill_ball.png"));
        for (const char* name : {"cat_cerulean", "cat_purple"}) {
            formats::ArmatureDesc holder = ball(name, "cat_pink_body.png");
            holder.movements.push_back(
                {.name = "toss",
                 .duration = 30,
                 .loop = false,
                 .tracks = {{.bone = "ball", .keys = {{.frame = 0}, {.frame = 30, .y = 10.0f}}}}});
            addArmature(holder);
        }
    }

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
    engine::MemorySettingsStore store;
    engine::NullAudioPlayer audio;
    engine::FakeClock clock;
    std::vector<std::string> logLines;

private:
    // Every bubble picture "bubble048.png" … "bubble122.png" and the board's, shooter's and
    // buttons' other frames as 79 × 77 pieces of one blank texture; the digits and separators
    // of the number displays as 20 × 30 pieces; the swap button's picture as a 60 × 60 piece.
    static void registerPictures() {
        auto* texture = engine::Texture2D::create(80, 80, std::vector<std::uint8_t>(80 * 80 * 4, 255));
        auto* cache = engine::SpriteFrameCache::getInstance();
        auto add = [&](const std::string& name) {
            cache->addSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, 79, 77}), name);
        };
        // Every code's own picture, and the pictures the cell list names.
        for (int value = '0'; value <= 'z'; ++value)
            add(cell_list::bubblePicture(static_cast<unsigned char>(value)).c_str());
        for (const cell_list::Line& line : cell_list::kLines)
            add(cell_list::kFrameNames[static_cast<unsigned char>(line.code)].c_str());
        for (const char* name :
             {"bubblelight.png", "bubbleframe.png", "btn_cat_skill1.png", "btn_cat_skill1g.png",
              "aiming_line.png", "muzhuang.png", "buylife_light.png", "peas_btn.png", "whiteplus.png",
              "cat_pink_body.png", "skill_ball.png", "egglight.png", "bluestoneclear01.png",
              "bluestoneclear02.png"})
            add(name);
        for (const char* prefix : {"white", "yellow", "green"}) {
            for (int digit = 0; digit <= 9; ++digit) {
                cache->addSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, 20, 30}),
                                      prefix + std::to_string(digit) + ".png");
            }
            cache->addSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, 20, 30}),
                                  std::string(prefix) + "dot.png");
        }
        cache->addSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, 60, 60}), "exchange_arrows.png");

        // The launchers and the offer's parts at their drawn sizes, which their anchors and
        // fixing points are measured against.
        auto* large = engine::Texture2D::create(256, 256, std::vector<std::uint8_t>(256 * 256 * 4, 255));
        const std::pair<const char*, engine::Size> sized[] = {
            {"slingshot.png", {185, 201}},
            {"slingshot_slot.png", {73, 30}},
            {"elastic.png", {24, 24}},
            {"elastic_band.png", {40, 12}},
            {"cannon.png", {140, 205}},
            {"cannon_base.png", {140, 164}},
            {"slider_frame_bg.png", {250, 250}},
            {"slider_tag.png", {190, 180}},
            {"font_outofbubbles.png", {240, 80}},
            {"btn_close.png", {84, 84}},
            {"buy_bubbles.png", {250, 110}},
        };
        for (const auto& [name, size] : sized)
            cache->addSpriteFrame(engine::SpriteFrame::create(large, {0, 0, size.width, size.height}), name);
        for (const char* name :
             {"btn_cat_skill2.png", "btn_cat_skill2g.png", "btn_cat_skill3.png", "btn_cat_skill3g.png"})
            add(name);
    }

    std::string previousAssetRoot;
    engine::testing::TempFolder assetFolder;
};

}  // namespace game::testing
