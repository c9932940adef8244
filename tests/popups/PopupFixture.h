#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/input/EventDispatcher.h"
#include "scenes/MapScene.h"
#include "tools/formats/LayoutWriter.h"

namespace popups::testing {

/// One request the popups sent to the platform: its event name and info ("" when absent).
struct SentAction {
    std::string event;
    std::string info;
    bool operator==(const SentAction&) const = default;
};

/// A platform peer that keeps every request the game sends.
class RecordingPeer : public engine::BridgePeer {
public:
    void receive(const std::string& jsonText) override {
        rapidjson::Document document;
        document.Parse(jsonText.c_str());
        const auto& params = document["calling_method_params"];
        SentAction action{params["eventcode"].GetString(), ""};
        if (params.HasMember("info"))
            action.info = params["info"].GetString();
        sent.push_back(action);
    }
    bool opensPhoneServices() const override { return onAPhone; }
    std::vector<SentAction> sent;
    bool onAPhone = true;  ///< false: a stand-in like the desktop's
};

/// The game fixture with the three popup layouts written to the asset folder, their
/// pictures registered as blank frames of known sizes, a stand-in level-end armature, both
/// switches on, and a recording platform peer.
///
/// Every layout is 800 × 1280, so on the fixture's 720-wide screen its root starts 40 units
/// left of the screen. "pop_frame" is 640 × 800 at the layout's centre, so its own space
/// starts at world (40, 240). The success popup's share button sits inside a group node and
/// the failure popup's close button inside another, so hit tests must respect nesting.
class PopupFixture : public game::testing::GameFixture {
protected:
    // Timeline ranges of the layouts, to tell which animation plays.
    static constexpr int kOpenStart = 0, kOpenEnd = 30;
    static constexpr int kStarStart[] = {40, 60, 80};
    static constexpr int kStarLength = 10;
    static constexpr int kCloseStart = 100, kCloseEnd = 130;

    void SetUp() override {
        GameFixture::SetUp();
        registerFrames();
        writeAsset("csb/successlayer.csb", formats::writeLayout(successLayout()));
        writeAsset("csb/failurelayer.csb", formats::writeLayout(failureLayout()));
        writeAsset("csb/pauselayer.csb", formats::writeLayout(pauseLayout()));
        addArmature(bannerArmature());
        engine::MessageBridge::get().setPeer(&peer);
        store.setBoolForKey("SoundOn", true);
        store.setBoolForKey("MusicOn", true);
    }

    void TearDown() override {
        engine::MessageBridge::get().setPeer(nullptr);
        GameFixture::TearDown();
    }

    /// The world point at the middle of a node's bounding box.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        const engine::Vec2 middle{box.getMidX(), box.getMidY()};
        return node->getParent() ? node->getParent()->convertToWorldSpace(middle) : middle;
    }

    /// A touch that begins at one world point and ends at another.
    void touch(engine::Vec2 from, engine::Vec2 to) {
        engine::EventDispatcher* dispatcher = director->getEventDispatcher();
        dispatcher->dispatchTouchBegan(nextTouchId, from);
        dispatcher->dispatchTouchEnded(nextTouchId, to);
        ++nextTouchId;
    }
    /// A tap on the middle of a node.
    void tap(const engine::Node* node) { touch(centreOf(node), centreOf(node)); }

    /// A node of a popup's layout by name (a test failure when the layout lacks it).
    static engine::Node* nodeOf(const engine::Node* popup, const std::string& name) {
        engine::Node* node = popup->findDescendantByName(name);
        EXPECT_NE(node, nullptr) << name;
        return node;
    }

    /// True once the running scene is a new map (the switch happens at the end of a step).
    bool mapIsRunning() const {
        engine::Scene* running = director->getRunningScene();
        if (!running || running == scene)
            return false;
        for (engine::Node* child : running->getChildren()) {
            if (dynamic_cast<MapScene*>(child))
                return true;
        }
        return false;
    }

    /// Runs a fresh level scene again after a popup left for the map (the old one is gone).
    void runNewLevelScene() {
        scene = engine::Scene::create();
        director->replaceScene(scene);
        stepFrames(1);
    }

    /// Event names sent, in order.
    std::vector<std::string> sentEvents() const {
        std::vector<std::string> events;
        for (const SentAction& action : peer.sent)
            events.push_back(action.event);
        return events;
    }

    RecordingPeer peer;

private:
    using Node = formats::LayoutNodeDesc;
    static constexpr auto kSprite = formats::LayoutNodeType::Sprite;

