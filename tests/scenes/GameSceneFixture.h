#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "board/BubbleClear.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/PictureCodecs.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/TextureContainer.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/input/EventDispatcher.h"
#include "pawpop/TextureKey.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingContent.h"
#include "shooter/Cats.h"
#include "tools/levelbot/ScriptedPlayer.h"
#include "utility/ProfileKeys.h"

namespace game::testing {

/// A real level in the game's real art: the built asset tree (sheets, whole pictures,
/// layouts and the 18 skeletal animations) with the level files and the target file copied
/// from the sources, so a test may replace a level with writeAsset("levels/…"). Sound and
/// music are on; the random generator is seeded and the clock fixed by the game fixture, so
/// a level plays the same way every run. Touches go through the engine's event dispatcher.
class GameSceneFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        installDecoders();
        linkBuiltTree();
        loadArt();
        store.setBoolForKey(profile::kSoundOn, true);
        store.setBoolForKey(profile::kMusicOn, true);
        engine::MessageBridge::get().setPeer(nullptr);
        clearLog();
    }

    void TearDown() override {
        director->reset();
        for (const auto& [name, texture] : wholePictures())
            engine::TextureCache::getInstance()->removeTextureForKey(name);
        GameFixture::TearDown();
    }

    /// The level of board kind `mode`, level `level` of its file, as chapter `chapter`, in the
    /// fixture's running scene; a test failure when it cannot be made.
    GameScene* openLevel(int mode = 1, int level = 1, int chapter = 1) {
        GameScene* game = GameScene::create(mode, level, chapter);
        EXPECT_NE(game, nullptr);
        if (game)
            scene->addChild(game);
        return game;
    }

    /// Opens a level and plays frames until the shooter holds its bubbles and takes touches.
    GameScene* openReadyLevel(int mode = 1, int level = 1, int chapter = 1) {
        GameScene* game = openLevel(mode, level, chapter);
        if (!game)
            return nullptr;
        ScriptedPlayer player = playerFor(game);
        EXPECT_TRUE(player.waitUntilReady()) << "the level never became ready";
        return game;
    }

    /// A scripted player of `game` that steps this fixture's frames.
    ScriptedPlayer playerFor(GameScene* game) {
        return ScriptedPlayer(game, [this](float dt) { director->step(dt); });
    }

    /// A touch that begins at `from`, moves to `to` and ends there, in world coordinates.
    void touch(engine::Vec2 from, engine::Vec2 to) {
        engine::EventDispatcher* dispatcher = director->getEventDispatcher();
        dispatcher->dispatchTouchBegan(nextTouchId, from);
        if (!(to == from))
            dispatcher->dispatchTouchMoved(nextTouchId, to);
        dispatcher->dispatchTouchEnded(nextTouchId, to);
        ++nextTouchId;
    }
    void tap(engine::Vec2 point) { touch(point, point); }

    /// The middle of a node's bounding box, in world coordinates.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        const engine::Vec2 middle{box.getMidX(), box.getMidY()};
        return node->getParent() ? node->getParent()->convertToWorldSpace(middle) : middle;
    }

    /// The first child of `parent` of type T, or nullptr.
    template <class T>
    static T* childOfType(const engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        }
        return nullptr;
    }

    /// Log lines that tell of a picture, frame, animation or file the game asked for and did
    /// not get.
    std::vector<std::string> failedLookups() const {
        std::vector<std::string> failed;
        for (const std::string& line : logLines) {
            for (const char* sign :
                 {"Invalid spriteFrameName", "missing", "not found", "cannot", "could not"}) {
                if (line.find(sign) != std::string::npos) {
                    failed.push_back(line);
                    break;
                }
            }
        }
        return failed;
    }

    /// How often the effect `file` was played.
    int timesPlayed(const std::string& file) const {
        int count = 0;
        for (const std::string& played : audio.getPlayedEffects())
            count += played == file ? 1 : 0;
        return count;
    }

    int nextTouchId = 1;

private:
    static void installDecoders() {
        // Another fixture may have left its own decoders and key behind.
        engine::registerPictureDecoders();
        engine::TextureContainer::registerDecoder();
        engine::TextureContainer::setEncryptionKey(pawpop::kTextureKey[0], pawpop::kTextureKey[1],
                                                   pawpop::kTextureKey[2], pawpop::kTextureKey[3]);
    }

    /// The test's asset folder: links to the built tree, and copies of the authored levels
    /// and targets that a test may overwrite.
    void linkBuiltTree() {
        namespace fs = std::filesystem;
        const fs::path root = engine::FileUtils::getInstance()->getAssetRoot();
        for (const fs::directory_entry& entry : fs::directory_iterator(PAWPOP_ASSET_TREE)) {
            const std::string name = entry.path().filename().string();
            if (name != "levels" && name != "targetinfo.xml")
                fs::create_directory_symlink(entry.path(), root / name);
        }
        fs::create_directories(root / "levels");
        for (const fs::directory_entry& entry :
             fs::directory_iterator(fs::path(PAWPOP_SOURCE_ASSETS) / "levels"))
            fs::copy_file(entry.path(), root / "levels" / entry.path().filename());
        fs::copy_file(fs::path(PAWPOP_SOURCE_ASSETS) / "targetinfo.xml", root / "targetinfo.xml");
    }

    /// The whole pictures the level shows, decoded once per run and kept here, since other
    /// fixtures clear or replace the texture cache's entries of the same names.
    static std::map<std::string, engine::RefPtr<engine::Texture2D>>& wholePictures() {
        static std::map<std::string, engine::RefPtr<engine::Texture2D>> pictures;
        return pictures;
    }

    void loadArt() {
        auto* textures = engine::TextureCache::getInstance();
        auto& pictures = wholePictures();
        if (pictures.empty()) {
            for (const auto& sheet : loading_content::kSheets)
                pictures[sheet.texture] = textures->load(sheet.texture);
            for (const char* name :
                 {"map/bj1.jpg", "map/bj2.jpg", "map/bj3.jpg", "map/whiteside.png", "map/gamescenebottom.png",
                  "map/gamescenetop.png", "map/framegrass.png", "map/mapbg.jpg"})
                pictures[name] = textures->load(name);
            for (const char* armature : loading_content::kArmatures) {
                const std::string png = loading_content::armatureFiles(armature).texture;
                pictures[png] = textures->load(png);
            }
        }
        for (const auto& [name, texture] : pictures) {
            ASSERT_TRUE(texture) << name;
            textures->addTexture(name, texture.get());
        }
        for (const auto& sheet : loading_content::kSheets) {
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                sheet.frameList, pictures[sheet.texture].get()))
                << sheet.frameList;
        }
        for (const char* armature : loading_content::kArmatures) {
            const auto files = loading_content::armatureFiles(armature);
            ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
                files.texture, files.frameList, files.data))
                << armature;
        }
    }
};

}  // namespace game::testing
