// The damage of a large picture that changed: only the squares where it can change a pixel.
// Each case draws a frame whole, changes the picture, and redraws the next frame twice: whole,
// and only inside the damage over a copy of the first. The two must match pixel for pixel, so
// a square wrongly left out (a part taken for see-through or flat that is not, a turn or a
// halved picture mapped back wrongly, a picture above taken for opaque) shows as a pixel
// that differs.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "EngineFixture.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/core/Sprite.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/QueueRasterizer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/ScreenProjection.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kSide = 160;  // texels of the picture

/// A ring with a see-through middle and outside (whose other channels differ from texel to
/// texel): its upper half a gradient down (each row one colour), its lower left one flat colour,
/// its lower right a gradient across (each column one colour) with a speck of noise.
Texture2D* ringPicture() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
            const int dx = x - kSide / 2, dy = y - kSide / 2;
            const int distance = dx * dx + dy * dy;
            const bool inRing = distance < 75 * 75 && distance >= 25 * 25;
            std::uint8_t colour[4] = {static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y), 7, 0};
            if (inRing && y < kSide / 2) {
                colour[0] = static_cast<std::uint8_t>(y * 3);
                colour[1] = 90;
                colour[2] = 200;
                colour[3] = static_cast<std::uint8_t>(y < 20 ? 120 : 255);
            } else if (inRing && x < kSide / 2) {
                colour[0] = 250;
                colour[1] = 200;
                colour[2] = 40;
                colour[3] = 255;
            } else if (inRing) {
                colour[0] = 30;
                colour[1] = static_cast<std::uint8_t>(x);
                colour[2] = static_cast<std::uint8_t>((x * 37 + y * 11) % 7 == 0 ? 255 : 60);
                colour[3] = 255;
            }
            std::copy(colour, colour + 4, p);
        }
    }
    return Texture2D::create(kSide, kSide, std::move(rgba));
}

/// A picture of stripes, opaque, or with every fourth stripe see-through.
Texture2D* stripes(bool gaps = false) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(64) * 64 * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const std::size_t stripe = (i / 4 % 64) / 8;
        rgba[i] = stripe % 2 ? 220 : 20;
        rgba[i + 1] = 120;
        rgba[i + 2] = stripe % 2 ? 20 : 220;
        rgba[i + 3] = gaps && stripe % 4 == 3 ? 0 : 255;
    }
    return Texture2D::create(64, 64, std::move(rgba));
}

class LargePictureDamageTest : public EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        tracker.forget();
        queue = RenderQueue();
        rasterizer.setPictureSize(kWidth, kHeight);
        ring = ringPicture();
        picture = Sprite::createWithTexture(ring);
        picture->setPosition(300.3f, 600.6f);
        scene->addChild(picture);
        pixels.assign(static_cast<std::size_t>(kWidth) * kHeight, 0);
        whole.assign(pixels.size(), 0);
    }

    /// A picture of stripes at `at`, above the ring (or under it at `z` -1).
    Sprite* addStripes(int z = 0, bool gaps = false, Vec2 at = {300, 600}) {
        Sprite* stripe = Sprite::createWithTexture(stripes(gaps));
        stripe->setPosition(at);
        scene->addChild(stripe);
        stripe->setLocalZOrder(z);
        return stripe;
    }

    PixelCanvas canvas(std::vector<std::uint32_t>& into) const {
        return {into.data(), kWidth, kHeight, kWidth};
    }

    /// Clears `area` and draws into it every call of the queue, cut to it.
    void draw(const PixelCanvas& into, const PixelRect& area) {
        SoftwareRasterizer::fill(into, area, Color3B::black());
        rasterizer.draw(queue, area, 0, queue.getRecords().size(), into);
    }

    /// Draws the scene's frame: whole the first time, then only inside its damage. Returns the
    /// damage, after checking the picture against the frame drawn whole.
    Damage frame(const char* what) {
        director->renderScene(queue);
        Damage damage = tracker.update(queue, screen);
        const PixelRect all{0, 0, kWidth, kHeight};
        draw(canvas(whole), all);
        if (damage.whole) {
            draw(canvas(pixels), all);
            return damage;
        }
        for (const PixelRect& rect : damage.rects)
            draw(canvas(pixels), rect);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * kWidth + x;
                if (pixels[at] != whole[at]) {
                    ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is " << std::hex
                                  << pixels[at] << " redrawn in part, " << whole[at] << " whole";
                    return damage;
                }
            }
        }
        return damage;
    }

    static std::size_t pixelsOf(const Damage& damage) {
        std::size_t sum = 0;
        for (const PixelRect& rect : damage.rects)
            sum += static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h);
        return sum;
    }

    const ScreenProjection screen = ScreenProjection::forPicture(kWidth, kHeight);
    QueueRasterizer rasterizer;
    RenderQueue queue;  // one for every frame, as the director's own
    DamageTracker tracker;
    Texture2D* ring = nullptr;
    Sprite* picture = nullptr;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> whole;
};