    static Node sprite(const std::string& name, float x, float y, std::vector<Node> children = {}) {
        return {.type = kSprite,
                .name = name,
                .frame = name + ".png",
                .x = x,
                .y = y,
                .children = std::move(children)};
    }
    static Node group(const std::string& name, float x, float y, std::vector<Node> children) {
        return {.name = name, .x = x, .y = y, .children = std::move(children)};
    }

    static formats::LayoutDesc successLayout() {
        formats::LayoutDesc layout;
        layout.root = {.name = "root"};
        layout.root.children = {sprite(
            "pop_frame", 400, 640,
            {sprite("success_light", 320, 560), sprite("success_star1", 200, 560),
             sprite("success_star2", 320, 600), sprite("success_star3", 440, 560),
             sprite("success_bonus", 250, 320), sprite("btn_menu", 150, 150), sprite("btn_next", 320, 150),
             group("share_group", 400, 100, {sprite("btn_share_1", 90, 50)})})};
        layout.animations = {{"animation0", kOpenStart, kOpenEnd},
                             {"star1", kStarStart[0], kStarStart[0] + kStarLength},
                             {"star2", kStarStart[1], kStarStart[1] + kStarLength},
                             {"star3", kStarStart[2], kStarStart[2] + kStarLength}};
        layout.tracks = {steadyTrack("success_star1")};
        return layout;
    }

    static formats::LayoutDesc failureLayout() {
        formats::LayoutDesc layout;
        layout.root = {.name = "root"};
        layout.root.children = {sprite(
            "pop_frame", 400, 640,
            {sprite("frame_cat_bg", 320, 520), sprite("btn_menu", 150, 150), sprite("btn_retry", 450, 150),
             group("close_group", 500, 700, {sprite("btn_close", 80, 40)})})};
        layout.animations = {{"show", kOpenStart, kOpenEnd}};
        layout.tracks = {steadyTrack("frame_cat_bg")};
        return layout;
    }

    // The pause popup's buttons stand straight in the layout; each "off" picture sits on its
    // "on" picture.
    static formats::LayoutDesc pauseLayout() {
        formats::LayoutDesc layout;
        layout.root = {.name = "root"};
        layout.root.children = {sprite("btn_resume", 400, 800),  sprite("btn_retry", 400, 680),
                                sprite("btn_quit", 400, 560),    sprite("btn_sound", 300, 420),
                                sprite("btn_sound_1", 300, 420), sprite("btn_music", 500, 420),
                                sprite("btn_music_1", 500, 420)};
        layout.animations = {{"animation0", kOpenStart, kOpenEnd}, {"animation1", kCloseStart, kCloseEnd}};
        layout.tracks = {steadyTrack("btn_resume")};
        return layout;
    }

    // A track that keeps opacity 255 over the whole timeline, so it spans every animation
    // without changing what is shown.
    static formats::TimelineTrackDesc steadyTrack(const std::string& node) {
        return {.node = node,
                .property = formats::TimelineProperty::Opacity,
                .keys = {{.frame = 0, .value = 255}, {.frame = kCloseEnd, .value = 255}}};
    }

    // The level-end banner: a bone without a picture, a won and a lost movement.
    static formats::ArmatureDesc bannerArmature() {
        formats::ArmatureDesc armature{.name = "success_failure"};
        armature.bones = {{.name = "cat"}};
        armature.movements = {{.name = "won", .duration = 60, .loop = true},
                              {.name = "lost", .duration = 120, .loop = true}};
        return armature;
    }

    static void registerFrames() {
        auto* texture = engine::Texture2D::create(700, 820, std::vector<std::uint8_t>(700 * 820 * 4, 255));
        auto* cache = engine::SpriteFrameCache::getInstance();
        auto add = [&](const std::string& name, float width, float height) {
            cache->addSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, width, height}), name);
        };
        add("pop_frame.png", 640, 800);
        add("success_light.png", 300, 300);
        add("frame_cat_bg.png", 300, 260);
        add("success_bonus.png", 200, 60);
        add("font_try_again.png", 220, 50);
        for (const char* star : {"success_star1.png", "success_star2.png", "success_star3.png"})
            add(star, 100, 100);
        for (const char* button :
             {"btn_menu.png", "btn_next.png", "btn_share_1.png", "btn_retry.png", "btn_close.png",
              "btn_sound.png", "btn_sound_1.png", "btn_music.png", "btn_music_1.png"})
            add(button, 110, 100);
        for (const char* button : {"btn_resume.png", "btn_quit.png"})
            add(button, 320, 100);
    }

    int nextTouchId = 1;
};

}  // namespace popups::testing
