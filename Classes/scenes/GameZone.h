#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "scenes/ZoneLayout.h"

class b2Body;
class b2Shape;
class b2World;
class BubbleClear;
class ContactListener;
class FunnyNumber;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// The physics of one level: the world the falling bubbles drop through, its walls, the
/// six pegs and the five buckets, and the contact listener that scores the landings.
///
/// The game scene keeps one for the life of the level and builds it in its set-up order:
/// addBuckets with the layout, initGameZone, then addEdges and addCanBodys; each frame it
/// calls step. The zone owns the world; the listener belongs to the scene graph, and the
/// zone holds it too so the world never points at a freed listener.
class GameZone {
public:
    using Buckets = std::array<engine::Sprite*, zone_layout::kBucketCount>;

    /// A zone for a screen of `visibleSize` whose play field runs from `leftEdge` to `rightEdge`.
    GameZone(engine::Size visibleSize, float leftEdge, float rightEdge);
    ~GameZone();
    GameZone(const GameZone&) = delete;
    GameZone& operator=(const GameZone&) = delete;

    /// Adds the backs ("vatbehind.png") and fronts ("vatfront.png") of the five buckets to
    /// their layers and returns the backs, which the bucket bodies carry. A missing picture
    /// leaves nullptr in its place.
    static Buckets addBuckets(engine::Node* backLayer, engine::Node* frontLayer, engine::Size visibleSize,
                              float uiScale);

    /// Creates the world with its gravity and continuous collision and the contact listener,
    /// adds the listener to `owner`, hands it the score display and the board, and returns
    /// the world for the board.
    b2World* initGameZone(engine::Node* owner, FunnyNumber* score, BubbleClear* board);
    /// The left and right walls, the ceiling and the floor.
    void addEdges();
    /// A bucket body under each bucket back, then the six peg posts and their caps.
    void addCanBodys(const Buckets& buckets);
    /// One step of the world, then the destruction of the bodies that landed during it.
    void step(float dt);

    /// True while a falling bubble is on its way (a body moving; one resting where it
    /// stuck, between a post and a wall, does not count).
    bool hasBubblesFalling() const;
    /// The world, or nullptr before initGameZone.
    b2World* getWorld() const { return world.get(); }
    /// The contact listener, or nullptr before initGameZone.
    ContactListener* getContactListener() const { return contactListener.get(); }

private:
    /// A static body at the world's origin with one fixture of `shape` (in metres).
    b2Body* addStaticBody(const b2Shape& shape, float friction, float restitution, std::uint16_t category,
                          engine::Node* userData);
    /// True once the world exists; logs `what` could not be built otherwise.
    bool hasWorld(const char* what) const;

    engine::Size visibleSize;
    float leftEdge = 0;
    float rightEdge = 0;
    // Declared before the world so the world goes first.
    engine::RefPtr<ContactListener> contactListener;
    std::unique_ptr<b2World> world;
};
