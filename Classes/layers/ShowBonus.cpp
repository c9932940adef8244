/*
 * Shows a won prize as a dimmed full-screen layer, with the picture popping in over a turning
 * light. create() runs init(), which resolves the picture number before building anything, then
 * adds the sprites, plays the sound and registers the handlers that remove the layer. addCard() is
 * an optional step after that; it recomputes the prize's centre from the visible size and kYShare,
 * so the two must keep using the same formula.
 */
#include "layers/ShowBonus.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "layers/PopupButtons.h"
#include "layers/PopupLayout.h"
#include "layers/SpinLayer.h"
#include "utility/AudioMgr.h"

namespace {

constexpr const char* kLightFrame = "spin_bglight.png";
constexpr float kTurnDegreesPerSecond = 90;
constexpr float kYShare = 0.6f;
// The prize shows at twice its size on the wheel, popping in: from small, a little past its
// size, then settling.
constexpr float kPrizeScale = 2.0f;
constexpr float kPopStartScale = 0.6f;
constexpr float kPopOverScale = 2.25f;
constexpr float kPopSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;
// A caption stands above the prize, clear of it at its full size; on a card, the card holds
// both and the line that tells how to go on.
constexpr float kCaptionAbovePrize = 250;
constexpr const char* kCardFrame = "bonus_card.png";
constexpr float kCardAbovePrize = 40;
constexpr const char* kTapLineFrame = "font_tap_continue.png";
constexpr float kTapLineBelowPrize = 200;

}  // namespace

const char* ShowBonus::pictureOf(int picture) {
    // Pictures count from 1 and segments from 0, so 1 reads segment 0 and 8 reads segment 7.
    // segmentOf() clamps its index, so without this check 9 would show segment 7's picture instead
    // of being refused.
    if (picture < 1 || picture > SpinLayer::kSegmentCount)
        return nullptr;
    return SpinLayer::segmentOf(picture - 1).picture;
}

ShowBonus* ShowBonus::create(int picture) {
    return engine::createAndInit<ShowBonus>(picture);
}

bool ShowBonus::init(int picture) {
    const char* frame = pictureOf(picture);
    if (!frame) {
        engine::log("ShowBonus: there is no prize picture %d", picture);
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!LayerColor::init(PopupLayout::kDimColor, visible.width, visible.height))
        return false;
    const engine::Vec2 centre{visible.width / 2, visible.height * kYShare};
    if (engine::Sprite* light = engine::Sprite::createWithSpriteFrameName(kLightFrame)) {
        light->setPosition(centre);
        // A quarter turn each second, repeated without end: one full turn takes four seconds.
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, kTurnDegreesPerSecond)));
        addChild(light);
    }
    if (engine::Sprite* prize = engine::Sprite::createWithSpriteFrameName(frame)) {
        prize->setName(frame);
        prize->setPosition(centre);
        prize->setScale(kPopStartScale);
        // Scale runs from 0.6 to 2.25 in 0.2 s, then back to 2.0 in 0.1 s.
        prize->runAction(engine::Sequence::create(
            engine::EaseSineOut::create(engine::ScaleTo::create(kPopSeconds, kPopOverScale)),
            engine::ScaleTo::create(kSettleSeconds, kPrizeScale)));
        addChild(prize);
    }
    AudioMgr::playColorfulSound();
    // The first callback only plays a sound; both later ones remove the layer, whichever way the
    // touch finishes.
    PopupButtons::listen(
        this, [](engine::Touch*) { AudioMgr::playBubbleBreakSound(); },
        [this](engine::Touch*) { removeFromParent(); }, [this](engine::Touch*) { removeFromParent(); });
    PopupButtons::listenForBack(this, [this] { removeFromParent(); });
    return true;
}

void ShowBonus::addCard(const char* caption) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float x = visible.width / 2;
    const float prizeY = visible.height * kYShare;
    const auto add = [this](const char* frame, engine::Vec2 at, int z) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
        if (sprite) {
            sprite->setName(frame);
            sprite->setPosition(at);
            addChild(sprite, z);
        }
    };
    // The card is added after the light and the prize, so it needs the lower order to be drawn
    // behind them.
    add(kCardFrame, {x, prizeY + kCardAbovePrize}, -1);
    add(caption, {x, prizeY + kCaptionAbovePrize}, 0);
    add(kTapLineFrame, {x, prizeY - kTapLineBelowPrize}, 0);
}
