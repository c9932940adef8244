/*
 * Builds a throwaway asset folder, installs a memory store and a fixed clock, loads the sheets and
 * animations, and runs a game scene under the director, so that a benchmark can time a busy frame.
 * For each frame the caller runs prepareFrame, which may itself step the game through the scripted
 * player, and then frame, which steps once and fills the queue. The singletons and the folder are
 * shared by the whole process, so two of these objects must not live at the same time.
 */
#include "ShotFrameLevel.h"

#include <box2d/box2d.h>

#include <unistd.h>

#include <fstream>
#include <string>

#include "board/BubbleClear.h"
#include "board/CellCode.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PictureCodecs.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureContainer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "pawpop/TextureKey.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingContent.h"
#include "tools/levelbot/ScriptedPlayer.h"

ShotFrameLevel::ShotFrameLevel() {
    namespace fs = std::filesystem;
    engine::setLogSink([](const std::string&) {});
    // The process id keeps benchmarks that run side by side out of each other's folders.
    folder = fs::temp_directory_path() / ("pawpop_shot_frame_level_" + std::to_string(::getpid()));
    fs::create_directories(folder / "levels");
    // Everything but the levels is linked rather than copied; levels is a real folder, so the file
    // written below does not land in the asset tree.
    for (const fs::directory_entry& entry : fs::directory_iterator(PAWPOP_ASSET_TREE)) {
        const std::string name = entry.path().filename().string();
        if (name != "levels")
            fs::create_directory_symlink(entry.path(), folder / name);
    }
    std::ofstream level(folder / "levels" / "classicalbubble.xml");
    level << "<levels><level a=\"1\" b=\"1000000\" c=\"11\" d=\"6\">";
    for (int row = 0; row < 12; ++row)
        level << "<row>11111111111</row>";
    level << "</level></levels>\n";
    // Flushes the text to disk now; otherwise the stream would stay open until the constructor
    // ends, after the game has been created.
    level.close();

    engine::FileUtils::getInstance()->setAssetRoot(folder.string());
    engine::SettingsStore::install(&store);
    clock.set(2026, 12, 23, 12, 0, 0);
    engine::Clock::install(&clock);
    engine::registerPictureDecoders();
    // The decoders and the key have to be in place before the first sheet is loaded below.
    engine::TextureContainer::registerDecoder();
    engine::TextureContainer::setEncryptionKey(pawpop::kTextureKey[0], pawpop::kTextureKey[1],
                                               pawpop::kTextureKey[2], pawpop::kTextureKey[3]);
    for (const auto& sheet : loading_content::kSheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.frameList);
    for (const char* name : loading_content::kArmatures) {
        const auto files = loading_content::armatureFiles(name);
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(files.texture, files.frameList,
                                                                        files.data);
    }

    director = engine::Director::getInstance();
    director->reset();
    director->setFrameSize({720, 1280});
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->step(0);
    game = GameScene::create(1, 1, 1);
    scene->addChild(game);
    // The player advances time through this director, so its waits run the same game that frame()
    // measures.
    player = std::make_unique<ScriptedPlayer>(game, [this](float dt) { director->step(dt); });
    player->waitUntilReady();
}

ShotFrameLevel::~ShotFrameLevel() {
    // The player goes first, since it holds the game and a callback that uses the director.
    player.reset();
    director->reset();
    engine::ArmatureDataManager::getInstance()->removeAll();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    // The store and the clock are members, so they are uninstalled before they are destroyed.
    engine::SettingsStore::install(nullptr);
    engine::Clock::install(nullptr);
    engine::setLogSink({});
    std::error_code ignored;
    // Removes the links without following them, so the asset tree stays; a failure is ignored
    // because a destructor must not throw.
    std::filesystem::remove_all(folder, ignored);
}

void ShotFrameLevel::prepareFrame() {
    if (!game->getFlyingBubble()) {
        player->waitForRoundOver();
        player->waitUntilReady();
        // Alternate sides so the board stays full across the screen.
        player->shootAt(nextAimLeft ? 100.0f : 80.0f);
        nextAimLeft = !nextAimLeft;
    }
    int falling = 0;
    // Counts the dynamic bodies in the physics world as the bubbles still falling.
    for (b2Body* body = game->getWorld()->GetBodyList(); body; body = body->GetNext())
        falling += body->GetType() == b2_dynamicBody ? 1 : 0;
    // Adds only the shortfall: with 97 falling it makes three more, in colour offsets 1, 2 and 3,
    // and with 100 or more it makes none.
    for (; falling < kFallingBubbles; ++falling) {
        const engine::Vec2 top{60 + static_cast<float>(engine::Random::nextInt(600)),
                               1300 + static_cast<float>(engine::Random::nextInt(500))};
        game->getBoard()->initBubbles(static_cast<char>(CellCode::kFirstColour + falling % 6),
                                      game->convertToWorldSpace(top));
    }
}

// The fixed step gives each measured frame the same amount of game time, however long it takes to
// compute.
void ShotFrameLevel::frame() {
    director->step(1.0f / 60.0f);
    director->renderScene(queue);
}

bool ShotFrameLevel::shotInFlight() const {
    return game->getFlyingBubble() != nullptr;
}
