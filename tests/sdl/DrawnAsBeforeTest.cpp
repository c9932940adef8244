// Ways of drawing less that must not change the picture, pixel for pixel, on the CPU
// rasterizer: calls wholly off the screen left out of the queue, and a picture held at half
// its resolution still covering the same pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/core/Sprite.h"
#include "engine/render/RenderQueue.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

class DrawnAsBeforeTest : public EngineFixture {
public:
    /// A picture of `size` texels, each its own colour, opaque.
    static Texture2D* pattern(int size) {
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                rgba.insert(rgba.end(),
                            {static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 9), 90, 255});
        }
        return Texture2D::create(size, size, std::move(rgba));
    }

    Sprite* add(Texture2D* texture, Vec2 at, float rotation = 0) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(at);
        sprite->setRotation(rotation);
        sprite->setScale(3);
        scene->addChild(sprite);
        return sprite;
    }

    /// The queue drawn whole into a picture of its own; its pixels.
    static std::vector<std::uint32_t> draw(const RenderQueue& queue) {
        auto backend = SdlRenderBackend::createOffscreen(kWidth, kHeight);
        backend->setPartialRedraw(false);
        backend->render(queue);
        const SDL_Surface* surface = backend->getSurface();
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&pixels[static_cast<std::size_t>(y) * kWidth],
                        static_cast<const std::uint8_t*>(surface->pixels) +
                            static_cast<std::ptrdiff_t>(y) * surface->pitch,
                        kWidth * 4);
        return pixels;
    }
};

TEST_F(DrawnAsBeforeTest, CallsOffTheScreenAreLeftOutAndThePictureStaysTheSame) {
    Texture2D* texture = pattern(16);
    add(texture, {400, 640});
    add(texture, {-20, 640}, 30);   // across the left edge, turned
    add(texture, {400, 1290});      // across the top edge
    add(texture, {-200, 640});      // wholly off, left
    add(texture, {400, 2000}, 45);  // wholly off, above
    add(texture, {1100, -300});     // wholly off, below right

    RenderQueue culled;
    director->renderScene(culled);
    RenderQueue everything;
    scene->visit(everything, AffineTransform::identity(), 255, Color3B::white());

    EXPECT_EQ(everything.getRecords().size(), 6u);
    EXPECT_EQ(culled.getRecords().size(), 3u) << "the three wholly off the screen are left out";
    EXPECT_EQ(draw(culled), draw(everything));
}

TEST_F(DrawnAsBeforeTest, APictureHeldAtHalfItsResolutionCoversTheSamePixels) {
    // One colour, so the halved picture shows the same colour wherever it is drawn.
    Texture2D* whole = Texture2D::create(16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 200));
    Texture2D* halved = Texture2D::create(16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 200));
    halved->halve(1);
    add(whole, {300, 500}, 20);
    add(whole, {500, 800});
    RenderQueue queue;
    director->renderScene(queue);
    const std::vector<std::uint32_t> before = draw(queue);

    for (Node* child : scene->getChildren())
        static_cast<Sprite*>(child)->setSpriteFrame(SpriteFrame::create(halved, {0, 0, 16, 16}));
    RenderQueue again;
    director->renderScene(again);
    EXPECT_EQ(draw(again), before);
}

}  // namespace
}  // namespace engine::testing
