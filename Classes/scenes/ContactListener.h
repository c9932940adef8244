#pragma once

#include <box2d/b2_world_callbacks.h>

#include <memory>
#include <vector>

#include "engine/core/Node.h"

class b2Body;
class b2World;
class BubbleClear;
class FunnyNumber;

/// Scores the falling bubbles of a level. Box2D calls it when two fixtures start touching:
/// a bubble that touches a peg cap is worth 100 more, a bubble that reaches a bucket flashes
/// the bucket, shows its points there, counts them into the level score and is queued for
/// destruction after the step.
///
/// A landed body gives up its node at once (its user data is cleared), so whatever else it
/// touches in the same step (a second bucket, a cap) finds no bubble and counts for nothing.
/// The listener lives in the scene graph; the world only points to it.
class ContactListener : public engine::Node, public b2ContactListener {
public:
    /// A listener with no score display and no board yet; yields nothing on failure.
    static ContactListener* create();

    /// Stores the level score display and the board, and takes the board's fall counter.
    void setScoreFunnyNumber(FunnyNumber* score, BubbleClear* board);

    /// Box2D's begin-contact callback, run inside the world step: sorts the contact into a
    /// peg-cap hit, a landing or nothing.
    void BeginContact(b2Contact* contact) override;
    /// A falling bubble touched a peg cap: it is worth 100 more.
    void addScore(b2Body* bubbleBody);
    /// A falling bubble landed in a bucket: flash, points, score, sound, fall counter and the
    /// out-of-bubbles check of the spin and swing targets.
    void bubbleClear(b2Body* bubbleBody, b2Body* bucketBody);
    /// Destroys the bodies that landed during the last step. Call it after the step, never
    /// inside one: a locked world keeps the queue for the next call.
    void destoryBodys(b2World* world);

    /// The bodies waiting for destoryBodys.
    const std::vector<b2Body*>& getBodiesToDestroy() const { return bodiesToDestroy; }

private:
    /// The bucket's flash of light: a random one of the six lights grows and fades out.
    static void showFlash(engine::Node* bucket);
    /// The bubble's points rise, grow and fade out over the bucket.
    static void showPoints(engine::Node* bucket, int points);
    /// On the spin and swing targets, an empty shooter with the target still open ends the
    /// level's bubbles.
    void checkOutOfBubbles();

    std::vector<b2Body*> bodiesToDestroy;  // owned by the world
    FunnyNumber* scoreNumber = nullptr;    // in the scene graph, beside this listener
    BubbleClear* board = nullptr;          // in the scene graph, beside this listener
    std::shared_ptr<int> fallCount;
};
