#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/AsyncLoader.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/TextureContainer.h"
#include "engine/core/MainThreadQueue.h"
#include "support/TempFolder.h"
#include "tools/formats/FileOutput.h"
#include "tools/formats/TextureContainerWriter.h"

namespace engine::testing {

/// The engine fixture with an asset folder of its own that tests write files into. The
/// test build reads ".png" files as unencrypted texture containers, so no image library is
/// needed; ".pvr.ccz" files use the real decoder with kKey installed.
class AssetFixture : public EngineFixture {
protected:
    static constexpr XteaKey kKey = {0x0badf00du, 0x12345678u, 0x9abcdef0u, 0x0f1e2d3cu};

    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::getInstance()->setAssetRoot(root.path());
        TextureContainer::registerDecoder();
        TextureContainer::setEncryptionKey(kKey[0], kKey[1], kKey[2], kKey[3]);
        TextureCache::getInstance()->registerDecoder(".png", [](const std::string& name, const auto& bytes) {
            return TextureContainer::decode(name, bytes);
        });
    }

    void TearDown() override {
        AsyncLoader::getInstance()->shutdown();
        MainThreadQueue::getInstance()->clear();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        ArmatureDataManager::getInstance()->removeAll();
        EngineFixture::TearDown();
    }

    /// Writes an asset file.
    void writeAsset(const std::string& name, const std::string& text) {
        ASSERT_TRUE(formats::writeFile((root / name).string(), text));
    }
    void writeAsset(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(formats::writeFile((root / name).string(), bytes));
    }
    /// Writes a picture of one colour: encrypted for ".pvr.ccz", plain for ".png".
    void writePicture(const std::string& name, int width, int height, Color4B color = {255, 255, 255, 255}) {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < width * height; ++i)
            pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
        const bool encrypted = name.ends_with(".pvr.ccz");
        writeAsset(name, formats::writeTextureContainer(pixels, width, height,
                                                        encrypted ? std::optional(kKey) : std::nullopt));
    }
    /// The log lines that mention `text`.
    std::size_t linesMentioning(const std::string& text) const {
        std::size_t count = 0;
        for (const auto& line : logLines)
            count += line.find(text) != std::string::npos;
        return count;
    }

    TempFolder root;
};

}  // namespace engine::testing
