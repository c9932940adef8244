/*
 * Builds a popup of purchasable packs and keeps it in step with the purchase owner. A tap travels
 * from the buttons through buyPack to the owner, and the answer comes back to onPurchaseAnswered,
 * which refreshes the dimming and, for a credit, updates the peas display and animates the pack's
 * row. The product id ties the parts together: it indexes the button names, packButtons and
 * packRows alike. close() ends the listening before the layer is removed, and openShopOver wires
 * the opener's flag to a new shop.
 */
#include "layers/ShopLayer.h"

#include <array>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/ui/ActionTimeline.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"
#include "utility/LayoutNames.h"
#include "utility/Rewards.h"

namespace {

namespace names = layout_names::shop;

// The packs' buttons, in the order of their product ids.
static_assert(names::kPackButtons.size() == ShopLayer::kPackCount);

// Each row's peas: green digits with separators, at 45 % of the row, the multiplication sign
// before them.
constexpr float kNumberSpacing = -6;
constexpr float kNumberScale = 0.85f;
constexpr int kNumberZ = 100;
constexpr float kNumberXShare = 0.45f;
constexpr float kNumberYShare = 0.5f;
constexpr float kSignGapShare = 0.45f;  // of the number's width, from its centre to the sign
constexpr const char* kSignFrame = "greenmulti.png";

// A credit counts up over a second.
constexpr int kCreditFrames = 60;
// A credit that comes while the shop is up shows on the pack's row: the row swells and its
// peas rise from it.
constexpr const char* kCreditName = "shop_credit";
constexpr const char* kPlusFrame = "whiteplus.png";
constexpr int kCreditActionTag = 31;
constexpr float kCreditSwellSeconds = 0.12f;
constexpr float kCreditRise = 60;
constexpr float kCreditSeconds = 1.2f;
// Packs waiting for the platform's answer are shown dimmed.
constexpr std::uint8_t kWaitingOpacity = 150;

}  // namespace

const char* ShopLayer::packButtonName(int productId) {
    // The range is checked before the cast, since a negative id turned into size_t would become a
    // huge index.
    if (productId < 0 || productId >= kPackCount)
        return nullptr;
    return names::kPackButtons[static_cast<std::size_t>(productId)];
}

ShopLayer* ShopLayer::create(FunnyNumber* peasWidget) {
    return engine::createAndInit<ShopLayer>(peasWidget);
}

bool ShopLayer::init(FunnyNumber* widget) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!LayerColor::init(PopupLayout::kDimColor, visible.width, visible.height))
        return false;
    if (!layout.load(this, names::kFile, PopupLayout::heightScale()))
        return false;
    // Held by a RefPtr, so the display stays alive for a later credit even if its own screen drops
    // it.
    peasWidget = widget;
    popFrame = layout.find(names::kFrame);
    closeButton = layout.find(names::kClose);
    for (const char* button : names::kPackButtons) {
        // A missing button or row is stored as nullptr rather than skipped, so an index in either
        // vector stays equal to the product id.
        packButtons.push_back(layout.find(button));
        // Row names count from 1: packRows is empty on the first pass, which asks for the prefix
        // followed by "1", and the second pass asks for "2".
        packRows.push_back(layout.find(names::kRowPrefix + std::to_string(packRows.size() + 1)));
    }
    addPackNumbers();
    if (engine::ActionTimeline* timeline = layout.getTimeline())
        timeline->play(names::kLoop, true);

    // Close is tried first, so it wins wherever its box overlaps a pack's.
    std::vector<engine::Node*> pressOrder = {closeButton};
    std::vector<PopupButtons::ButtonAction> releaseOrder = {{closeButton, [this] { close(); }}};
    for (int id = 0; id < kPackCount; ++id) {
        engine::Node* button = packButtons[static_cast<std::size_t>(id)];
        pressOrder.push_back(button);
        // The id is captured by value, so each pack's action keeps its own number after the loop
        // ends.
        releaseOrder.push_back({button, [this, id] { buyPack(id); }});
    }
    buttons.setPressOrder(std::move(pressOrder));
    buttons.setReleaseOrder(std::move(releaseOrder));
    buttons.listenFor(
        this, [this](engine::Touch* touch) { onTouchBegan(touch); },
        [this](engine::Touch* touch) { onTouchEnded(touch); }, [this] { close(); });

    // A purchase asked for earlier, from this shop or another, may still wait for its answer.
    PurchaseUtil* owner = PurchaseUtil::getInstance();
    // The listener captures this, so the shop keeps the handle and close() resets it before the
    // layer is removed.
    purchases = owner->listen([this](const PurchaseUtil::Answer& answer) { onPurchaseAnswered(answer); });
    showPacksWaiting(owner->getWaiting().has_value());

    // Sent after the failure returns above, so a shop whose layout did not load reports no entry.
    addScreenEvents(UserMoment::ShopEntry);
    return true;
}