TEST_F(LargePictureDamageTest, APartRedrawnWhereTheDamageSaysMatchesTheWholeFrame) {
    struct Case {
        const char* what;
        std::function<void(LargePictureDamageTest&)> change;
    } cases[] = {
        {"moved across", [](LargePictureDamageTest& t) { t.picture->setPositionX(302.1f); }},
        {"moved across a little more than a pixel",
         [](LargePictureDamageTest& t) { t.picture->setPositionX(301.4f); }},
        {"moved down", [](LargePictureDamageTest& t) { t.picture->setPositionY(597.9f); }},
        {"moved both ways", [](LargePictureDamageTest& t) { t.picture->setPosition(303.5f, 602.2f); }},
        {"moved far", [](LargePictureDamageTest& t) { t.picture->setPosition(340, 560); }},
        {"turned", [](LargePictureDamageTest& t) { t.picture->setRotation(1.5f); }},
        {"turned far", [](LargePictureDamageTest& t) { t.picture->setRotation(40); }},
        {"grown", [](LargePictureDamageTest& t) { t.picture->setScale(1.03f); }},
        {"shrunk and stretched", [](LargePictureDamageTest& t) { t.picture->setScale(0.6f, 0.8f); }},
        {"flipped", [](LargePictureDamageTest& t) { t.picture->setFlippedX(true); }},
        {"faded", [](LargePictureDamageTest& t) { t.picture->setOpacity(200); }},
        {"tinted while it moves across",
         [](LargePictureDamageTest& t) {
             t.picture->setColor({255, 128, 128});
             t.picture->setPositionX(302.1f);
         }},
        {"shows another part of its picture",
         [](LargePictureDamageTest& t) {
             t.picture->setSpriteFrame(SpriteFrame::create(t.ring, {10, 0, 150, 160}));
         }},
        {"moved across, added to light",
         [](LargePictureDamageTest& t) {
             t.picture->setBlendMode(BlendMode::Additive);
             t.picture->setPositionX(302.1f);
         }},
        {"moved across, under an opaque picture",
         [](LargePictureDamageTest& t) {
             t.addStripes();
             t.frame("before the move");
             t.picture->setPositionX(302.1f);
         }},
        {"turned, under a half-opaque picture",
         [](LargePictureDamageTest& t) {
             t.addStripes()->setOpacity(250);
             t.frame("before the turn");
             t.picture->setRotation(2);
         }},
        {"moved across, under a turned opaque picture",
         [](LargePictureDamageTest& t) {
             t.addStripes()->setRotation(30);
             t.frame("before the move");
             t.picture->setPositionX(302.1f);
         }},
        {"moved across, under a picture with see-through stripes",
         [](LargePictureDamageTest& t) {
             t.addStripes(0, true)->setScale(2);
             t.frame("before the move");
             t.picture->setPositionX(302.1f);
         }},
        {"moved across, from over to under an opaque picture",
         [](LargePictureDamageTest& t) {
             Sprite* stripe = t.addStripes(-1);
             stripe->setScale(1.5f);
             t.frame("before the move");
             stripe->setLocalZOrder(1);
             t.picture->setPositionX(302.1f);
         }},
        {"moved across, from over to under an opaque picture on its flat colour",
         [](LargePictureDamageTest& t) {
             Sprite* stripe = t.addStripes(-1, false, {265, 566});
             stripe->setScale(0.5f);
             t.frame("before the move");
             stripe->setLocalZOrder(1);
             t.picture->setPositionX(302.1f);
         }},
        {"moved across, over an opaque picture",
         [](LargePictureDamageTest& t) {
             t.addStripes(-1);
             t.frame("before the move");
             t.picture->setPositionX(302.1f);
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        frame(c.what);
        frame(c.what);
        c.change(*this);
        const Damage damage = frame(c.what);
        EXPECT_FALSE(damage.whole) << c.what;
        EXPECT_FALSE(damage.rects.empty()) << c.what;
        TearDown();
    }
}

// The same moves of a picture held at half its resolution, and of one drawn at half its size
// on a screen of half the pixels: the squares map back to texels at other scales.
TEST_F(LargePictureDamageTest, APictureHeldOrDrawnSmallerIsDamagedWhereItChanges) {
    struct Case {
        const char* what;
        bool halved;
        float scale;
        Vec2 move;
        float turn;
    } cases[] = {
        {"halved, moved across", true, 1, {2.4f, 0}, 0},
        {"halved, moved down", true, 1, {0, -1.6f}, 0},
        {"halved, turned", true, 1, {0, 0}, 2},
        {"drawn at half its size, moved across", false, 0.5f, {2.4f, 0}, 0},
        {"drawn at half its size, turned", false, 0.5f, {0, 0}, 3},
    };
    for (const Case& c : cases) {
        SetUp();
        Texture2D* texture = ringPicture();
        if (c.halved)
            texture->halve(1);
        picture->setSpriteFrame(SpriteFrame::create(texture, {0, 0, kSide, kSide}));
        picture->setScale(c.scale * 1.5f);
        frame(c.what);
        frame(c.what);
        picture->setPosition(picture->getPosition() + c.move);
        picture->setRotation(c.turn);
        frame(c.what);
        TearDown();
    }
}

TEST_F(LargePictureDamageTest, AMovedPictureDamagesOnlyWhereItCanChange) {
    struct Case {
        const char* what;
        std::function<void(LargePictureDamageTest&)> change;
        float mostShare;  // of its old and new places' pixels
    } cases[] = {
        // The see-through middle and corners, and the upper half, each of whose rows is one
        // colour, stay out; the flat colour's inside stays out too.
        {"moved across", [](LargePictureDamageTest& t) { t.picture->setPositionX(302.1f); }, 0.35f},
        // The rows no longer help; the see-through parts and the flat colour still do.
        {"moved down", [](LargePictureDamageTest& t) { t.picture->setPositionY(597.9f); }, 0.5f},
        // Faded, it keeps its colour nowhere, but its see-through parts stay out.
        {"faded", [](LargePictureDamageTest& t) { t.picture->setOpacity(200); }, 0.5f},
        // An opaque picture above hides the middle of it.
        {"moved across, under an opaque picture",
         [](LargePictureDamageTest& t) {
             t.addStripes()->setScale(2);
             t.frame("before the move");
             t.picture->setPositionX(303.5f);
             t.picture->setRotation(1);
         },
         0.3f},
    };
    for (const Case& c : cases) {
        SetUp();
        frame(c.what);
        const Rect before = picture->getBoundingBox();
        frame(c.what);
        c.change(*this);
        const Damage damage = frame(c.what);
        const Rect after = picture->getBoundingBox();
        const float places = before.size.width * before.size.height + after.size.width * after.size.height;
        EXPECT_LT(static_cast<float>(pixelsOf(damage)), c.mostShare * places) << c.what;
        TearDown();
    }
}

}  // namespace
}  // namespace engine::testing
