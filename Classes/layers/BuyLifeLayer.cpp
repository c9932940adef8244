/*
 * Sells a refill of the claws for peas, at a price worked out from the status bar each time it is
 * needed. init loads the layout and gives close and buy to PopupButtons; a release on buy reaches
 * buyClicked, which either pays and fills the bar or goes on to the shop. Whichever way the popup
 * ends, it disables its buttons, clears the opener's flag and only then removes itself.
 */
#include "layers/BuyLifeLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/store/SettingsStore.h"
#include "layers/StatusBarLayer.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"
#include "utility/LayoutNames.h"

namespace {

namespace names = layout_names::buy_life;

constexpr float kLightDegreesPerSecond = 90;

// The price: white digits with separators, at 60 % of the buy button's width.
constexpr float kPriceSpacing = -1;
constexpr float kPriceXShare = 0.6f, kPriceYShare = 0.5f;

}  // namespace

BuyLifeLayer* BuyLifeLayer::create(StatusBarLayer* statusBar) {
    return engine::createAndInit<BuyLifeLayer>(statusBar);
}

bool BuyLifeLayer::init(StatusBarLayer* bar) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!bar || !LayerColor::init(PopupLayout::kDimColor, visible.width, visible.height))
        return false;
    if (!layout.load(this, names::kFile, PopupLayout::heightScale()))
        return false;
    statusBar = bar;
    if (engine::Node* light = layout.find(names::kLight))
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, kLightDegreesPerSecond)));
    closeButton = layout.find(names::kClose);
    buyButton = layout.find(names::kBuy);
    // These two layout nodes have no action in this popup, so they are hidden; a layout without
    // them is accepted.
    for (const char* name : {names::kUpgrade, names::kUpgradeLabel}) {
        if (engine::Node* node = layout.find(name))
            node->setVisible(false);
    }
    priceNumber = FunnyNumber::create(NumberType::White, true, kPriceSpacing, 0);
    if (priceNumber && buyButton) {
        const engine::Size size = buyButton->getContentSize();
        priceNumber->setPosition(size.width * kPriceXShare, size.height * kPriceYShare);
        priceNumber->setNumber(getPrice());
        buyButton->addChild(priceNumber);
    }
    scheduleUpdate();

    buttons.setPressOrder({closeButton, buyButton});
    buttons.setReleaseOrder({{closeButton, [this] { close(); }}, {buyButton, [this] { buyClicked(); }}});
    buttons.listenFor(
        this, [this](engine::Touch* touch) { onTouchBegan(touch); },
        [this](engine::Touch* touch) { onTouchEnded(touch); }, [this] { close(); });
    return true;
}

// With a limit of 5 and 3 claws left, 2 are missing and the price is 2 * 50 = 100 peas. A bar at
// or above its limit gives 0, never a negative price.
int BuyLifeLayer::getPrice() const {
    const int missing = statusBar->getClawLimit() - statusBar->getCurrentClaws();
    return missing > 0 ? missing * kPeasPerClaw : 0;
}

// The digits are set only when the price has changed, so most frames leave them alone.
void BuyLifeLayer::update(float) {
    if (priceNumber && priceNumber->getNumber() != getPrice())
        priceNumber->setNumber(getPrice());
}

bool BuyLifeLayer::buyFullLife() {
    return statusBar->deductPeas(getPrice());
}

void BuyLifeLayer::buyClicked() {
    // The peas paid and the claws filled in one save.
    const engine::SettingsBatch together;
    // Payment has to come before fullClaw: getPrice counts the missing claws, and after the refill
    // it would find none to charge for.
    if (buyFullLife()) {
        buttons.setEnabled(false);
        opener.clear();
        statusBar->fullClaw();
        removeFromParent();
    } else {
        showShop();
    }
}

void BuyLifeLayer::showShop() {
    buttons.setEnabled(false);
    statusBar->openPeasShop();
    opener.clear();
    removeFromParent();
}

void BuyLifeLayer::close() {
    buttons.setEnabled(false);
    opener.clear();
    removeFromParent();
}

void BuyLifeLayer::onTouchBegan(engine::Touch* touch) {
    buttons.press(touch->getLocation());
}

void BuyLifeLayer::onTouchEnded(engine::Touch* touch) {
    buttons.release(touch->getLocation());
}
