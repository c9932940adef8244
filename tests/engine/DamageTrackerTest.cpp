// What the damage tracker reports between two frames of a small scene: nothing when nothing
// changed, and for each kind of change the rectangles the node covered and covers now, while
// nodes left alone stay out of the damage.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Sprite.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/RenderQueue.h"

namespace engine::testing {
namespace {

// Draws a small scene frame by frame and checks which rectangles DamageTracker::update reports.
// Tests change sprites between frames: frame() renders the scene into a queue and hands it to the
// tracker, which compares it with the frame it was given last, so the order of calls matters.
// covers() then asks whether a world point lies in the damage. One sprite stands far from the rest
// and is never changed; damage there means that too much is redrawn. Tests of small moves keep one
// RenderQueue across frames, because the queue itself holds such moves back.
class DamageTrackerTest : public EngineFixture {
public:
    // Tests with a table of cases also call this themselves, once per case. The base comes first
    // because it provides the scene that add() needs, and the tracker must forget, since as a
    // member it would still hold the last case's frame.
    void SetUp() override {
        EngineFixture::SetUp();
        picture = Texture2D::create(20, 20, std::vector<std::uint8_t>(20 * 20 * 4, 255));
        other = Texture2D::create(20, 20, std::vector<std::uint8_t>(20 * 20 * 4, 128));
        tracker.forget();
        changing = add({100, 100});
        bystander = add({600, 1100});
    }

    Sprite* add(Vec2 at) {
        Sprite* sprite = Sprite::createWithTexture(picture);
        sprite->setPosition(at);
        scene->addChild(sprite);
        return sprite;
    }

    // The queue is new each time and so remembers no earlier frame: even the smallest move reaches
    // the tracker. Tests of held moves must not use this.
    Damage frame() {
        RenderQueue queue;
        director->renderScene(queue);
        return tracker.update(queue, screen);
    }

    /// True when the damage holds the pixel of the world point `point`.
    bool covers(const Damage& damage, Vec2 point) const {
        const Vec2 pixel = screen.toPixels(point);
        // A rectangle holds its left and lower-numbered edges but not the opposite ones, so a
        // point on the border of two neighbours counts for one of them.
        for (const PixelRect& rect : damage.rects) {
            if (pixel.x >= rect.x && pixel.x < rect.x + rect.w && pixel.y >= rect.y &&
                pixel.y < rect.y + rect.h)
                return true;
        }
        return false;
    }

