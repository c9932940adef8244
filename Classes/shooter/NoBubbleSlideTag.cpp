/*
 * Builds the out-of-bubbles panel and carries out the choice made on it. A press shrinks a button,
 * and that smaller scale is the only record of the press; the release reads it to pick buyBubbles
 * or gameLose. A paid purchase, a loss and a withdrawal all go through closeFrame, which sets
 * closing so that later choices are ignored, and a timer then runs frameClosed to raise the
 * scene's flag and remove the node. A failed payment leaves the offer up and opens the shop, which
 * is handed a pointer to shopOpen.
 */
#include "shooter/NoBubbleSlideTag.h"

#include "board/BubbleClear.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "layers/PopupButtons.h"
#include "layers/PopupOrder.h"
#include "layers/ShopLayer.h"
#include "shooter/Cats.h"
#include "shooter/ShooterConstants.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"
#include "utility/Rewards.h"

namespace {

constexpr const char* kClosedKey = "frameClosed";
// Must not lie below kOfferPressedBelow, or a button at rest would read as pressed.
constexpr float kRestScale = 1.0f;

}  // namespace

NoBubbleSlideTag* NoBubbleSlideTag::create(BubbleClear* board, Cats* shooter, FunnyNumber* peasNumber) {
    return engine::createAndInit<NoBubbleSlideTag>(board, shooter, peasNumber);
}

// The shop holds a raw pointer into this object, so it is taken back here; the RefPtr keeps the
// shop alive for this call.
NoBubbleSlideTag::~NoBubbleSlideTag() {
    // A shop still showing must not clear a flag of an offer that is gone.
    if (shop)
        shop->setPtrSelf(nullptr);
}

bool NoBubbleSlideTag::init(BubbleClear* levelBoard, Cats* levelShooter, FunnyNumber* peas) {
    return Sprite::init() && initSlider(levelBoard, levelShooter, peas);
}

engine::Sprite* NoBubbleSlideTag::addToPanel(const char* frameName, engine::Vec2 position) {
    // Without its picture a part's place still takes presses.
    engine::Sprite* part = engine::Sprite::createWithSpriteFrameNameOrEmpty(frameName);
    part->setPosition(position);
    // Parts hang on the frame, so the closing animation scales them all together.
    frame->addChild(part);
    return part;
}

bool NoBubbleSlideTag::initSlider(BubbleClear* levelBoard, Cats* levelShooter, FunnyNumber* peas) {
    // The later methods use these pointers without testing them, and the offer does not own them.
    if (!levelBoard || !levelShooter || !peas)
        return false;
    board = levelBoard;
    shooter = levelShooter;
    peasNumber = peas;
    setName(kName);

    frame = engine::Sprite::createWithSpriteFrameNameOrEmpty(shooter::kOfferFrame);
    addChild(frame);

    // The panel is laid out for the width the screen shows at the design height.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // If the design height is twice the visible height, for example, w is twice the visible width.
    const float w = visible.width * engine::Director::kDesignHeight / visible.height;
    // A base of 10 and a share of 0.5 at w 640 would give x 330; y does not depend on the width.
    auto place = [w](const shooter::PanelPlace& p) { return engine::Vec2{p.base + p.share * w, p.y}; };
    addToPanel(shooter::kOfferTagFrame, place(shooter::kOfferTagPlace));
    addToPanel(shooter::kOfferTitleFrame, place(shooter::kOfferTitlePlace));
    closeButton = addToPanel(shooter::kOfferCloseFrame, place(shooter::kOfferClosePlace));
    buyButton = addToPanel(shooter::kOfferBuyFrame, place(shooter::kOfferBuyPlace));

    FunnyNumber* price = FunnyNumber::create(NumberType::Yellow, false, 0, 0);
    if (!price)
        return false;
    price->setNumber(shooter::kOfferPrice);
    price->setScale(shooter::kOfferPriceScale);
    const engine::Size button = buyButton->getContentSize();
    price->setPosition(button.width / shooter::kOfferPriceXDivisor,
                       button.height / shooter::kOfferPriceYDivisor);
    buyButton->addChild(price, shooter::kOfferPriceZOrder);

    // The last callback puts both buttons back without making a choice.
    PopupButtons::listen(
        this, [this](engine::Touch* touch) { onTouchBegan(touch); },
        [this](engine::Touch* touch) { onTouchEnded(touch); },
        [this](engine::Touch*) {
            restore(closeButton);
            restore(buyButton);
        });
    return true;
}

