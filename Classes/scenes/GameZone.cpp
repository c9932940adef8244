/*
 * Builds the buckets and the Box2D world of a level, with the fixed walls, bucket boxes and pegs
 * that bubbles hit, and then advances that world. addBuckets needs no world and returns the
 * sprites that addCanBodys later turns into bodies. initGameZone has to come before addEdges and
 * addCanBodys, which otherwise log and build nothing. From then on step moves the simulation, and
 * hasBubblesFalling tells whether something in it is still moving.
 */
#include "scenes/GameZone.h"

#include <box2d/box2d.h>

#include "board/PhysicsWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "scenes/ContactListener.h"

using namespace physics_world;
using namespace zone_layout;

namespace {

// Converts scene units to Box2D's metres; with a scale of 32, the point (64, 32) becomes (2, 1).
b2Vec2 metres(float x, float y) {
    return {x / kPhysicsScale, y / kPhysicsScale};
}

}  // namespace

GameZone::GameZone(engine::Size visible, float left, float right)
    : visibleSize(visible), leftEdge(left), rightEdge(right) {}

// Defined here, where Box2D's header is included, because deleting the owned world needs its
// complete type.
GameZone::~GameZone() = default;

// Only the back sprites are returned; the front ones are just pictures. A slot stays null when its
// back sprite cannot be made, so the index still names the same bucket in addCanBodys.
GameZone::Buckets GameZone::addBuckets(engine::Node* backLayer, engine::Node* frontLayer,
                                       engine::Size visible, float uiScale) {
    Buckets backs{};
    if (!backLayer || !frontLayer) {
        engine::log("GameZone: addBuckets needs both bucket layers; no buckets were made");
        return backs;
    }
    for (int i = 0; i < kBucketCount; ++i) {
        // Buckets spread from the middle: with width 900, uiScale 1.5, a first offset of -200 and
        // a step of 100, bucket 0 stands at 150 and bucket 2 at 450.
        const engine::Vec2 position{
            visible.width / 2 + (kBucketFirstDx + kBucketStep * static_cast<float>(i)) * uiScale,
            kBucketYShare * visible.height};
        if (engine::Sprite* back = engine::Sprite::createWithSpriteFrameName(kBucketBack)) {
            back->setPosition(position);
            back->setScale(uiScale);
            backLayer->addChild(back, kBucketBackZOrder);
            backs[static_cast<std::size_t>(i)] = back;
        }
        if (engine::Sprite* front = engine::Sprite::createWithSpriteFrameName(kBucketFront)) {
            front->setPosition(position);
            front->setScale(uiScale);
            frontLayer->addChild(front, kBucketFrontZOrder);
        }
    }
    return backs;
}

b2World* GameZone::initGameZone(engine::Node* owner, FunnyNumber* score, BubbleClear* board) {
    // A second call ignores its arguments, since replacing the world would destroy the bodies and
    // leave callers with a dead pointer.
    if (world) {
        engine::log("GameZone: initGameZone called twice; the level keeps its first world");
        return world.get();
    }
    world = std::make_unique<b2World>(b2Vec2(0, kGravityY));
    // Continuous collision keeps a fast bubble from passing through the thin edges between two
    // steps.
    world->SetContinuousPhysics(true);
    contactListener = ContactListener::create();
    contactListener->setScoreFunnyNumber(score, board);
    world->SetContactListener(contactListener.get());
    if (owner)
        owner->addChild(contactListener.get());
    return world.get();
}

void GameZone::addEdges() {
    if (!hasWorld("edges"))
        return;
    // Two sides, a lid and a floor close the field, so a bubble inside cannot leave it.
    const float top = kEdgeTopShare * visibleSize.height;
    const b2Vec2 bottomLeft = metres(leftEdge, 0);
    const b2Vec2 topLeft = metres(leftEdge, top);
    const b2Vec2 bottomRight = metres(rightEdge, 0);
    const b2Vec2 topRight = metres(rightEdge, top);
    const b2Vec2 edges[][2] = {
        {bottomLeft, topLeft}, {bottomRight, topRight}, {topLeft, topRight}, {bottomLeft, bottomRight}};
    for (const auto& [from, to] : edges) {
        b2EdgeShape edge;
        edge.SetTwoSided(from, to);
        addStaticBody(edge, kEdgeFriction, kEdgeRestitution, kEdgeCategory, nullptr);
    }
}