    const ScreenProjection screen = ScreenProjection::forPicture(720, 1280);
    DamageTracker tracker;
    Texture2D* picture = nullptr;
    Texture2D* other = nullptr;
    Sprite* changing = nullptr;
    Sprite* bystander = nullptr;
};

TEST_F(DamageTrackerTest, TheFirstFrameIsWholeAndAnUnchangedOneIsNothing) {
    EXPECT_TRUE(frame().whole);
    const Damage again = frame();
    EXPECT_FALSE(again.whole);
    EXPECT_TRUE(again.rects.empty());
    tracker.forget();
    EXPECT_TRUE(frame().whole);
}

TEST_F(DamageTrackerTest, EachChangeDamagesWhereTheNodeWasAndIsAndNothingElse) {
    // newPlace need not be the node's position. The sprite is 20 wide about its centre, so at
    // scale 2 it spans 80 to 120, and (118, 118) lies in the part it has only just come to cover.
    struct Case {
        const char* what;
        std::function<void(DamageTrackerTest&)> change;
        bool oldPlace;  // damage where it was
        Vec2 newPlace;  // and where it is now (where it was, when it stays)
    } cases[] = {
        {"moved", [](DamageTrackerTest& t) { t.changing->setPosition(300, 400); }, true, {300, 400}},
        {"turned", [](DamageTrackerTest& t) { t.changing->setRotation(30); }, true, {100, 100}},
        {"scaled", [](DamageTrackerTest& t) { t.changing->setScale(2); }, true, {118, 118}},
        {"tinted",
         [](DamageTrackerTest& t) {
             t.changing->setColor({255, 0, 0});
         },
         true,
         {100, 100}},
        {"faded", [](DamageTrackerTest& t) { t.changing->setOpacity(100); }, true, {100, 100}},
        {"hidden", [](DamageTrackerTest& t) { t.changing->setVisible(false); }, true, {100, 100}},
        {"new picture",
         [](DamageTrackerTest& t) {
             // The other picture has the same size, so the corners stay put and only the texture
             // tells the frames apart.
             t.changing->setSpriteFrame(SpriteFrame::create(t.other, {0, 0, 20, 20}));
         },
         true,
         {100, 100}},
        {"removed", [](DamageTrackerTest& t) { t.changing->removeFromParent(); }, true, {100, 100}},
        {"added",
         [](DamageTrackerTest& t) {
             t.add({500, 300});
         },
         false,
         {500, 300}},
    };
    for (const Case& c : cases) {
        SetUp();
        // The first frame after forget() is reported whole. The second brings the tracker to rest,
        // so the damage of the third comes from the change alone.
        frame();
        frame();
        c.change(*this);
        const Damage damage = frame();
        EXPECT_FALSE(damage.whole) << c.what;
        if (c.oldPlace)
            EXPECT_TRUE(covers(damage, {100, 100})) << c.what << ": where it was";
        EXPECT_TRUE(covers(damage, c.newPlace)) << c.what << ": where it is";
        EXPECT_FALSE(covers(damage, {600, 1100})) << c.what << ": the node left alone";
        // The changed frame is now the one compared with, so a change is reported once and not
        // again.
        EXPECT_TRUE(frame().rects.empty()) << c.what << ": the frame after";
        TearDown();
    }
}

TEST_F(DamageTrackerTest, OverlappingNodesThatSwapTheirDrawingOrderAreRedrawn) {
    // This one spans 100 to 120 and the first sprite 90 to 110, so x = 105 lies in both. Neither
    // moves; only their order there changes.
    Sprite* over = add({110, 100});
    frame();
    frame();
    over->setLocalZOrder(-1);  // now under the other, which it used to cover
    const Damage damage = frame();
    EXPECT_TRUE(covers(damage, {105, 100}));
    EXPECT_FALSE(covers(damage, {600, 1100}));
}

TEST_F(DamageTrackerTest, ManyScatteredChangesAreMergedIntoAFewRectangles) {
    std::vector<Sprite*> sprites;
    // Eight columns 90 apart and five rows 150 apart, from (40, 200) to (670, 800). The sprites
    // are 20 wide, so none touch, and there are far more separate places than rectangles allowed.
    for (int i = 0; i < 40; ++i)
        sprites.push_back(
            add({static_cast<float>(40 + (i % 8) * 90), static_cast<float>(200 + (i / 8) * 150)}));
    frame();
    frame();
    for (Sprite* sprite : sprites)
        sprite->setOpacity(200);
    const Damage damage = frame();
    EXPECT_LE(damage.rects.size(), DamageTracker::kMostRects);
    // A merged rectangle may also take in pixels that did not change, so the test asks only that
    // no changed sprite is left out.
    for (Sprite* sprite : sprites)
        EXPECT_TRUE(covers(damage, sprite->getPosition()));
}

// The director's queue remembers its last frame: a drawing call that moved by less than a
// pixel since (the fixture's screen has one unit a pixel) is drawn where it was, so it
// damages nothing until its moves add up to a whole pixel.
TEST_F(DamageTrackerTest, MovesOfLessThanAPixelDamageNothingUntilTheyAddUpToOne) {
    // A move is measured from where the call was last drawn. At 0.3 a frame it is 0.9 after three
    // steps and 1.2 after four, hence 4. Growth moves each edge by 0.04 of 10 units, 0.4 a step,
    // and passes one pixel at step 3. Four turns add up to 0.2 degrees, about 0.05 of a pixel at a
    // corner.
    struct Case {
        const char* what;
        std::function<void(DamageTrackerTest&, int step)> change;  // the change of step 1, 2, …
        int firstDamagedStep;                                      // 0: none of the four steps damages
    } cases[] = {
        {"drifts 0.3 a frame",
         [](DamageTrackerTest& t, int step) { t.changing->setPositionX(100 + 0.3f * step); }, 4},
        {"drifts 0.3 a frame up and to the left",
         [](DamageTrackerTest& t, int step) {
             // Each axis counts by itself: after three steps the sprite is 1.27 away along the
             // diagonal but only 0.9 on either axis, so it is still held.
             t.changing->setPosition(100 - 0.3f * step, 100 - 0.3f * step);
         },
         4},
        {"turns a twentieth of a degree a frame",
         [](DamageTrackerTest& t, int step) { t.changing->setRotation(0.05f * step); }, 0},
        {"grows by 4 % a frame",
         [](DamageTrackerTest& t, int step) { t.changing->setScale(1 + 0.04f * step); }, 3},
        {"jumps a pixel", [](DamageTrackerTest& t, int step) { t.changing->setPositionX(101); }, 1},
        {"drifts while its picture changes",
         [](DamageTrackerTest& t, int step) {
             t.changing->setPositionX(100 + 0.1f * step);
             // Odd steps show the other picture, so step 1 already differs. A call is held only if
             // nothing but its place has changed; the fade below shows the same with an opacity of
             // 254.
             t.changing->setSpriteFrame(SpriteFrame::create(step % 2 ? t.other : t.picture, {0, 0, 20, 20}));
         },
         1},
        {"drifts while it fades",
         [](DamageTrackerTest& t, int step) {
             t.changing->setPositionX(100 + 0.1f * step);
             t.changing->setOpacity(static_cast<std::uint8_t>(255 - step));
         },
         1},
    };
    for (const Case& c : cases) {
        SetUp();
        RenderQueue queue;  // one queue for every frame, as the director's own
        auto damaged = [&] {
            director->renderScene(queue);
            return !tracker.update(queue, screen).rects.empty();
        };
        // The results of these two frames are dropped on purpose: they only get the whole first
        // frame out of the way.
        damaged();
        damaged();
        int first = 0;
        // Stops at the first step that damages something; first stays 0 when none of the four
        // does.
        for (int step = 1; step <= 4 && first == 0; ++step) {
            c.change(*this, step);
            if (damaged())
                first = step;
        }
        EXPECT_EQ(first, c.firstDamagedStep) << c.what;
        TearDown();
    }
}

TEST_F(DamageTrackerTest, AHeldCallIsDrawnWhereItWasAndMovesAWholePixelWhenItGoes) {
    RenderQueue queue;
    director->renderScene(queue);
    // A copy, because the same queue is filled again by the next frame.
    const std::vector<Vertex> before = queue.getVertices();
    changing->setPositionX(100.6f);
    director->renderScene(queue);
    // The loop below uses one index for both lists, so their sizes must agree first.
    ASSERT_EQ(queue.getVertices().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(queue.getVertices()[i].position, before[i].position) << "corner " << i;
    // Now 1.2 from where it was last drawn, more than a pixel, so the queue lets it go.
    changing->setPositionX(101.2f);
    director->renderScene(queue);
    // The corner moves by the full 1.2 and is not rounded to a whole pixel, nor does it move by
    // just the 0.6 since the last frame. The tolerance is for float arithmetic.
    EXPECT_NEAR(queue.getVertices()[0].position.x - before[0].position.x, 1.2f, 1e-4f)
        << "once it goes, it goes where it is";
}

}  // namespace
}  // namespace engine::testing