bool NoBubbleSlideTag::onButton(const engine::Sprite* button, engine::Vec2 worldPoint) {
    return PopupButtons::contains(button, worldPoint);
}

bool NoBubbleSlideTag::restore(engine::Sprite* button) {
    if (button->getScaleX() >= shooter::kOfferPressedBelow)
        return false;
    button->setScale(kRestScale);
    return true;
}

bool NoBubbleSlideTag::onTouchBegan(engine::Touch* touch) {
    if (closing)
        return true;
    const engine::Vec2 point = touch->getLocation();
    if (onButton(closeButton, point)) {
        closeButton->setScale(shooter::kOfferPressScale);
        AudioMgr::playBubbleDockSound();
    } else if (onButton(buyButton, point)) {
        buyButton->setScale(shooter::kOfferPressScale);
        AudioMgr::coinSound();
    }
    return true;
}

void NoBubbleSlideTag::onTouchEnded(engine::Touch* touch) {
    const engine::Vec2 point = touch->getLocation();
    // The scale is restored before the hit test, so the release is checked against the button at
    // rest size. A release elsewhere only restores it.
    if (restore(closeButton)) {
        if (onButton(closeButton, point))
            gameLose();
    } else if (restore(buyButton)) {
        if (onButton(buyButton, point))
            buyBubbles();
    }
}

void NoBubbleSlideTag::buyBubbles() {
    // One choice per offer: a second tap while it shrinks away buys nothing more.
    if (closing)
        return;
    // Paid from the stored balance, which a purchase answered meanwhile may have raised.
    if (!Rewards::spendPeas(shooter::kOfferPrice)) {
        // The flag keeps a second tap from opening another shop, and the shop needs the offer's
        // parent to be placed in.
        if (!shopOpen && getParent()) {
            shopOpen = true;
            shop = openShopOver(getParent(), peasNumber, &shopOpen, shooter::kOfferShopZOrder);
            popup_order::hideUntilClosed(this, shop.get());  // the offer waits behind the shop
        }
        return;
    }
    closeFrame();
    // Two draws in a fixed order, as at the start of the level: the first is shot first.
    const char first = board->getColorVal();
    // Kept as separate statements because C++ does not fix the order in which call arguments are
    // evaluated.
    const char second = board->getColorVal();
    shooter->catReady(first, second, shooter::kOfferBubbles);
    shooter->glowBehindShooter();
    // Runs to the stored balance after payment, not to the shown number less the price.
    peasNumber->setNumberDuration(Rewards::getPeas(), shooter::kOfferPeasCountFrames);
    AudioMgr::coinSound();
}

void NoBubbleSlideTag::gameLose() {
    if (closing)
        return;
    // Sets closing before the board is told, so a withdrawOffer call during the loss does nothing.
    closeFrame();
    board->gameLose();
}

void NoBubbleSlideTag::withdrawOffer() {
    // Without this test a closing panel would restart its animation and its timer.
    if (!closing)
        closeFrame();
}

void NoBubbleSlideTag::closeFrame() {
    closing = true;
    frame->stopAllActions();
    frame->runAction(engine::Sequence::create(
        engine::ScaleTo::create(shooter::kOfferSwellTime, shooter::kOfferSwellScale),
        engine::ScaleTo::create(shooter::kOfferShrinkTime, shooter::kOfferShrinkScale)));
    // Clears a pending timer under the same key, so that one removal is scheduled.
    unschedule(kClosedKey);
    scheduleOnce([this](float dt) { frameClosed(dt); }, shooter::kOfferGoneAfter, kClosedKey);
}

void NoBubbleSlideTag::frameClosed(float) {
    // The flag is written first, because removal from the parent may destroy this object and
    // ptrSelf with it.
    if (ptrSelf)
        *ptrSelf = true;
    removeFromParent();
}