void GameZone::addCanBodys(const Buckets& buckets) {
    if (!hasWorld("buckets and pegs"))
        return;
    const float H = visibleSize.height;
    for (int i = 0; i < kBucketCount; ++i) {
        engine::Sprite* bucket = buckets[static_cast<std::size_t>(i)];
        if (!bucket) {
            engine::log("GameZone: bucket %d has no picture; it gets no body and scores nothing", i);
            continue;
        }
        const engine::Node* parent = bucket->getParent();
        // The bucket's position is relative to its layer, so it is converted first. Only x is
        // used: the box's height comes from the screen, and lowered layers do not lower it.
        const float x =
            parent ? parent->convertToWorldSpace(bucket->getPosition()).x : bucket->getPositionX();
        const float halfHeight = kBucketHalfHeightShare * H;
        b2PolygonShape box;
        // SetAsBox takes half sizes and a centre. Centring the box at its half height rests it on
        // the floor: a half height of 50 spans 0 to 100.
        box.SetAsBox(bucket->getContentSize().width / 2 / kPhysicsScale, halfHeight / kPhysicsScale,
                     metres(x, halfHeight), 0);
        // Each bucket gets its own bit, so a contact can tell which one was hit: from a first bit
        // of 0x0010, bucket 2 gets 0x0040. All the bits have to fit in 16.
        addStaticBody(box, kBucketFriction, kBucketRestitution,
                      static_cast<std::uint16_t>(kFirstBucketCategory << i), bucket);
    }
    for (int j = 0; j < kPegCount; ++j) {
        // Spacing follows the screen's height, not its width: at height 1000, a first share of
        // -0.2 and a step of 0.1 put peg 0 200 left of centre and peg 2 on it.
        const float x = visibleSize.width / 2 + (kPegFirstShare + kPegStepShare * static_cast<float>(j)) * H;
        b2PolygonShape post;
        post.SetAsBox(kPostHalfWidthShare * H / kPhysicsScale, kPostHalfHeightShare * H / kPhysicsScale,
                      metres(x, kPostYShare * H), 0);
        addStaticBody(post, kPostFriction, kPostRestitution, kPostCategory, nullptr);

        b2CircleShape cap;
        cap.m_p = metres(x, kCapYShare * H);
        cap.m_radius = kCapRadiusShare * H / kPhysicsScale;
        addStaticBody(cap, kCapFriction, kCapRestitution, kCapCategory, nullptr);
    }
}

void GameZone::step(float dt) {
    if (!world)
        return;
    world->Step(dt, kVelocityIterations, kPositionIterations);
    // Bodies are destroyed only after Step returns, because Box2D locks the world during contact
    // callbacks.
    contactListener->destoryBodys(world.get());
}

// Each body stays at the origin and its shape carries the position. CreateFixture copies the
// shape, so callers may pass a local one.
b2Body* GameZone::addStaticBody(const b2Shape& shape, float friction, float restitution,
                                std::uint16_t category, engine::Node* userData) {
    b2BodyDef bodyDef;
    bodyDef.type = b2_staticBody;
    bodyDef.userData.pointer = reinterpret_cast<std::uintptr_t>(userData);
    b2Body* body = world->CreateBody(&bodyDef);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = friction;
    fixture.restitution = restitution;
    fixture.filter.categoryBits = category;
    // Box2D needs both fixtures' masks to agree, so this limits contacts to bubbles.
    fixture.filter.maskBits = kBubbleCategory;
    body->CreateFixture(&fixture);
    return body;
}

bool GameZone::hasWorld(const char* what) const {
    if (!world)
        engine::log("GameZone: no world yet, so no %s; call initGameZone first", what);
    return world != nullptr;
}

// Static bodies and sleeping bubbles do not count, so a bubble that has come to rest no longer
// keeps this true.
bool GameZone::hasBubblesFalling() const {
    if (!world)
        return false;
    for (const b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody && body->IsAwake())
            return true;
    }
    return false;
}
