#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/backends/null/NullAudioPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/store/MemorySettingsStore.h"
#include "utility/AudioMgr.h"

namespace game::testing {

/// A headless game world for one test: a running scene on a 720 × 1280 screen stepped by
/// hand, an in-memory profile, a silent audio player that records requests, a fake clock,
/// a seeded random generator, the log captured, the bubble pictures registered as blank
/// frames, and a fresh asset folder that tests write level files into.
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

        registerPictures();
        previousAssetRoot = engine::FileUtils::getInstance()->getAssetRoot();
        assetFolder = std::filesystem::temp_directory_path() /
                      ("pawpop_game_test_" + std::to_string(::getpid()) + "_" + testName());
        std::filesystem::create_directories(assetFolder);
        engine::FileUtils::getInstance()->setAssetRoot(assetFolder.string());
    }

    void TearDown() override {
        director->reset();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::FileUtils::getInstance()->setAssetRoot(previousAssetRoot);
        std::error_code ignored;
        std::filesystem::remove_all(assetFolder, ignored);
        engine::SettingsStore::install(nullptr);
        engine::AudioPlayer::install(nullptr);
        engine::Clock::install(nullptr);
        engine::setLogSink({});
    }

    /// Writes a file under the test's asset folder ("levels/classicalbubble.xml").
    void writeAsset(const std::string& name, const std::string& text) {
        const std::filesystem::path path = assetFolder / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    /// Runs `count` frames of `dt` seconds.
    void stepFrames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i)
            director->step(dt);
    }

    /// Runs frames for about `seconds`.
    void stepSeconds(float seconds) { stepFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

    /// Forgets the lines logged so far.
    void clearLog() { logLines.clear(); }

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
    engine::MemorySettingsStore store;
    engine::NullAudioPlayer audio;
    engine::FakeClock clock;
    std::vector<std::string> logLines;

private:
    // Every bubble picture "bubble048.png" … "bubble122.png", the board's other frames and
    // the number glyphs, as 79 × 77 pieces of one blank texture.
    static void registerPictures() {
        auto* texture = engine::Texture2D::create(80, 80, std::vector<std::uint8_t>(80 * 80 * 4, 255));
        auto* cache = engine::SpriteFrameCache::getInstance();
        auto add = [&](const std::string& name) {
            cache->addSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, 79, 77}), name);
        };
        for (int value = '0'; value <= 'z'; ++value) {
            char name[24];
            std::snprintf(name, sizeof name, "bubble%03d.png", value);
            add(name);
        }
        for (const char* name : {"bubblelight.png", "bubbleframe.png", "btn_cat_skill1.png", "hammer.png"})
            add(name);
        for (const char* family : {"white", "yellow", "green"}) {
            for (int digit = 0; digit <= 9; ++digit)
                add(family + std::to_string(digit) + ".png");
            add(std::string(family) + "dot.png");
        }
    }

    static std::string testName() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/')
                c = '_';
        }
        return name;
    }

    std::string previousAssetRoot;
    std::filesystem::path assetFolder;
};

}  // namespace game::testing
