// Pictures held by need: after a change of screen the cache keeps what a scene on the stack
// shows, what a screen asked for ahead and what was made by hand, and releases the rest
// through the textures' one way out (the release observer hears each); a released picture
// is decoded again, the same, when asked for.
#include <set>

#include "AssetFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/render/RenderQueue.h"

namespace engine::testing {
namespace {

class PictureHoldingTest : public AssetFixture {
public:
    void SetUp() override {
        AssetFixture::SetUp();
        for (const char* name : {kShown, kLoaded, kAhead})
            writePicture(name, 8, 4, {10, 20, 30, 255});
        observer = Texture2D::addReleaseObserver([this](std::uint64_t id) { dropped.insert(id); });
    }
    void TearDown() override {
        Texture2D::removeReleaseObserver(observer);
        AssetFixture::TearDown();
    }

    /// Shows another scene over the running one and lets the switch happen.
    void switchScreen() {
        director->pushScene(Scene::create());
        stepFrames(1);
    }
    static Texture2D* held(const char* name) { return TextureCache::getInstance()->getTextureForKey(name); }

    static constexpr const char* kShown = "pictures/shown.pvr.ccz";
    static constexpr const char* kLoaded = "pictures/loaded.pvr.ccz";
    static constexpr const char* kAhead = "pictures/ahead.pvr.ccz";
    static constexpr const char* kMade = "made by hand";
    std::set<std::uint64_t> dropped;
    int observer = 0;
};

TEST_F(PictureHoldingTest, AChangeOfScreenReleasesWhatNothingHoldsOrAsksForAhead) {
    TextureCache* cache = TextureCache::getInstance();
    Sprite* sprite = Sprite::create(kShown);
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    const std::uint64_t loaded = cache->addImage(kLoaded)->getId();
    cache->setPicturesAhead({kAhead});
    cache->addTexture(kMade, Texture2D::create(1, 1, {1, 2, 3, 4}));
    AsyncLoader::getInstance()->waitUntilIdle();
    stepFrames(1);
    ASSERT_NE(held(kAhead), nullptr);

    stepFrames(3);
    EXPECT_NE(held(kLoaded), nullptr) << "nothing goes without a change of screen";
    switchScreen();
    EXPECT_EQ(held(kLoaded), nullptr) << "nothing holds it";
    EXPECT_EQ(dropped, std::set<std::uint64_t>{loaded}) << "the release observer hears it go";
    EXPECT_NE(held(kShown), nullptr) << "a scene on the stack shows it";
    EXPECT_NE(held(kAhead), nullptr) << "asked for ahead";
    EXPECT_NE(held(kMade), nullptr) << "it has no file to come back from";

    const std::uint64_t shown = held(kShown)->getId();
    sprite->removeFromParent();
    cache->setPicturesAhead({});
    switchScreen();
    EXPECT_EQ(held(kShown), nullptr);
    EXPECT_EQ(held(kAhead), nullptr);
    EXPECT_TRUE(dropped.count(shown));
    EXPECT_NE(held(kMade), nullptr);
}

TEST_F(PictureHoldingTest, AReleasedPictureComesBackTheSame) {
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* first = cache->addImage(kLoaded);
    ASSERT_NE(first, nullptr);
    const std::vector<std::uint8_t> pixels = first->getPixels();
    const std::uint64_t id = first->getId();
    switchScreen();
    ASSERT_EQ(held(kLoaded), nullptr);

    // Asked for ahead, it is decoded on the loader thread and arrives with a frame.
    cache->setPicturesAhead({kLoaded});
    AsyncLoader::getInstance()->waitUntilIdle();
    stepFrames(1);
    Texture2D* again = held(kLoaded);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->getId(), id) << "decoded again";
    EXPECT_EQ(again->getPixelsWide(), 8);
    EXPECT_EQ(again->getPixels(), pixels);
    EXPECT_EQ(Sprite::create(kLoaded)->getTexture(), again) << "a sprite made now takes it";
}

TEST_F(PictureHoldingTest, TheSideArtStaysAcrossChangesOfScreen) {
    director->setFrameSize({1600, 1280});  // wider than the widest visible area: side art shows
    director->setSideArt(kLoaded);
    RenderQueue queue;
    director->renderScene(queue);
    Texture2D* art = held(kLoaded);
    ASSERT_NE(art, nullptr);
    const std::uint64_t id = art->getId();
    switchScreen();
    switchScreen();
    ASSERT_NE(held(kLoaded), nullptr) << "the director holds it";
    EXPECT_EQ(held(kLoaded)->getId(), id) << "not decoded again";
    EXPECT_TRUE(dropped.empty());
    director->setSideArt("");
    director->setFrameSize({720, 1280});
}

}  // namespace
}  // namespace engine::testing
