/*
 * Prepares the engine's shared singletons for each layout test and puts them back afterwards, so
 * tests don't see each other's frames, textures or log lines. Setting up points the file lookup at
 * the built tree, installs the decoder key and then registers the sheets. A test calls load() for
 * a node tree, and for a timeline if it wants one, and reads logLines for what the engine said
 * meanwhile. The fixture owns the loaded roots, so tests work with raw pointers.
 */
#pragma once

#include <gtest/gtest.h>

#include <pawpop/TextureKey.h>

#include <string>
#include <vector>

#include "BuiltTree.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/TextureContainer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/CSLoader.h"

namespace content {

/// The fourteen layout files the game loads.
inline const std::vector<std::string> kLayoutFiles = {
    "csb/MainScene.csb",   "csb/maplayer.csb",     "csb/maptopleftlayer.csb", "csb/maptoprightlayer.csb",
    "csb/targetlayer.csb", "csb/successlayer.csb", "csb/failurelayer.csb",    "csb/pauselayer.csb",
    "csb/quit.csb",        "csb/ratelayer.csb",    "csb/shoplayer.csb",       "csb/buylifelayer.csb",
    "csb/dailylayer.csb",  "csb/spinlayer.csb",
};

/// The engine reading the built tree as the game does: the six sheets registered (their
/// containers decoded with the build's key), the log captured.
class LayoutFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so it must be replaced before the fixture is destroyed;
        // TearDown does that.
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance()->setAssetRoot(kAssetDir);
        engine::TextureContainer::setEncryptionKey(pawpop::kTextureKey[0], pawpop::kTextureKey[1],
                                                   pawpop::kTextureKey[2], pawpop::kTextureKey[3]);
        engine::TextureContainer::registerDecoder();
        for (const char* sheet : {"layouts", "bubbles", "selects", "signs", "others", "numbers"}) {
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                std::string("pictures/") + sheet + ".plist"))
                << sheet;
        }
        // Forgets what set-up logged, so a test that expects an empty log judges only its own
        // loading and playing.
        logLines.clear();
    }

    void TearDown() override {
        // The trees in `held` are still alive here, because the fixture's members are destroyed
        // only after TearDown returns.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::Director::getInstance()->reset();
        engine::setLogSink({});
    }

    /// The layout's tree with its timeline running on it, held until the test ends.
    engine::Node* load(const std::string& file, engine::ActionTimeline** timeline = nullptr) {
        engine::Node* root = engine::CSLoader::createNode(file);
        // On this path *timeline is left unwritten, so callers set their pointer to nullptr first
        // and check it along with the root.
        if (!root) {
            return nullptr;
        }
        held.emplace_back(root);
        if (timeline) {
            *timeline = engine::CSLoader::createTimeline(file);
            if (*timeline) {
                root->runAction(*timeline);
            }
        }
        return root;
    }

    std::vector<std::string> logLines;
    std::vector<engine::RefPtr<engine::Node>> held;
};

}  // namespace content
