#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/armature/Armature.h"
#include "engine/input/Touch.h"
#include "shooter/Cats.h"
#include "shooter/ShooterConstants.h"
#include "utility/FunnyNumber.h"

namespace game::testing {

/// A shooter standing where the game scene puts it, scaled as a board would scale it, with
/// the shooter's animations loaded and sound on. Touches are made in world coordinates and
/// handed to the shooter as the game scene forwards them.
class ShooterFixture : public GameFixture {
protected:
    static constexpr engine::Vec2 kLaunchPoint{360, 384};
    static constexpr float kBoardScale = 0.9f;
    static constexpr char kRed = '3';
    static constexpr char kBlue = '5';
    static constexpr char kGreen = '7';

    void SetUp() override {
        GameFixture::SetUp();
        addShooterArmatures();
        store.setBoolForKey("SoundOn", true);
    }

    /// Adds a shooter of kind `Cat` to the scene at the launch point.
    template <class Cat>
    Cat* addCat() {
        Cat* cat = Cat::create();
        EXPECT_NE(cat, nullptr);
        if (!cat)
            return nullptr;
        cat->setPosition(kLaunchPoint);
        cat->setScale(kBoardScale);
        scene->addChild(cat, 5);
        return cat;
    }

    /// Fills the queue and runs until the shooter is ready and the first bubble has
    /// landed in the launch point.
    void fillAndSettle(Cats* cat, char first, char second, int count) {
        cat->catReady(first, second, count);
        stepSeconds(0.6f);
    }

    /// Shoots and runs until the next bubble is in place and the shooter ready again.
    char shootAndSettle(Cats* cat, char next) {
        const char code = cat->shootBubble(next);
        stepSeconds(0.35f);
        return code;
    }

    /// A point `distance` from the launch point in the direction `degrees`.
    static engine::Vec2 atAngle(float degrees, float distance = 300) {
        const float radians = degrees * 3.14159265f / 180;
        return kLaunchPoint + engine::Vec2{std::cos(radians), std::sin(radians)} * distance;
    }

    /// The middle of the swap button, in world coordinates.
    static engine::Vec2 onSwapButton(const Cats* cat) {
        return cat->convertToWorldSpace(cat->getExchangeArmature()->getPosition());
    }

    /// A touch that begins at `from`, moves to `to` and is released there; returns whether
    /// the shooter fires for that release.
    static bool release(Cats* cat, engine::Vec2 from, engine::Vec2 to, bool busy = false) {
        engine::Touch touch(1, from);
        cat->onTouchBegan(&touch);
        if (!(to == from)) {
            touch.moveTo(to);
            cat->onTouchMoved(&touch);
        }
        cat->onTouchEnded(&touch);
        return cat->touchToShoot(&touch, busy);
    }

    /// The waiting bubbles: the shooter's children that carry a bubble code as their tag.
    static std::vector<engine::Node*> waitingBubbles(const Cats* cat) {
        std::vector<engine::Node*> bubbles;
        for (engine::Node* child : cat->getChildren()) {
            if (child->getLocalZOrder() == shooter::kBubbleZOrder && child != cat->getRemainderBubbleCount())
                bubbles.push_back(child);
        }
        return bubbles;
    }

    static char codeOf(const engine::Node* bubble) {
        return bubble ? static_cast<char>(bubble->getTag()) : '\0';
    }

    static int shownCount(const Cats* cat) { return cat->getRemainderBubbleCount()->getShownValue(); }

    /// How often the effect `file` was played.
    int timesPlayed(const std::string& file) const {
        int count = 0;
        for (const std::string& played : audio.getPlayedEffects())
            count += played == file;
        return count;
    }
};

}  // namespace game::testing
