#pragma once

#include "engine/core/Node.h"

/// The first-time hint of how a cat shoots: a hand over the level that presses, drags as the
/// cat wants (pointing up for the pink and purple cats, pulling the pouch back for the
/// slingshot) and lets go, again and again, under a plate with the words. It takes no touch:
/// the player's first touch, which aims as usual, takes it away. It counts as seen once shown.
class AimHint : public engine::Node {
public:
    /// The hint of cat 1 … 3 for a shooter at `launchPoint` (in the parent's space); nothing
    /// when its hand picture is missing.
    static AimHint* create(int cat, engine::Vec2 launchPoint);
    using Node::init;
    bool init(int cat, engine::Vec2 launchPoint);
    /// Marks the cat's hint seen and starts listening for the first touch.
    void onEnter() override;

    /// The hand that shows the drag.
    engine::Node* getHand() const { return hand; }
    /// Where the hand's drag starts and ends.
    engine::Vec2 getDragStart() const { return dragStart; }
    engine::Vec2 getDragEnd() const { return dragEnd; }

private:
    int cat = 1;
    engine::Node* hand = nullptr;
    engine::Vec2 dragStart;
    engine::Vec2 dragEnd;
};
