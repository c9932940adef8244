// Sprites from named frames, the opacity cascade, and batching into the render queue.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/backends/null/NullRenderBackend.h"
#include "engine/core/Sprite.h"
#include "engine/render/RenderQueue.h"

namespace engine::testing {
namespace {

// Checks what drawing a scene puts into the render queue. SetUp registers named frames cut from
// two textures; a test builds sprites from those names, adds them to the scene, and reads back the
// vertices and batches that render() collects. Each sprite drawn gives four vertices, in drawing
// order, so vertex 4 is the first corner of the second sprite. The frame cache is shared through
// its singleton, so TearDown empties it before the base fixture goes down.
class SpriteRenderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Four bytes a texel, all 255: opaque white. The width of 64 is what texture coordinates
        // are divided by below.
        sheet = Texture2D::create(64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255));
        other = Texture2D::create(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
        auto* cache = SpriteFrameCache::getInstance();
        cache->addSpriteFrame(SpriteFrame::create(sheet, {0, 0, 32, 32}), "left.png");
        // Trimmed: a 20 × 10 piece of a 32 × 32 picture, 4 right and 6 up from its centre.
        cache->addSpriteFrame(SpriteFrame::create(sheet, {32, 0, 20, 10}, {4, 6}, {32, 32}), "trimmed.png");
        cache->addSpriteFrame(SpriteFrame::create(other, {0, 0, 8, 8}), "other.png");
    }
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineFixture::TearDown();
    }

    // Fills a fresh queue on each call, so counts cover one drawing pass only. It steps no time;
    // tests that need a new frame call stepFrames first.
    RenderQueue render() {
        RenderQueue queue;
        director->renderScene(queue);
        return queue;
    }

    Texture2D* sheet = nullptr;
    Texture2D* other = nullptr;
};

TEST_F(SpriteRenderTest, UnknownFrameNameIsLoggedAndYieldsNothing) {
    EXPECT_EQ(Sprite::createWithSpriteFrameName("bubble999.png"), nullptr);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], "Invalid spriteFrameName: bubble999.png");
}

TEST_F(SpriteRenderTest, TrimmedFrameKeepsItsOriginalSizeAndSitsAtItsOffset) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    RenderQueue queue = render();
    // Stops here if the count is wrong, since corners 0 and 3 are indexed next.
    ASSERT_EQ(queue.getVertices().size(), 4u);
    // Centre of the 32 × 32 box is (100, 100); the 20 × 10 piece is centred 4 right, 6 up.
    EXPECT_FLOAT_EQ(queue.getVertices()[0].position.x, 100 + 4 - 10);
    // Vertex 0 is the piece's lower left corner: half of 20 × 10 is taken from its centre (104,
    // 106), giving (94, 101).
    EXPECT_FLOAT_EQ(queue.getVertices()[0].position.y, 100 + 6 - 5);
    // The piece starts at texel 32 and is 20 wide, so its right edge is at texel 52 of 64.
    EXPECT_FLOAT_EQ(queue.getVertices()[3].texCoord.x, 52.0f / 64.0f);
}

TEST_F(SpriteRenderTest, OpacityCascadesOnlyWhereEnabled) {
    Sprite* parent = Sprite::createWithSpriteFrameName("left.png");
    Sprite* child = Sprite::createWithSpriteFrameName("left.png");
    Sprite* grandchild = Sprite::createWithSpriteFrameName("left.png");
    parent->setPosition(400, 640);  // all three on the screen
    scene->addChild(parent);
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    child->setOpacity(128);
    // Switched on after the opacities are set and the children added, so the change itself has to
    // reach the child.
    parent->setCascadeOpacityEnabled(true);

    // 128 × 128 / 255 is 64.25, held as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child does not cascade
    RenderQueue queue = render();
    ASSERT_EQ(queue.getVertices().size(), 12u);
    EXPECT_EQ(queue.getVertices()[0].color.a, 128);
    EXPECT_EQ(queue.getVertices()[4].color.a, 64);
    EXPECT_EQ(queue.getVertices()[8].color.a, 255);

    // The child's displayed 64 now multiplies the grandchild's own 255: 64 × 255 / 255 = 64.
    child->setCascadeOpacityEnabled(true);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
}

