#include "layers/ShopLayer.h"

#include <array>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/ui/ActionTimeline.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"
#include "utility/ProfileKeys.h"
#include "utility/Rewards.h"

namespace {

constexpr std::array<ShopLayer::PeasPack, ShopLayer::kPackCount> kPacks = {{
    {"shop_199", 1000, 199},
    {"shop_899", 5000, 899},
    {"shop_1599", 10000, 1599},
    {"shop_3499", 25000, 3499},
    {"shop_4999", 50000, 4999},
}};

constexpr const char* kLayoutFile = "csb/shoplayer.csb";
constexpr const char* kFrameName = "pop_frame";
constexpr const char* kCloseName = "btn_close";
constexpr const char* kRowNameFormat = "shoplist";  // "shoplist1" … "shoplist5"
constexpr const char* kAnimation = "animation0";
constexpr const char* kGoneKey = "shopGone";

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
// Packs waiting for the platform's answer are shown dimmed.
constexpr std::uint8_t kWaitingOpacity = 150;

}  // namespace

const ShopLayer::PeasPack* ShopLayer::packOf(int productId) {
    if (productId < 0 || productId >= kPackCount)
        return nullptr;
    return &kPacks[static_cast<std::size_t>(productId)];
}

ShopLayer* ShopLayer::create(FunnyNumber* peasWidget) {
    return engine::createAndInit<ShopLayer>(peasWidget);
}

bool ShopLayer::init(FunnyNumber* widget) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!LayerColor::init(PopupLayout::kDimColor, visible.width, visible.height))
        return false;
    if (!layout.load(this, kLayoutFile, PopupLayout::heightScale()))
        return false;
    peasWidget = widget;
    popFrame = layout.find(kFrameName);
    closeButton = layout.find(kCloseName);
    for (const PeasPack& pack : kPacks) {
        packButtons.push_back(layout.find(pack.button));
        packRows.push_back(layout.find(kRowNameFormat + std::to_string(packRows.size() + 1)));
    }
    addPackNumbers();
    if (engine::ActionTimeline* timeline = layout.getTimeline())
        timeline->play(kAnimation, true);

    std::vector<engine::Node*> pressOrder = {closeButton};
    std::vector<PopupButtons::ButtonAction> releaseOrder = {{closeButton, [this] { close(); }}};
    for (int id = 0; id < kPackCount; ++id) {
        engine::Node* button = packButtons[static_cast<std::size_t>(id)];
        pressOrder.push_back(button);
        releaseOrder.push_back({button, [this, id] { buyPack(id); }});
    }
    buttons.setPressOrder(std::move(pressOrder));
    buttons.setReleaseOrder(std::move(releaseOrder));
    buttons.listenFor(
        this, [this](engine::Touch* touch) { onTouchBegan(touch); },
        [this](engine::Touch* touch) { onTouchEnded(touch); }, [this] { close(); });

    addScreenEvents(UserMoment::ShopEntry);
    return true;
}

void ShopLayer::addPackNumbers() {
    for (std::size_t k = 0; k < packRows.size(); ++k) {
        engine::Node* row = packRows[k];
        FunnyNumber* number = FunnyNumber::create(NumberType::Green, true, kNumberSpacing, 0);
        if (!row || !number)
            continue;
        number->setNumber(kPacks[k].peas);
        number->setScale(kNumberScale);
        const engine::Size rowSize = row->getContentSize();
        const engine::Vec2 at{rowSize.width * kNumberXShare, rowSize.height * kNumberYShare};
        number->setPosition(at);
        row->addChild(number, kNumberZ);
        packNumbers.push_back(number);
        if (engine::Sprite* sign = engine::Sprite::createWithSpriteFrameName(kSignFrame)) {
            const float numberWidth = number->getContentSize().width;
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
    if (closed)
        return;
    closed = true;
    buttons.setEnabled(false);
    opener.clear();
    if (pendingProduct) {
        engine::log("ShopLayer: closed while product %d waits for its reply; the reply is still awaited",
                    *pendingProduct);
        setVisible(false);
        return;
    }
    removeFromParent();
}

void ShopLayer::buyPack(int productId) {
    if (pendingProduct) {
        engine::log("ShopLayer: product %d waits for its reply; product %d is not asked for", *pendingProduct,
                    productId);
        return;
    }
    pendingProduct = productId;
    showPacksWaiting(true);
    addBuyEvent(productId);
}

void ShopLayer::getBuyResult(int sku, int result) {
    engine::log("sku : %d , result : %d", sku, result);
    if (!pendingProduct || sku != *pendingProduct) {
        engine::log("ShopLayer: a reply for product %d that is not waiting; nothing credited", sku);
        return;
    }
    pendingProduct.reset();
    showPacksWaiting(false);
    if (result == 1) {
        const PeasPack* pack = packOf(sku);
        buyPeas(pack->peas, pack->price);
    } else {
        engine::log("ShopLayer: product %d was not sold (result %d); nothing credited", sku, result);
    }
    if (closed)  // a shop closed while waiting goes once the bridge is done with it
        scheduleOnce([this](float) { removeFromParent(); }, 0, kGoneKey);
}

bool ShopLayer::buyPeas(int peas, int) {
    const int total = Rewards::addPeas(peas, profile::kCurrentPeasDefault);
    Rewards::showPeas(peasWidget.get(), total, kCreditFrames, 0);
    AudioMgr::coinSound();
    return true;
}

void ShopLayer::showPacksWaiting(bool waiting) {
    for (engine::Node* button : packButtons) {
        if (!button)
            continue;
        button->setCascadeOpacityEnabled(true);
        button->setOpacity(waiting ? kWaitingOpacity : 255);
    }
}

ShopLayer* openShopOver(engine::Node* parent, FunnyNumber* peasWidget, bool* openFlag, int z) {
    ShopLayer* shop = parent ? ShopLayer::create(peasWidget) : nullptr;
    if (!shop) {
        engine::log("openShopOver: the shop could not be made");
        if (openFlag)
            *openFlag = false;
        return nullptr;
    }
    shop->setPtrSelf(openFlag);
    parent->addChild(shop, z);
    return shop;
}
