#pragma once

#include <memory>
#include <string>

#include "EngineFixture.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PictureCodecs.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"

namespace engine::testing {

/// The engine fixture reading the built asset tree with the real PNG decoder.
class AnimationTreeFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        registerPictureDecoders();
        FileUtils::getInstance()->setAssetRoot(PAWPOP_ASSET_TREE);
    }
    void TearDown() override {
        ArmatureDataManager::getInstance()->removeAll();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        EngineFixture::TearDown();
    }

    /// Loads an armature's three files as the loading scene does; its data, or nullptr.
    static std::shared_ptr<const ArmatureData> loadArmature(const std::string& name) {
        const std::string folder = "animations/" + name + "/" + name;
        if (!ArmatureDataManager::getInstance()->addArmatureFileInfo(folder + "0.png", folder + "0.plist",
                                                                     folder + ".ExportJson")) {
            return nullptr;
        }
        return ArmatureDataManager::getInstance()->getArmatureData(name);
    }
};

}  // namespace engine::testing
