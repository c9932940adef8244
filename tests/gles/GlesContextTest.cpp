// The OpenGL ES renderer's life on a phone, in the middle of a level: the context destroyed
// and a new one made, pictures asked for after loading, dropped and asked for again, and the
// surface turned to landscape and back.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include "GlesComparison.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "scenes/GameScene.h"
#include "tools/levelbot/HeadlessGame.h"
#include "tools/levelbot/ScriptedPlayer.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr float kFrame = 1.0f / 60.0f;

class GlesContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.hasBuiltAssets()) << "build the asset tree first";
        ASSERT_TRUE(game.loadArt());
        ASSERT_TRUE(gpu.open(kWidth, kHeight)) << "no OpenGL ES context from EGL";
        level = game.openLevel(1, 1, 1, 5);
        ASSERT_NE(level, nullptr);
        ScriptedPlayer player(level, [this](float dt) { step(dt); });
        ASSERT_TRUE(player.waitUntilReady());
    }

    void step(float dt) {
        game.step(dt);
        engine::Director::getInstance()->renderScene(queue);
        gpu.gles->render(queue);
    }

    HeadlessGame game{PAWPOP_ASSET_TREE};
    GlesComparison gpu;
    engine::RenderQueue queue;
    GameScene* level = nullptr;
};

TEST_F(GlesContextTest, ANewContextMidLevelShowsTheSamePictureOnTheNextFrame) {
    const test_support::RgbaPicture before = gpu.drawGles(queue);
    const std::size_t textures = gpu.gles->getUploadedTextureCount();
    ASSERT_GT(textures, 0u);

    // What a phone does: the context goes with everything in it, and a new one comes.
    gpu.context.reset();
    gpu.gles->contextLost();
    EXPECT_EQ(gpu.gles->getUploadedTextureCount(), 0u);
    gpu.context = engine::EglOffscreen::create(kWidth, kHeight);
    ASSERT_NE(gpu.context, nullptr);

    const test_support::RgbaPicture after = gpu.drawGles(queue);
    EXPECT_EQ(after.rgba, before.rgba) << "the first frame in the new context is the picture of the last one";
    EXPECT_TRUE(gpu.drawAlike(queue, "new-context"));
    // The pictures the frame does not draw go up within a time budget per frame, so a busy
    // machine may need a few frames for them all.
    for (int frame = 0; frame < 120 && gpu.gles->getUploadedTextureCount() < textures; ++frame)
        step(kFrame);
    EXPECT_GE(gpu.gles->getUploadedTextureCount(), textures) << "every picture went up again";
}

TEST_F(GlesContextTest, TheContextReleasedInTheBackgroundIsRebuiltOnTheNextFrame) {
    const test_support::RgbaPicture before = gpu.drawGles(queue);
    gpu.gles->releaseContext();
    EXPECT_EQ(gpu.gles->getUploadedBytes(), 0u);
    EXPECT_EQ(gpu.drawGles(queue).rgba, before.rgba);
}

TEST_F(GlesContextTest, APictureAskedForAfterLoadingIsDrawnOnItsFirstFrameAndFreedWhenDropped) {
    // A picture no sheet holds, loaded while the level runs, drawn at once.
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* late = cache->addImage("map/mapbg.jpg");
    ASSERT_NE(late, nullptr);
    const std::uint64_t id = late->getId();
    engine::Sprite* shown = engine::Sprite::createWithTexture(late);
    ASSERT_NE(shown, nullptr);
    shown->setPosition(400, 640);
    shown->setScale(0.3f);
    level->addChild(shown, 1000);
    step(kFrame);
    EXPECT_NE(gpu.gles->getTextureName(id), 0u);
    EXPECT_TRUE(gpu.drawAlike(queue, "late-picture"));

    // Dropped by the game: freed on the GPU at the next frame.
    const unsigned name = gpu.gles->getTextureName(id);
    shown->removeFromParent();
    cache->removeTextureForKey("map/mapbg.jpg");
    step(kFrame);
    step(kFrame);
    EXPECT_EQ(gpu.gles->getTextureName(id), 0u);
    EXPECT_EQ(glIsTexture(name), GL_FALSE) << "the GPU's copy is freed";

    // Asked for again: a new texture, drawn right.
    engine::Texture2D* again = cache->addImage("map/mapbg.jpg");
    ASSERT_NE(again, nullptr);
    engine::Sprite* shownAgain = engine::Sprite::createWithTexture(again);
    shownAgain->setPosition(300, 500);
    shownAgain->setScale(0.25f);
    level->addChild(shownAgain, 1000);
    step(kFrame);
    EXPECT_NE(gpu.gles->getTextureName(again->getId()), 0u);
    EXPECT_TRUE(gpu.drawAlike(queue, "picture-asked-again"));
}

TEST_F(GlesContextTest, TheSurfaceTurnedToLandscapeAndBackDrawsAsTheCpu) {
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{kWidth, kHeight}}) {
        ASSERT_TRUE(gpu.resize(width, height));
        engine::Director::getInstance()->setFrameSize(
            {static_cast<float>(width), static_cast<float>(height)});
        step(kFrame);
        EXPECT_TRUE(gpu.drawAlike(queue, "surface-" + std::to_string(width) + "x" + std::to_string(height)));
    }
}

}  // namespace
