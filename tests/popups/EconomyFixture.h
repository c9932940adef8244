#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/input/EventDispatcher.h"
#include "tools/formats/LayoutWriter.h"

namespace popups::testing {

/// The popup fixture with small stand-ins for the title's layout and the layouts of the
/// economy popups, their pictures registered as blank frames of known sizes.
///
/// Every layout is 800 × 1280 (its root starts 40 units left of the fixture's 720-wide
/// screen). Buttons are 100 × 100 unless said otherwise; frames of popups are 640 × 800 at
/// the layout's centre, the small popups' 600 × 420.
class EconomyFixture : public PopupFixture {
protected:
    // Timeline ranges of the stand-in layouts.
    static constexpr int kTitleLoopEnd = 45;
    static constexpr int kQuitShowEnd = 32;

    void SetUp() override {
        PopupFixture::SetUp();
        registerEconomyFrames();
        writeAsset("csb/MainScene.csb", formats::writeLayout(titleLayout()));
        writeAsset("csb/quit.csb", formats::writeLayout(quitLayout()));
        writeAsset("csb/ratelayer.csb", formats::writeLayout(rateLayout()));
    }

    /// The back key, pressed and let go.
    void pressBack() {
        director->getEventDispatcher()->dispatchKey(engine::KeyCode::Back, true);
        director->getEventDispatcher()->dispatchKey(engine::KeyCode::Back, false);
    }

    /// Two taps on a node within one frame, the second before the first has had any effect.
    void doubleTap(const engine::Node* node) {
        const engine::Vec2 at = centreOf(node);
        touch(at, at);
        touch(at, at);
    }

    /// The first child of `parent` of type T, or nullptr.
    template <class T>
    static T* childOfKind(const engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        }
        return nullptr;
    }

    /// How many children of `parent` are of type T.
    template <class T>
    static int countOfKind(const engine::Node* parent) {
        int count = 0;
        for (engine::Node* child : parent->getChildren())
            count += dynamic_cast<T*>(child) != nullptr;
        return count;
    }

    using Node = formats::LayoutNodeDesc;

    /// A sprite of frame NAME.png (or `frame`) centred on (x, y).
    static Node sprite(const std::string& name, float x, float y, std::vector<Node> children = {},
                       const std::string& frame = "") {
        return {.type = formats::LayoutNodeType::Sprite,
                .name = name,
                .frame = frame.empty() ? name + ".png" : frame,
                .x = x,
                .y = y,
                .children = std::move(children)};
    }
    static Node scaled(Node node, float scale) {
        node.scaleX = node.scaleY = scale;
        return node;
    }

    /// A track that keeps a node fully opaque from frame 0 to `end`, so the timeline spans it.
    static formats::TimelineTrackDesc steady(const std::string& node, int end) {
        return {.node = node,
                .property = formats::TimelineProperty::Opacity,
                .keys = {{.frame = 0, .value = 255}, {.frame = end, .value = 255}}};
    }

    /// Registers a blank frame of a size (at most 700 × 820).
    void addFrame(const std::string& name, float width, float height) {
        if (!blank)
            blank = engine::Texture2D::create(700, 820, std::vector<std::uint8_t>(700 * 820 * 4, 255));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(blank.get(), {0, 0, width, height}), name);
    }

private:
    engine::RefPtr<engine::Texture2D> blank;

    static formats::LayoutDesc titleLayout() {
        formats::LayoutDesc layout;
        layout.root = {.name = "title"};
        layout.root.children = {sprite("startmenu_start_9", 400, 400),  sprite("startmenu_more_14", 160, 190),
                                sprite("startmenu_rate_12", 280, 190),  sprite("startmenu_rank_11", 400, 190),
                                sprite("startmenu_sound_13", 520, 190), sprite("startmenu_sound_3", 520, 190),
                                sprite("startmenu_music_10", 640, 190), sprite("startmenu_music_4", 640, 190),
                                sprite("title_logo", 400, 1000)};
        layout.animations = {{"idle", 0, kTitleLoopEnd}};
        layout.tracks = {{.node = "title_logo",
                          .property = formats::TimelineProperty::Y,
                          .keys = {{.frame = 0, .value = 1000}, {.frame = kTitleLoopEnd, .value = 1090}}}};
        return layout;
    }

    static formats::LayoutDesc quitLayout() {
        formats::LayoutDesc layout;
        layout.root = {.name = "quit"};
        layout.root.children = {sprite("pop_frame_1", 430, 640,
                                       {scaled(sprite("btn_bg_green_3_0", 160, 80), 0.7f),
                                        scaled(sprite("btn_bg_green_3", 440, 80), 0.7f),
                                        scaled(sprite("btn_close_5", 560, 380), 0.7f)})};
        layout.animations = {{"show", 0, kQuitShowEnd}};
        layout.tracks = {steady("pop_frame_1", kQuitShowEnd)};
        return layout;
    }

    static formats::LayoutDesc rateLayout() {
        formats::LayoutDesc layout;
        layout.root = {.name = "rate"};
        layout.root.children = {sprite("pop_frame_1", 430, 640,
                                       {sprite("btn_bg_green_3", 300, 85), sprite("btn_close_5", 560, 380)})};
        return layout;
    }

    void registerEconomyFrames() {
        addFrame("pop_frame_1.png", 600, 420);
        addFrame("startmenu_start_9.png", 300, 110);
        addFrame("title_logo.png", 400, 200);
        for (const char* button : {"startmenu_more_14.png", "startmenu_rate_12.png", "startmenu_rank_11.png",
                                   "startmenu_sound_13.png", "startmenu_sound_3.png",
                                   "startmenu_music_10.png", "startmenu_music_4.png", "btn_close_5.png"})
            addFrame(button, 100, 100);
        for (const char* button : {"btn_bg_green_3_0.png", "btn_bg_green_3.png"})
            addFrame(button, 300, 110);
    }
};

}  // namespace popups::testing
