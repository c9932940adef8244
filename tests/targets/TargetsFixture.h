#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Sprite.h"
#include "engine/render/Texture2D.h"
#include "support/TempFolder.h"

namespace targets_testing {

/// Glyph widths of the frames registered below: digits are wider than the separator, so a
/// layout that mixes them up shows in its width.
inline constexpr float kDigitWidth = 20;
inline constexpr float kDigitHeight = 30;
inline constexpr float kDotWidth = 8;
inline constexpr float kDotHeight = 10;

/// The engine fixture with every frame the number display and the target displays ask for
/// registered from code, and the asset root pointed at a fresh folder of the test's own.
class TargetsFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        texture = engine::Texture2D::create(256, 256, std::vector<std::uint8_t>(256 * 256 * 4, 255));
        for (const char* prefix : {"white", "yellow", "green"}) {
            for (int digit = 0; digit <= 9; ++digit)
                addFrame(std::string(prefix) + std::to_string(digit) + ".png", kDigitWidth, kDigitHeight);
            addFrame(std::string(prefix) + "dot.png", kDotWidth, kDotHeight);
        }
        for (int picture = 1; picture <= 8; ++picture)
            addFrame("task_tag" + std::to_string(picture) + ".png", 60, 60);
        for (const char* name : {"task_bg.png", "task_frame.png", "whiteitalic.png", "whitemulti.png",
                                 "slider_frame_bg.png", "slider_tag.png", "font_target.png"})
            addFrame(name, 100, 50);

        savedAssetRoot = engine::FileUtils::getInstance()->getAssetRoot();
        engine::FileUtils::getInstance()->setAssetRoot(assetDir.string());
    }

    void TearDown() override {
        engine::FileUtils::getInstance()->setAssetRoot(savedAssetRoot);
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineFixture::TearDown();
    }

    void addFrame(const std::string& name, float width, float height) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(texture, {0, 0, width, height}), name);
    }

    /// Writes "targetinfo.xml" with these entries inside a root element.
    void writeTargets(const std::string& entries) {
        std::ofstream(assetDir / "targetinfo.xml") << "<targets>\n" << entries << "\n</targets>\n";
    }

    /// True when `node` has a direct child showing the registered frame `name`.
    static bool hasChildShowing(const engine::Node* node, const std::string& name) {
        const engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        return std::any_of(node->getChildren().begin(), node->getChildren().end(), [&](engine::Node* child) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(child);
            return sprite && frame && sprite->getSpriteFrame() == frame;
        });
    }

    /// The direct child of `node` that shows the frame `name`, or nullptr.
    static engine::Sprite* childShowing(const engine::Node* node, const std::string& name) {
        const engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        for (engine::Node* child : node->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
                sprite && sprite->getSpriteFrame() == frame)
                return sprite;
        return nullptr;
    }

    engine::Texture2D* texture = nullptr;
    engine::testing::TempFolder folder;
    const std::filesystem::path assetDir{folder.path()};
    std::string savedAssetRoot;
};

}  // namespace targets_testing
