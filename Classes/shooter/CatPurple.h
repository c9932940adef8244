#pragma once

#include "shooter/Cats.h"

/// The purple cat and its cannon: the cannon turns to where the finger points and fires
/// the bubble seated in it, faster than the other cats throw. The cat stands at the
/// reserved bubble and tosses it into the cannon after each shot; its skill loads a charged
/// bubble into the cannon.
class CatPurple : public Cats {
public:
    /// A purple cat; yields nothing when set-up fails.
    static CatPurple* create();

    /// Builds the body animation at the reserved place, playing its idle movement.
    void initCatAnimation() override;
    /// Builds the cannon on its carriage at the launch point and sets the cat's pace.
    void initOthers() override;
    /// The cannon kicks back and the cat tosses the next bubble into it.
    void shootEffect() override;
    /// Loads the skill bubble in place of the prepared one; false when no bubble is left.
    bool useCatSkill() override;
    /// The base rule; a taken touch turns the cannon to the aim.
    bool onTouchBegan(engine::Touch* touch) override;
    /// While a touch is taken: aims and turns the cannon.
    void onTouchMoved(engine::Touch* touch) override;
    /// The touch is over: the cannon stops following.
    void onTouchEnded(engine::Touch* touch) override;
    /// Fires only when the base rule agrees, nothing is busy and the release lies above the
    /// launch point.
    bool touchToShoot(engine::Touch* touch, bool busy) override;
    /// The throw sound.
    void playShootSound() override;

    /// The barrel and its carriage (empty sprites when their pictures are missing).
    engine::Sprite* getCannon() const { return cannon; }
    engine::Sprite* getCannonBase() const { return cannonBase; }
    /// True while a touch taken by the shooter turns the cannon.
    bool isCannonTouched() const { return cannonTouched; }

private:
    /// Points the barrel along the aiming direction (rotation is clockwise, 0 straight up).
    void turnCannon();

    engine::Sprite* cannon = nullptr;
    engine::Sprite* cannonBase = nullptr;
    bool cannonTouched = false;
};
