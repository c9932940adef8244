#pragma once

#include <array>

#include "shooter/Cats.h"
#include "shooter/ShooterConstants.h"

/// The cerulean cat and its slingshot: the player takes hold of the pouch (or the bubble in
/// it), pulls it back and lets go; the shot leaves opposite to the pull, faster the longer
/// the pull. The two bands of elastic are rows of beads from the frame's fork tips to the
/// pouch, redrawn as it moves. The cat stands at the reserved bubble and tosses it into the
/// pouch after each shot; its skill tosses in a few more bubbles.
class CatCerulean : public Cats {
public:
    /// The beads of one band, from the frame to the pouch.
    using Band = std::array<engine::Sprite*, shooter::kElasticBeads>;

    /// A cerulean cat; yields nothing when set-up fails.
    static CatCerulean* create();

    /// Builds the body animation at the reserved place, playing its idle movement.
    void initCatAnimation() override;
    /// Builds the slingshot, its pouch, the elastic's fixing points and beads.
    void initOthers() override;
    /// The cat tosses the next bubble into the pouch.
    void shootEffect() override;
    /// Adds a few bubbles to the count, with a glow; false when no bubble is left.
    bool useCatSkill() override;
    /// Aims opposite to the pull: below the launch point the direction is the touch's angle
    /// turned half round, within 15 … 165 degrees; above it the line is hidden.
    float calculateAimingAngle(engine::Touch* touch) override;
    /// Takes the touch unless the pouch is still snapping back; notes whether it took hold
    /// of the pouch or the bubble in it.
    bool onTouchBegan(engine::Touch* touch) override;
    /// Pulls the pouch and the bubble with the finger, arms the shot once the pull is long
    /// enough, sets the pace by the pull and aims.
    void onTouchMoved(engine::Touch* touch) override;
    /// A release that was not asked whether it fires (another button took it): the pouch
    /// goes back without a shot.
    void onTouchEnded(engine::Touch* touch) override;
    /// Fires when the pull was armed, nothing is busy and the release lies below the launch
    /// point; the pouch snaps either way.
    bool touchToShoot(engine::Touch* touch, bool busy) override;
    /// The throw sound.
    void playShootSound() override;
    /// Touches down on the pouch and pulls away from the target.
    std::vector<engine::Vec2> touchPathToAim(float degrees) const override;

    /// Places the beads of both bands between the frame and the pouch as they stand now.
    void refreshElasticPosition();
    /// The pouch goes back to the launch point: with a snap past it after a shot, straight
    /// back (with the bubble) otherwise.
    void resumeElastic(bool shot);

    /// The frame, the pouch and the beads of a band (any may be nullptr when its picture is
    /// missing).
    engine::Sprite* getSlingshot() const { return slingshot; }
    engine::Sprite* getSlingshotSlot() const { return slingshotSlot; }
    const Band& getLeftElastic() const { return leftElastic; }
    const Band& getRightElastic() const { return rightElastic; }
    /// The rubber strip under a band's beads (nullptr when its picture is missing).
    engine::Sprite* getLeftStrip() const { return leftStrip; }
    engine::Sprite* getRightStrip() const { return rightStrip; }
    /// True while the current pull is long enough to shoot.
    bool isPullArmed() const { return pullArmed; }
    /// True while the current touch holds the pouch.
    bool isSlotGrabbed() const { return slotGrabbed; }

private:
    /// A sprite of `frame` (or an empty one when it is missing) added at `z`.
    engine::Sprite* addPart(const char* frame, engine::Vec2 anchor, int z);
    /// An empty node at `position` in `parent`'s space, for the elastic to be tied to.
    static engine::Node* addFixingPoint(engine::Node* parent, engine::Vec2 position);
    /// Places one band's strip and beads from `post` to `slotPoint`.
    void placeBand(engine::Sprite* strip, Band& band, const engine::Node* post,
                   const engine::Node* slotPoint);
    /// Redraws the elastic `times` times, kElasticRefreshInterval apart, as the pouch moves.
    void followPouch(unsigned times);
    /// Lets go of the pouch after a release: snaps it back and clears the pull.
    void letGo(bool shot);

    engine::Sprite* slingshot = nullptr;
    engine::Sprite* slingshotSlot = nullptr;
    engine::Node* leftPost = nullptr;
    engine::Node* rightPost = nullptr;
    engine::Node* leftSlotPoint = nullptr;
    engine::Node* rightSlotPoint = nullptr;
    Band leftElastic{};
    Band rightElastic{};
    // The rubber strips under the beads, and their length at rest.
    engine::Sprite* leftStrip = nullptr;
    engine::Sprite* rightStrip = nullptr;
    float stripRestLength = 0;
    bool pullArmed = false;
    bool slotGrabbed = false;
    bool pullSoundPlayed = false;
};