void ShopLayer::addPackNumbers() {
    for (std::size_t k = 0; k < packRows.size(); ++k) {
        engine::Node* row = packRows[k];
        FunnyNumber* number = FunnyNumber::create(NumberType::Green, true, kNumberSpacing, 0);
        // A skipped row adds nothing to packNumbers, so that vector can be shorter than packRows
        // and its index is then no longer a product id.
        if (!row || !number)
            continue;
        // The result of packOf is used unchecked, so k must be a valid product id; the
        // static_assert on the button names keeps the number of rows at kPackCount.
        number->setNumber(PurchaseUtil::packOf(static_cast<int>(k))->peas);
        number->setScale(kNumberScale);
        const engine::Size rowSize = row->getContentSize();
        // In the row's own space: a row of 400 by 100 puts the number at (180, 50).
        const engine::Vec2 at{rowSize.width * kNumberXShare, rowSize.height * kNumberYShare};
        number->setPosition(at);
        row->addChild(number, kNumberZ);
        packNumbers.push_back(number);
        if (engine::Sprite* sign = engine::Sprite::createWithSpriteFrameName(kSignFrame)) {
            const float numberWidth = number->getContentSize().width;
            // With a number 200 wide and a sign 40 wide, the sign is placed 200 * 0.45 + 40 * 0.5
            // = 110 to the left of the number's position.
            sign->setPosition(
                at - engine::Vec2{numberWidth * kSignGapShare + sign->getContentSize().width * 0.5f, 0});
            row->addChild(sign, kNumberZ);
        }
    }
}

void ShopLayer::onTouchBegan(engine::Touch* touch) {
    if (buttons.press(touch->getLocation()))
        return;
    // A touch on the frame beside the buttons does nothing; the shop stays modal.
    if (!popFrame || !PopupButtons::contains(popFrame, touch->getLocation())) {
        AudioMgr::playBubbleDockSound();
        close();
    }
}

void ShopLayer::onTouchEnded(engine::Touch* touch) {
    buttons.release(touch->getLocation());
}

void ShopLayer::close() {
    // Several paths lead here, such as the close button, the back key and a touch beside the
    // frame; the guard lets the flag be cleared and the layer removed only once.
    if (closed)
        return;
    closed = true;
    buttons.setEnabled(false);
    opener.clear();
    purchases = {};  // the purchase owner credits a later answer; a shop that went shows nothing
    removeFromParent();
}

void ShopLayer::buyPack(int productId) {
    // The buttons stay enabled while a purchase waits, as dimming changes only their look. Turning
    // down a second tap therefore rests on buy, and a false result leaves the packs as they were.
    if (PurchaseUtil::getInstance()->buy(productId))
        showPacksWaiting(true);
}

void ShopLayer::onPurchaseAnswered(const PurchaseUtil::Answer& answer) {
    // The owner's present state is read instead of assuming that nothing waits any more, so the
    // dimming matches it whether or not this answer brought a credit.
    showPacksWaiting(PurchaseUtil::getInstance()->getWaiting().has_value());
    if (answer.credited) {
        Rewards::showPeas(peasWidget.get(), answer.total, kCreditFrames, 0);
        showCredit(answer.purchase.productId);
    }
}

