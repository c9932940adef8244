#pragma once

#include <string>

#include "shooter/Cats.h"

/// The pink cat: it holds the prepared bubble in its paws and throws it where the finger
/// points. The bubble breathes with the cat's idle movement; its skill loads a bubble that
/// drops everything in a square where it lands.
class CatPink : public Cats {
public:
    /// A pink cat; yields nothing when set-up fails.
    static CatPink* create();

    /// Builds the body animation at the launch point, playing its idle movement.
    void initCatAnimation() override;
    /// Builds the wooden prop under the reserved bubble and sets the cat's pace.
    void initOthers() override;
    /// Nothing to add to the layout.
    void initLayout() override {}
    /// Plays the throw, then the idle movement again.
    void shootEffect() override;
    /// Loads the skill bubble in place of the prepared one; false when no bubble is left.
    bool useCatSkill() override;
    /// Fires only when the base rule agrees, nothing is in flight and the release lies
    /// above the launch point.
    bool touchToShoot(engine::Touch* touch, bool busy) override;
    /// The throw sound.
    void playShootSound() override;

    /// The body's frame events: "Small" and "Big" make the prepared bubble breathe.
    void onFrameEvent(const std::string& eventName);
    /// Plays the idle movement (a one-shot schedule after the throw; `dt` is ignored).
    void playNormalAnimation(float dt);

    /// The wooden prop, or nullptr when its picture is missing.
    engine::Sprite* getPropSprite() const { return propSprite; }

private:
    engine::Sprite* propSprite = nullptr;
};
