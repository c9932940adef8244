#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "ScreenshotPicture.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/PictureCodecs.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/TextureContainer.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/render/Screenshot.h"
#include "pawpop/TextureKey.h"
#include "scenes/LoadingContent.h"

// Screens drawn headless from the built asset tree, written as PNGs beside the test and read
// back to check a few pixels.
namespace popups::testing {

using test_support::Rgb;
using test_support::Screenshot;

/// The colour after the popups' black veil (opacity 100 of 255).
inline Rgb dimmed(engine::Color3B c) {
    auto dim = [](int v) { return v * (255 - 100) / 255; };
    return {dim(c.r), dim(c.g), dim(c.b)};
}

/// True when every channel is within `tolerance`.
inline bool near(Rgb a, Rgb b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

/// The game fixture on a 720 × 1280 screen with the built tree's six sheets and the level-end
/// armature loaded, over a plain meadow-green background.
class ScreenshotFixture : public game::testing::GameFixture {
protected:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;
    static constexpr engine::Color3B kBackground{110, 190, 120};

    void SetUp() override {
        GameFixture::SetUp();
        engine::registerPictureDecoders();
        engine::TextureContainer::registerDecoder();
        engine::TextureContainer::setEncryptionKey(pawpop::kTextureKey[0], pawpop::kTextureKey[1],
                                                   pawpop::kTextureKey[2], pawpop::kTextureKey[3]);
        engine::FileUtils::getInstance()->setAssetRoot(PAWPOP_ASSET_TREE);
        for (const char* layout : {"csb/successlayer.csb", "csb/failurelayer.csb", "csb/pauselayer.csb"})
            ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(layout))
                << "the built asset tree has no " << layout;
        for (const auto& sheet : loading_content::kSheets) {
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                sheet.frameList, engine::TextureCache::getInstance()->addImage(sheet.texture)))
                << sheet.frameList;
        }
        const auto banner = loading_content::armatureFiles("success_failure");
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
            banner.texture, banner.frameList, banner.data));
        engine::MessageBridge::get().setPeer(nullptr);
        store.setBoolForKey("SoundOn", true);
        store.setBoolForKey("MusicOn", true);

        director->setFrameSize({kWidth, kHeight});
        scene->addChild(engine::LayerColor::create({kBackground.r, kBackground.g, kBackground.b, 255}));
        std::filesystem::create_directories(test_support::screenshotFolder(PAWPOP_SCREENSHOT_DIR));
    }

    void TearDown() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        GameFixture::TearDown();
    }

    /// Lets the scene's animations settle and renders the screen to NAME.png.
    std::unique_ptr<Screenshot> shoot(const std::string& name) {
        stepSeconds(3.0f);
        const std::string path = test_support::screenshotFolder(PAWPOP_SCREENSHOT_DIR) + "/" + name + ".png";
        EXPECT_TRUE(engine::saveScreenshot(path, kWidth, kHeight)) << path;
        auto picture = std::make_unique<Screenshot>(path);
        EXPECT_TRUE(picture->loaded()) << path;
        if (!picture->loaded())
            return nullptr;
        return picture;
    }
};

}  // namespace popups::testing