void ShopLayer::showCredit(int productId) {
    const PurchaseUtil::PeasPack* pack = PurchaseUtil::packOf(productId);
    // An id outside the rows gives nullptr, and the check below then drops the whole effect, sound
    // included. The peas display has been updated by the caller before that.
    engine::Node* row = productId >= 0 && static_cast<std::size_t>(productId) < packRows.size()
                            ? packRows[static_cast<std::size_t>(productId)]
                            : nullptr;
    if (!pack || !row)
        return;
    AudioMgr::coinSound();
    // The pack's row swells once, and the peas it brought rise from it.
    row->stopActionByTag(kCreditActionTag);
    const float rest = row->getScaleX();
    // A row resting at scale 1 grows to 1.06 in 0.12 s and returns to 1 in another 0.12 s.
    engine::Action* swell =
        engine::Sequence::create(engine::ScaleTo::create(kCreditSwellSeconds, rest * 1.06f),
                                 engine::ScaleTo::create(kCreditSwellSeconds, rest));
    swell->setTag(kCreditActionTag);
    row->runAction(swell);
    engine::Node* parent = row->getParent();
    // A sprite without a picture serves as the holder that moves and fades the number and the plus
    // sign together.
    engine::Sprite* credit = engine::Sprite::create();
    credit->setName(kCreditName);
    // The fade runs on the holder alone; without cascading, the number and the plus sign would
    // stay opaque until they vanish.
    credit->setCascadeOpacityEnabled(true);
    credit->setPosition(row->getPosition() + engine::Vec2{0, kCreditRise});
    // Added beside the row and not under it, so the swell does not scale the credit and the row's
    // position can be used as it is. It starts 60 above the row and ends 120 above.
    parent->addChild(credit, kNumberZ);
    FunnyNumber* number = FunnyNumber::create(NumberType::Green, true, kNumberSpacing, 0);
    if (number) {
        number->setNumber(pack->peas);
        credit->addChild(number);
    }
    if (engine::Sprite* plus = engine::Sprite::createWithSpriteFrameName(kPlusFrame)) {
        // Without a number the plus sign is placed as if the width were 0. With a number 100 wide
        // and a plus 20 wide, it sits at x = -50 - 12 = -62.
        const float halfWidth = number ? number->getContentSize().width / 2 : 0;
        plus->setPosition(-halfWidth - plus->getContentSize().width * 0.6f, 0);
        credit->addChild(plus);
    }
    // The rise lasts 1.2 s. Beside it the credit stays opaque for 0.72 s and fades over the
    // remaining 0.48 s, so both branches end together and the holder then removes itself with its
    // children.
    credit->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::EaseSineOut::create(engine::MoveBy::create(kCreditSeconds, {0, kCreditRise})),
            engine::Sequence::create(engine::DelayTime::create(kCreditSeconds * 0.6f),
                                     engine::FadeOut::create(kCreditSeconds * 0.4f))),
        engine::RemoveSelf::create()));
}

void ShopLayer::showPacksWaiting(bool waiting) {
    packsWaiting = waiting;
    for (engine::Node* button : packButtons) {
        if (!button)
            continue;
        // Lets the dimming reach the nodes inside the button as well as the button itself.
        button->setCascadeOpacityEnabled(true);
        button->setOpacity(waiting ? kWaitingOpacity : 255);
    }
}

ShopLayer* openShopOver(engine::Node* parent, FunnyNumber* peasWidget, bool* openFlag, int z) {
    // A null parent takes the same failure path as a shop that cannot be built, without creating
    // one.
    ShopLayer* shop = parent ? ShopLayer::create(peasWidget) : nullptr;
    if (!shop) {
        engine::log("openShopOver: the shop could not be made");
        // No shop exists to clear the flag on closing, so it is cleared here; left set, it would
        // keep telling the opener that a shop is up.
        if (openFlag)
            *openFlag = false;
        return nullptr;
    }
    // The flag is handed over before the shop joins the parent, so a close at any time after that
    // can clear it.
    shop->setPtrSelf(openFlag);
    parent->addChild(shop, z);
    return shop;
}
