/*
 * Gives popup tests pictures and layouts to run on. Before each test it registers frames by name
 * and then writes layout files whose sprites refer to frames by those names, so a name in a layout
 * must match its registration. The layouts are plain descriptions put together by small builders,
 * which formats::writeLayout turns into the contents of the csb files. The frames are cut from one
 * texture, made at the first registration and shared from then on. During a test the remaining
 * helpers tap nodes, search direct children and pass purchase replies through the message bridge.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "bridge/PurchaseUtil.h"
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
    // Ends both the "show" range and the steady track under it, so changing the value here keeps
    // the two in step.
    static constexpr int kQuitShowEnd = 32;

    // The base set-up runs first because the steps after it build on the base fixture. A further
    // popup needs its layout written here under its csb path and its pictures added in
    // registerEconomyFrames.
    void SetUp() override {
        PopupFixture::SetUp();
        registerEconomyFrames();
        writeAsset("csb/MainScene.csb", formats::writeLayout(titleLayout()));
        writeAsset("csb/quit.csb", formats::writeLayout(quitLayout()));
        writeAsset("csb/ratelayer.csb", formats::writeLayout(rateLayout()));
        writeAsset("csb/shoplayer.csb", formats::writeLayout(shopLayout()));
        writeAsset("csb/dailylayer.csb", formats::writeLayout(dailyLayout()));
        writeAsset("csb/spinlayer.csb", formats::writeLayout(spinLayout()));
    }

    /// The platform's answer to a purchase: `params` is the JSON of its parameters.
    static void answerPurchase(const std::string& params) {
        // The parameters are spliced in unquoted, as a JSON object inside the message, so they
        // must be complete JSON on their own; purchaseResult builds such a value.
        engine::MessageBridge::get().deliver(
            R"({"to_group":")" + std::string(PurchaseUtil::kGroupName) +
            R"(","calling_method_name":"BuyCallBack","calling_method_params":)" + params + "}");
    }
    /// The parameters of a purchase reply with a result code and a product.
    static std::string purchaseResult(int resultCode, int sku) {
        // For result code 1 and product 2 this gives {"buyCallBack":{"resultCode":1,"sku":2}}. The
        // reply carries no purchaseId; a test that needs one has to write the parameters itself.
        return R"({"buyCallBack":{"resultCode":)" + std::to_string(resultCode) + R"(,"sku":)" +
               std::to_string(sku) + "}}";
    }

    /// Two taps on a node within one frame, the second before the first has had any effect.
    void doubleTap(const engine::Node* node) {
        // The position is read once, before the first touch, so the second lands on the same spot
        // even if the first moved the node or took it off the screen.
        const engine::Vec2 at = centreOf(node);
        touch(at, at);
        touch(at, at);
    }

    /// The first child of `parent` of type T, or nullptr.
    template <class T>
    static T* childOfKind(const engine::Node* parent) {
        // Only direct children are looked at, in the order the parent lists them, and the cast
        // also accepts classes derived from T. The parent must not be null.
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        }
        return nullptr;
    }

    /// How many children of `parent` are of type T.
    template <class T>
    static int countOfKind(const engine::Node* parent) {
        // Each comparison is a bool that adds 1 for a match and 0 otherwise. As in childOfKind,
        // derived classes count and grandchildren do not.
        int count = 0;
        for (engine::Node* child : parent->getChildren())
            count += dynamic_cast<T*>(child) != nullptr;
        return count;
    }

    using Node = formats::LayoutNodeDesc;

    /// A sprite of frame NAME.png (or `frame`) centred on (x, y).
    static Node sprite(const std::string& name, float x, float y, std::vector<Node> children = {},
                       const std::string& frame = "") {
        // An empty frame name falls back to the node's own, so "btn_close" shows btn_close.png.
        // Nodes that share one picture under different names, such as the shop rows, must pass the
        // frame. Children are placed in the coordinates of this sprite, not of the layout.
        return {.type = formats::LayoutNodeType::Sprite,
                .name = name,
                .frame = frame.empty() ? name + ".png" : frame,
                .x = x,
                .y = y,
                .children = std::move(children)};
    }
    // Works on its own copy of the node and sets both axes alike, so the picture keeps its
    // proportions.
    static Node scaled(Node node, float scale) {
        node.scaleX = node.scaleY = scale;
        return node;
    }

    /// A track that keeps a node fully opaque from frame 0 to `end`, so the timeline spans it.
    static formats::TimelineTrackDesc steady(const std::string& node, int end) {
        // Both keys hold 255, so nothing changes on screen; the second key is there only to carry
        // the track on to the end frame.
        return {.node = node,
                .property = formats::TimelineProperty::Opacity,
                .keys = {{.frame = 0, .value = 255}, {.frame = end, .value = 255}}};
    }

    /// Registers a blank frame of a size (at most 700 × 820).
    void addFrame(const std::string& name, float width, float height) {
        // Made on the first call only. Four bytes of 255 per pixel give opaque white.
        if (!blank)
            blank = engine::Texture2D::create(700, 820, std::vector<std::uint8_t>(700 * 820 * 4, 255));
        // Each frame is a rectangle from the texture's corner (0, 0), which is why none may be
        // larger than the texture. The frames look alike but are separate objects, so a test can
        // still tell which picture a sprite shows by comparing frame pointers.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(blank.get(), {0, 0, width, height}), name);
    }

private:
    // Belongs to the fixture object, and the test framework makes a new one for each test, so
    // every test that registers frames starts with its own texture.
    engine::RefPtr<engine::Texture2D> blank;

    // The two sound sprites share one centre, and so do the two music sprites, so a position alone
    // does not tell the members of a pair apart. The logo climbs from 1000 to 1090 during the idle
    // range, which gives a test a movement to measure.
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

    // At 0.7 the 300 × 110 buttons measure 210 × 77 and cover 55 to 265 and 335 to 545 across the
    // frame. At full size they would reach 310 and 290 and overlap, so a tap between them would be
    // ambiguous.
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

    // The shop: five 560 × 112 rows down the frame, each with its 200 × 90 price button.
    static formats::LayoutDesc shopLayout() {
        const char* packs[] = {"shop_199", "shop_899", "shop_1599", "shop_3499", "shop_4999"};
        std::vector<Node> rows;
        // Row centres run 660, 535, 410, 285, 160. With rows 112 high and 125 apart, 13 units stay
        // free between neighbours. Row k + 1 carries packs[k], so the order of the array decides
        // which price sits in which row.
        for (int k = 0; k < 5; ++k) {
            rows.push_back(sprite("shoplist" + std::to_string(k + 1), 320,
                                  660 - 125.0f * static_cast<float>(k), {sprite(packs[k], 458, 56)},
                                  "shoplist.png"));
        }
        rows.push_back(sprite("btn_close", 600, 760));
        formats::LayoutDesc layout;
        layout.root = {.name = "shop"};
        layout.root.children = {sprite("pop_frame", 400, 640, rows)};
        layout.animations = {{"animation0", 0, 90}};
        layout.tracks = {steady("shoplist1", 90)};
        return layout;
    }

    // The daily reward: six 136 × 164 day signs in two rows, the seventh wide below, the
    // collect button at the foot of the frame.
    static formats::LayoutDesc dailyLayout() {
        // Collected first and handed to the frame at the end, so all positions below are in the
        // frame's own 640 × 800 space.
        std::vector<Node> inFrame;
        // Remainder and whole division by 3 give column and row: day 5 has column 1 and row 1, so
        // it stands at (320, 455). The picture inside is called "daily_reward" in every sign, so
        // it has to be looked up through its sign.
        for (int day = 1; day <= 6; ++day) {
            const float x = 140 + 180.0f * static_cast<float>((day - 1) % 3);
            const float y = 640 - 185.0f * static_cast<float>((day - 1) / 3);
            inFrame.push_back(sprite("daily_reward_sign" + std::to_string(day), x, y,
                                     {sprite("daily_reward", 68, 94, {}, "daily_picture.png")},
                                     "daily_sign.png"));
        }
        inFrame.push_back(sprite("daily_reward_sign7", 320, 270,
                                 {sprite("daily_reward", 100, 94, {}, "daily_picture.png")},
                                 "daily_sign7.png"));
        inFrame.push_back(sprite("btn_bg_green", 320, 95, {sprite("font_reward", 150, 59)}));
        inFrame.push_back(sprite("btn_close", 600, 760));
        formats::LayoutDesc layout;
        layout.root = {.name = "daily"};
        layout.root.children = {sprite("pop_frame", 400, 640, inFrame)};
        return layout;
    }

    // The lucky wheel: 560 wide at (400, 560), in its holder, segment k's prize (k − 1) × 45°
    // clockwise from the top; the stops turn it by 720° − (k − 1) × 45°.
    static constexpr int kSpinEndStart = 200, kSpinEndPitch = 40, kSpinEndLength = 24;
    // Sine for x and cosine for y measure the angle clockwise from the top: prize 1 stands at
    // (280, 450), prize 3 at (450, 280). The turning sprite sits inside a holder, while the button
    // and the pointer are siblings of that holder and stay still as the wheel turns.
    static formats::LayoutDesc spinLayout() {
        std::vector<Node> prizes;
        for (int k = 1; k <= 8; ++k) {
            const float radians = static_cast<float>(k - 1) * 45 * 3.14159265f / 180;
            prizes.push_back(sprite("spin_reward_" + std::to_string(k), 280 + 170 * std::sin(radians),
                                    280 + 170 * std::cos(radians), {}, "prize.png"));
        }
        formats::LayoutDesc layout;
        layout.root = {.name = "spin"};
        layout.root.children = {
            {.name = "spin_wheel", .x = 400, .y = 560, .children = {sprite("spin_frame_bg", 0, 0, prizes)}},
            sprite("btn_spin", 400, 560),
            sprite("spin_reward_pointer", 400, 880),
            sprite("font_spin_free", 400, 230)};
        layout.animations = {{"noticespin", 0, 60}, {"startspin", 70, 160}, {"spin", 170, 182}};
        formats::TimelineTrackDesc wheel{.node = "spin_frame_bg",
                                         .property = formats::TimelineProperty::Rotation};
        // The moving ranges start at 0 and end on whole turns, 2520° being seven and 360° one, so
        // the wheel is upright wherever one range hands over to the next. The jumps back to 0, as
        // between frames 160 and 170, lie outside the named ranges.
        wheel.keys = {{.frame = 0, .value = 0},
                      {.frame = 70, .value = 0},
                      {.frame = 160, .value = 2520},
                      {.frame = 170, .value = 0},
                      {.frame = 182, .value = 360}};
        for (int k = 1; k <= 8; ++k) {
            // Stop 3 runs from frame 280 to 304 and turns the wheel by 630°. Prize 3 starts 90°
            // from the top, so it ends at 720°, under the pointer. The pitch of 40 leaves 16
            // frames between stops, in which the angle returns to 0 unseen.
            const int start = kSpinEndStart + (k - 1) * kSpinEndPitch;
            layout.animations.push_back({"spinend" + std::to_string(k), start, start + kSpinEndLength});
            wheel.keys.push_back({.frame = start, .value = 0});
            wheel.keys.push_back(
                {.frame = start + kSpinEndLength, .value = 720 - 45.0f * static_cast<float>(k - 1)});
        }
        layout.tracks = {wheel};
        return layout;
    }

    // Has neither ranges nor tracks, unlike the quit layout, so there is no named animation to
    // play on it.
    static formats::LayoutDesc rateLayout() {
        formats::LayoutDesc layout;
        layout.root = {.name = "rate"};
        layout.root.children = {sprite("pop_frame_1", 430, 640,
                                       {sprite("btn_bg_green_3", 300, 85), sprite("btn_close_5", 560, 380)})};
        return layout;
    }

    // Covers the pictures of the layouts above and also some that no layout here names, such as
    // font_ok.png, which the daily popup's button shows once the reward is collected.
    void registerEconomyFrames() {
        addFrame("pop_frame_1.png", 600, 420);
        addFrame("font_on_the_phone.png", 260, 64);
        addFrame("startmenu_start_9.png", 300, 110);
        addFrame("title_logo.png", 400, 200);
        for (const char* button : {"startmenu_more_14.png", "startmenu_rate_12.png", "startmenu_rank_11.png",
                                   "startmenu_sound_13.png", "startmenu_sound_3.png",
                                   "startmenu_music_10.png", "startmenu_music_4.png", "btn_close_5.png"})
            addFrame(button, 100, 100);
        for (const char* button : {"btn_bg_green_3_0.png", "btn_bg_green_3.png"})
            addFrame(button, 300, 110);
        addFrame("shoplist.png", 560, 112);
        for (const char* pack :
             {"shop_199.png", "shop_899.png", "shop_1599.png", "shop_3499.png", "shop_4999.png"})
            addFrame(pack, 200, 90);
        addFrame("greenmulti.png", 20, 30);
        // A sign and its taken picture have equal sizes, 136 × 164 for days 1 to 6 and 290 × 164
        // for day 7, so swapping the frame does not change the sign's extent.
        addFrame("daily_sign.png", 136, 164);
        addFrame("daily_reward_got1.png", 136, 164);
        addFrame("daily_sign7.png", 290, 164);
        addFrame("daily_reward_got2.png", 290, 164);
        addFrame("daily_picture.png", 80, 80);
        addFrame("btn_bg_green.png", 300, 110);
        addFrame("font_reward.png", 200, 60);
        addFrame("font_ok.png", 100, 60);
        addFrame("spin_frame_bg.png", 560, 560);
        addFrame("prize.png", 80, 80);
        addFrame("btn_spin.png", 100, 100);
        addFrame("spin_reward_pointer.png", 60, 100);
        addFrame("font_spin_free.png", 200, 60);
        addFrame("font_spin_costs.png", 200, 60);
        addFrame("spin_bglight.png", 400, 400);
        for (const char* prize : {"spin_reward_10.png", "spin_reward_hammer5.png", "spin_reward_bomb1.png",
                                  "spin_reward_aiming5.png", "spin_reward_bomb2.png",
                                  "spin_reward_hammer3.png", "spin_reward_50.png", "spin_reward_dye3.png"})
            addFrame(prize, 120, 120);
    }
};

}  // namespace popups::testing
