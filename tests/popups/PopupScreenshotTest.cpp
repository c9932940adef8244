// The three popups drawn in the game's art: each is rendered headless over a plain
// background from the built asset tree, written as a PNG beside the test, and checked at a
// few pixels that prove the dimming, the frame, the stars won and the greyed switches.
#include "ScreenshotFixture.h"
#include "layers/FailureLayer.h"
#include "layers/PauseLayer.h"
#include "layers/SuccessLayer.h"
#include "utility/FunnyNumber.h"

namespace popups::testing {
namespace {

class PopupScreenshotTest : public ScreenshotFixture {
protected:
    /// Adds the popup, lets its animations settle and renders the screen to NAME.png.
    std::unique_ptr<Screenshot> render(engine::Node* popup, const std::string& name) {
        EXPECT_NE(popup, nullptr) << name;
        if (!popup)
            return nullptr;
        scene->addChild(popup, 200);
        return shoot(name);
    }

    /// The world point of a node's anchor.
    static engine::Vec2 worldOf(const engine::Node* popup, const std::string& name) {
        const engine::Node* node = popup->findDescendantByName(name);
        EXPECT_NE(node, nullptr) << name;
        if (!node || !node->getParent())
            return {};
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    /// The dimmed background at the screen's lower-left corner, outside every popup frame.
    static void expectDimmedCorner(const Screenshot& picture) {
        const Rgb corner = picture.at({4, 4});
        EXPECT_TRUE(near(corner, dimmed(kBackground))) << corner << " is not the dimmed background";
    }

    /// Something of the popup is drawn at a point: it is not the dimmed background there.
    static void expectDrawn(const Screenshot& picture, engine::Vec2 point, const char* what) {
        const Rgb colour = picture.at(point);
        EXPECT_FALSE(near(colour, dimmed(kBackground), 12)) << what << " is not drawn: " << colour;
    }
};

// A won star is gold, warm through and through; the slot of a star not won is a cool grey.
bool gold(Rgb c) {
    return c.r > 180 && c.g > 120 && c.r > c.b + 70;
}

TEST_F(PopupScreenshotTest, SuccessPopupShowsTheFrameAndExactlyTheStarsWon) {
    SuccessLayer* popup = SuccessLayer::create(5, 2, 12000);
    auto picture = render(popup, "success_popup");
    ASSERT_TRUE(picture);
    expectDimmedCorner(*picture);
    expectDrawn(*picture, worldOf(popup, "pop_frame"), "the popup frame");
    expectDrawn(*picture, worldOf(popup, "btn_next"), "the next button");
    const Rgb star1 = picture->at(worldOf(popup, "success_star1"));
    const Rgb star2 = picture->at(worldOf(popup, "success_star2"));
    const Rgb star3 = picture->at(worldOf(popup, "success_star3"));
    EXPECT_TRUE(gold(star1)) << "first star " << star1;
    EXPECT_TRUE(gold(star2)) << "second star " << star2;
    EXPECT_FALSE(gold(star3)) << "third star, not won, " << star3;
}

// The bonus line reads "Bonus  123 (pea)": the number the game centres at a fixed offset
// from "success_bonus" stays clear of the caption before it and the pea after it, from one
// digit to four (the widest digits).
TEST_F(PopupScreenshotTest, SuccessBonusOfOneToFourDigitsStandsClearOfItsCaptionAndPea) {
    for (const int bonus : {7, 40, 123, 4444}) {
        SuccessLayer* popup = SuccessLayer::create(5, 2, bonus * 300);
        auto picture = render(popup, "success_bonus_" + std::to_string(bonus));
        ASSERT_TRUE(picture);
        const FunnyNumber* number = popup->getBonusNumber();
        ASSERT_EQ(number->getNumber(), bonus);
        const engine::Node* caption = popup->findDescendantByName("bonus_caption");
        const engine::Node* pea = popup->findDescendantByName("bonus_pea");
        ASSERT_TRUE(caption && pea);
        auto worldBox = [](const engine::Node* node) {
            const engine::Rect box = node->getBoundingBox();
            const engine::Vec2 low = node->getParent()->convertToWorldSpace({box.getMinX(), box.getMinY()});
            const engine::Vec2 high = node->getParent()->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
            return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
        };
        const engine::Rect digits = worldBox(number);
        const float middle = digits.getMidX();
        // The frame's cream, sampled just above the caption, is what a clear column shows.
        const engine::Rect captionBox = worldBox(caption);
        const Rgb cream = picture->at({captionBox.getMidX(), captionBox.getMaxY() + 4});
        auto clearColumn = [&](float x) {
            for (float y = digits.getMinY(); y <= digits.getMaxY(); y += 1) {
                if (!near(picture->at({x, y}), cream, 12))
                    return false;
            }
            return true;
        };
        // Walking out from the number's middle by `step` towards `limit`: past the number's
        // ink, the clear columns before the next ink (the caption or the pea); 0 when no ink
        // follows, because the number runs into its neighbour.
        auto gapBeside = [&](float step, float limit) {
            float x = middle;
            while ((limit - x) * step > 0 && !clearColumn(x))
                x += step;
            int gap = 0;
            for (; (limit - x) * step > 0; x += step, ++gap) {
                if (!clearColumn(x))
                    return gap;
            }
            return 0;
        };
        EXPECT_GE(gapBeside(-1, captionBox.getMinX()), 6) << bonus << " runs into the caption";
        EXPECT_GE(gapBeside(1, worldBox(pea).getMaxX()), 6) << bonus << " runs into the pea";
        scene->removeChild(popup);
    }
}

TEST_F(PopupScreenshotTest, FailurePopupShowsTheFrameAndItsButtons) {
    FailureLayer* popup = FailureLayer::create(5);
    auto picture = render(popup, "failure_popup");
    ASSERT_TRUE(picture);
    expectDimmedCorner(*picture);
    expectDrawn(*picture, worldOf(popup, "pop_frame"), "the popup frame");
    for (const char* button : {"btn_menu", "btn_retry", "btn_close"})
        expectDrawn(*picture, worldOf(popup, button), button);
}

TEST_F(PopupScreenshotTest, PausePopupShowsTheMusicSwitchOffInGrey) {
    store.setBoolForKey("MusicOn", false);
    PauseLayer* popup = PauseLayer::create();
    auto picture = render(popup, "pause_popup");
    ASSERT_TRUE(picture);
    expectDimmedCorner(*picture);
    for (const char* button : {"btn_resume", "btn_retry", "btn_quit", "btn_sound"})
        expectDrawn(*picture, worldOf(popup, button), button);
    // The off picture is drawn greyed: every channel alike across the switch.
    const engine::Vec2 music = worldOf(popup, "btn_music_1");
    for (const engine::Vec2 offset : {engine::Vec2{0, 0}, engine::Vec2{-30, 0}, engine::Vec2{0, 30}}) {
        const Rgb colour = picture->at(music + offset);
        EXPECT_TRUE(std::abs(colour.r - colour.g) <= 3 && std::abs(colour.g - colour.b) <= 3)
            << "music switch off at offset " << offset.x << ", " << offset.y << ": " << colour;
    }
    const Rgb sound = picture->at(worldOf(popup, "btn_sound") + engine::Vec2{-30, 0});
    EXPECT_FALSE(std::abs(sound.r - sound.b) <= 3 && std::abs(sound.g - sound.b) <= 3)
        << "the sound switch, on, is in colour: " << sound;
}

}  // namespace
}  // namespace popups::testing
