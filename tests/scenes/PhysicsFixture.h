#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "board/BubbleClear.h"
#include "board/CellCode.h"
#include "board/PhysicsWorld.h"
#include "scenes/ContactListener.h"
#include "scenes/GameZone.h"
#include "scenes/ZoneLayout.h"
#include "utility/FunnyNumber.h"
#include "utility/ProfileKeys.h"
#include "utility/ScorePopup.h"

namespace game::testing {

/// The physics of a level on a 720 × 1280 screen, built as the game scene builds it: the
/// bucket layers a quarter of the screen low, the buckets, a board and a score display, the
/// world with its listener, walls, pegs and buckets. Bubbles are dropped by the board
/// itself, so their bodies are the ones a game makes. The bucket, light and digit pictures
/// are registered as blank frames; light "light0NN.png" is NN units wide, so a flash tells
/// which light it shows. Sound is on and the level running, so bucket notes are heard.
class PhysicsFixture : public GameFixture {
protected:
    static constexpr engine::Size kScreen{720, 1280};
    static constexpr engine::Size kBucketPicture{130, 110};
    /// Four edges, five buckets, six posts and six caps.
    static constexpr int kStaticBodies = 21;

    void SetUp() override {
        GameFixture::SetUp();
        registerZonePictures();
        store.setBoolForKey(profile::kSoundOn, true);
        AudioMgr::gameRun = true;

        root = engine::Node::create();
        scene->addChild(root);
        backLayer = engine::Sprite::create();
        frontLayer = engine::Sprite::create();
        backLayer->setPosition(0, -kScreen.height / 4);
        frontLayer->setPosition(0, -kScreen.height / 4);
        root->addChild(backLayer, zone_layout::kBucketBackZOrder);
        root->addChild(frontLayer, zone_layout::kBucketFrontZOrder);
        buckets = GameZone::addBuckets(backLayer, frontLayer, kScreen, 1);

        score = FunnyNumber::create(NumberType::White, true, 0, 0);
        score->setNumber(0);
        root->addChild(score);
        board = BubbleClear::create(1);
        root->addChild(board);

        zone = std::make_unique<GameZone>(kScreen, 0, kScreen.width);
        world = zone->initGameZone(root, score, board);
        board->setPhysicsWorld(world);
        zone->addEdges();
        zone->addCanBodys(buckets);
        listener = zone->getContactListener();
        audio.clear();
    }

    void TearDown() override {
        zone.reset();
        GameFixture::TearDown();
    }

    /// A bubble the board drops at a point of the scene, counted as falling as the board
    /// counts it. With `straight` its start kick is taken away, so it falls plumb.
    engine::Sprite* dropBubble(engine::Vec2 point, bool straight = true) {
        engine::Sprite* sprite = board->initBubbles(CellCode::kFirstColour, point);
        ++*board->getFallNum();
        if (straight)
            bodyOf(sprite)->SetLinearVelocity({0, 0});
        return sprite;
    }

    /// The body carrying `node`, or nullptr.
    b2Body* bodyOf(const engine::Node* node) const {
        for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
            if (body->GetUserData().pointer == reinterpret_cast<std::uintptr_t>(node))
                return body;
        }
        return nullptr;
    }

    /// Moves a body to a point of the scene, at rest.
    static void moveTo(b2Body* body, engine::Vec2 point) {
        body->SetTransform({point.x / physics_world::kPhysicsScale, point.y / physics_world::kPhysicsScale},
                           0);
        body->SetLinearVelocity({0, 0});
    }

    /// A point where a bubble already overlaps the top of bucket i.
    engine::Vec2 inBucket(int i) const { return {bucketX(i), 150}; }

    float bucketX(int i) const { return buckets[static_cast<std::size_t>(i)]->getPositionX(); }

    /// One frame of the game scene: the zone's step, then the engine's frame.
    void stepFrame() {
        zone->step(kFrame);
        director->step(kFrame);
    }

    /// The points pop-ups now over bucket i.
    std::vector<ScorePopup*> popUps(int i) const {
        std::vector<ScorePopup*> found;
        for (engine::Node* child : buckets[static_cast<std::size_t>(i)]->getChildren()) {
            if (auto* popup = dynamic_cast<ScorePopup*>(child))
                found.push_back(popup);
        }
        return found;
    }

    /// The flashes of light now over bucket i.
    std::vector<engine::Sprite*> flashes(int i) const {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : buckets[static_cast<std::size_t>(i)]->getChildren()) {
            if (auto* light = dynamic_cast<engine::Sprite*>(child))
                found.push_back(light);
        }
        return found;
    }

    /// The glyph pictures of a number, most significant first ("green6.png", "green0.png", …).
    static std::string glyphText(const ScorePopup* popup) { return glyphText(popup->getNumber()); }
    static std::string glyphText(const FunnyNumber* number) {
        std::string text;
        const auto& glyphs = number->getGlyphs();
        for (auto it = glyphs.rbegin(); it != glyphs.rend(); ++it)
            text += (text.empty() ? "" : " ") + (*it)->getName();
        return text;
    }

    /// Bucket notes played so far.
    int bucketNotes() const {
        int notes = 0;
        for (const std::string& path : audio.getPlayedEffects())
            notes += path.find("audio/piano") == 0 ? 1 : 0;
        return notes;
    }

    int fallCount() { return *board->getFallNum(); }

    engine::Node* root = nullptr;
    engine::Sprite* backLayer = nullptr;
    engine::Sprite* frontLayer = nullptr;
    GameZone::Buckets buckets{};
    FunnyNumber* score = nullptr;
    BubbleClear* board = nullptr;
    std::unique_ptr<GameZone> zone;
    b2World* world = nullptr;
    ContactListener* listener = nullptr;

private:
    static void registerZonePictures() {
        auto* texture = engine::Texture2D::create(160, 160, std::vector<std::uint8_t>(160 * 160 * 4, 255));
        auto* cache = engine::SpriteFrameCache::getInstance();
        auto add = [&](const std::string& name, float width, float height) {
            cache->addSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, width, height}), name);
        };
        add(zone_layout::kBucketBack, kBucketPicture.width, kBucketPicture.height);
        add(zone_layout::kBucketFront, kBucketPicture.width, kBucketPicture.height);
        for (int light = 0; light < zone_layout::kLightCount; ++light) {
            char name[24];
            std::snprintf(name, sizeof name, zone_layout::kLightFormat, zone_layout::kFirstLight + light);
            add(name, static_cast<float>(zone_layout::kFirstLight + light), 40);
        }
        for (const char* family : {"white", "yellow", "green"}) {
            for (int digit = 0; digit <= 9; ++digit)
                add(family + std::to_string(digit) + ".png", 20, 30);
            add(std::string(family) + "dot.png", 8, 30);
        }
    }
};

}  // namespace game::testing