TEST_F(SpriteRenderTest, ThousandSpritesOfOneSheetAreOneBatch) {
    for (int i = 0; i < 1000; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(i % 2 ? "left.png" : "trimmed.png");
        // Integer division gives 25 rows of 40, so positions run from 0 to 702 across and 0 to
        // 1200 up.
        sprite->setPosition(static_cast<float>(i % 40) * 18, static_cast<float>(i / 40) * 50);
        sprite->setRotation(static_cast<float>(i));
        // Three z layers mix the order of creation, and each layer holds both frames. Both are cut
        // from one texture, so neither order nor frame may break the batch.
        scene->addChild(sprite, i % 3);
    }
    NullRenderBackend backend;
    director->setRenderBackend(&backend);
    stepFrames(1);
    // The backend lives on this test's stack, so the director must let go of it before the test
    // returns.
    director->setRenderBackend(nullptr);
    EXPECT_EQ(backend.getLastBatchCount(), 1u);
    EXPECT_EQ(backend.getLastVertexCount(), 4000u);
}

TEST_F(SpriteRenderTest, BatchesBreakOnTextureBlendAndGreyChanges) {
    // All are added at the same z and so are drawn in this order. The fourth cannot join the first
    // batch, because "other.png" is drawn between them.
    const char* names[] = {"left.png", "left.png", "other.png", "left.png", "left.png", "left.png"};
    std::vector<Sprite*> sprites;
    for (const char* name : names) {
        sprites.push_back(Sprite::createWithSpriteFrameName(name));
        scene->addChild(sprites.back());
    }
    sprites[4]->setBlendMode(BlendMode::Additive);
    sprites[5]->setGreyed(true);
    RenderQueue queue = render();
    ASSERT_EQ(queue.getBatches().size(), 5u);  // left×2 | other | left | additive | greyed
    // Two quads of six indices each.
    EXPECT_EQ(queue.getBatches()[0].indexCount, 12u);
    EXPECT_EQ(queue.getBatches()[3].blend, BlendMode::Additive);
    EXPECT_TRUE(queue.getBatches()[4].greyed);
}

TEST_F(SpriteRenderTest, HiddenNodesAndTheirChildrenAreNotDrawn) {
    Sprite* parent = Sprite::createWithSpriteFrameName("left.png");
    parent->addChild(Sprite::createWithSpriteFrameName("left.png"));
    scene->addChild(parent);
    // Only the parent is hidden; the child's own flag is untouched, yet it must not be drawn
    // either.
    parent->setVisible(false);
    EXPECT_TRUE(render().getVertices().empty());
}

TEST_F(SpriteRenderTest, AMotionDrawnAtALowerRateMovesOnItsOwnBeatWhileItsChildrenShowAtOnce) {
    Sprite* swinging = Sprite::createWithSpriteFrameName("left.png");
    Sprite* child = Sprite::createWithSpriteFrameName("other.png");
    swinging->setPosition(400, 640);
    swinging->addChild(child);
    scene->addChild(swinging);
    swinging->setMotionDrawInterval(1.0f / 30);
    // Draws afresh and reads the parent's left edge, 16 units left of its position.
    const auto drawnX = [this] { return render().getVertices()[0].position.x; };

    std::vector<float> drawn;
    for (int frame = 0; frame < 6; ++frame) {
        stepFrames(1);
        swinging->setPositionX(400 + 10.0f * static_cast<float>(frame + 1));
        drawn.push_back(drawnX());
    }
    // Frames of 1/60 s: it moves on every other frame, to where it is then.
    for (int frame = 1; frame < 6; frame += 2)
        EXPECT_EQ(drawn[static_cast<std::size_t>(frame)], drawn[static_cast<std::size_t>(frame) - 1])
            << "frame " << frame;
    // The sprite moves 10 units a frame, so two frames lie between beats: drawn at 410, then 430,
    // then 450, less the same 16.
    EXPECT_FLOAT_EQ(drawn[2] - drawn[0], 20);
    EXPECT_FLOAT_EQ(drawn[4] - drawn[2], 20);

    // Between its beats the child's own change shows at once.
    stepFrames(1);
    // The loop ended between beats, so this draw takes the beat that is due and the next frame
    // falls between beats again. Its result is not needed.
    render();
    stepFrames(1);
    child->setOpacity(10);
    EXPECT_EQ(render().getVertices()[4].color.a, 10);

    swinging->setMotionDrawInterval(0);
    swinging->setPositionX(123);
    stepFrames(1);
    EXPECT_FLOAT_EQ(drawnX(), 123 - 16) << "back to every frame";
}

}  // namespace
}  // namespace engine::testing
