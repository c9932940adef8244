#include "layers/SpinLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/ActionTimeline.h"
#include "layers/PopupButtons.h"
#include "layers/PopupOrder.h"
#include "layers/ShopLayer.h"
#include "layers/ShowBonus.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"
#include "utility/LayoutNames.h"
#include "utility/ProfileKeys.h"
#include "utility/Rewards.h"
#include "utility/TimeRecorder.h"

namespace {

namespace names = layout_names::spin;

constexpr int kHammer = 1, kPaint = 2, kAimingLine = 3, kBomb = 4;
constexpr std::array<SpinLayer::Segment, SpinLayer::kSegmentCount> kSegments = {{
    {"spin_reward_10.png", 10, 0, 0},
    {"spin_reward_hammer5.png", 0, kHammer, 5},
    {"spin_reward_bomb1.png", 0, kBomb, 1},
    {"spin_reward_aiming5.png", 0, kAimingLine, 5},
    {"spin_reward_bomb2.png", 0, kBomb, 2},
    {"spin_reward_hammer3.png", 0, kHammer, 3},
    {"spin_reward_50.png", 50, 0, 0},
    {"spin_reward_dye3.png", 0, kPaint, 3},
}};

constexpr const char* kPriceLabelFrame = "font_spin_costs.png";
constexpr float kPriceEndsAtX = 54;  // in the price label, a little before its pea
// The wheel stands a little above the middle of the screen.
constexpr float kLayoutYShare = 0.6f;

constexpr const char* kCloseFrame = "btn_close.png";
constexpr int kCloseZ = 120;
constexpr float kCloseXShare = 0.9f, kCloseYShare = 0.85f;

// The steps of a spin: 1.5 s winding up, 2.0 s at full speed, 0.4 s slowing down.
constexpr float kWindUpSeconds = 1.5f;
constexpr float kFullSpeedSeconds = 2.0f;
constexpr float kSlowDownSeconds = 0.4f;
constexpr const char* kSpinningKey = "spinning";
constexpr const char* kSpinOverKey = "spinOver";
constexpr const char* kShowRewardKey = "showReward";

constexpr int kBonusZ = 100;
constexpr int kShopZ = 1000;
// The peas display counts a paid spin's price away in 40 frames and a prize in 60.
constexpr int kPriceFrames = 40;
constexpr int kPrizeFrames = 60;
constexpr float kPrizePopDelay = 1.0f;

constexpr float kFullTurn = 360;

}  // namespace

const SpinLayer::Segment& SpinLayer::segmentOf(int r) {
    return kSegments[static_cast<std::size_t>(std::clamp(r, 0, kSegmentCount - 1))];
}

SpinLayer* SpinLayer::create(FunnyNumber* peasWidget) {
    return engine::createAndInit<SpinLayer>(peasWidget);
}

bool SpinLayer::init(FunnyNumber* widget) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!LayerColor::init(PopupLayout::kDimColor, visible.width, visible.height))
        return false;
    if (!layout.load(this, names::kFile, PopupLayout::heightScale()))
        return false;
    layout.getRoot()->setPositionY(visible.height * kLayoutYShare);
    peasWidget = widget;
    wheelHolder = layout.find(names::kWheelHolder);
    wheel = layout.find(names::kWheel);
    pointer = layout.find(names::kPointer);
    spinButton = layout.find(names::kSpinButton);
    priceLabel = layout.find(names::kPriceLabel);
    if (engine::ActionTimeline* timeline = layout.getTimeline())
        timeline->play(names::kIdle, true);
    if (freeSpinUsed())
        changeNotice();

    if (engine::Sprite* close = engine::Sprite::createWithSpriteFrameName(kCloseFrame)) {
        closeButton = close;
        close->setPosition(visible.width * kCloseXShare, visible.height * kCloseYShare);
        addChild(close, kCloseZ);
    }

    PopupButtons::listen(
        this, [this](engine::Touch* touch) { onTouchBegan(touch); },
        [this](engine::Touch* touch) { onTouchEnded(touch); },
        [this](engine::Touch*) { spinPressed = false; });
    PopupButtons::listenForBack(this, [this] {
        AudioMgr::playBubbleDockSound();
        close();
    });
    addScreenEvents(UserMoment::SpinEntry);
    return true;
}

void SpinLayer::cleanup() {
    // The shop stands on the map and may stay after this popup: it must not clear a flag
    // that is gone.
    if (shop)
        shop->setPtrSelf(nullptr);
    shop = nullptr;
    LayerColor::cleanup();
}

bool SpinLayer::freeSpinUsed() {
    const int last = engine::SettingsStore::get().getIntegerForKey(profile::kLastSpinDate, profile::kNoDate);
    const int today = TimeRecorder::getCurrentDateCode();
    return last >= today && TimeRecorder::isBelievableRecord(last, today);
}

void SpinLayer::changeNotice() {
    if (showingPrice || !priceLabel)
        return;
    showingPrice = true;
    if (auto* label = dynamic_cast<engine::Sprite*>(priceLabel))
        label->setSpriteFrame(kPriceLabelFrame);
    FunnyNumber* price = FunnyNumber::create(NumberType::Yellow, true, 0, 0);
    if (!price)
        return;
    // "1,000 (pea) Spin": the price stands just before the label's pea, and the label moves
    // right by half the price so the whole line stays centred under the wheel.
    price->setNumber(kSpinPrice);
    const float priceWidth = price->getContentSize().width;
    price->setPosition(kPriceEndsAtX - priceWidth / 2, priceLabel->getContentSize().height / 2);
    priceLabel->addChild(price);
    priceLabel->setPositionX(priceLabel->getPositionX() + priceWidth / 2);
}

void SpinLayer::onTouchBegan(engine::Touch* touch) {
    const engine::Vec2 at = touch->getLocation();
    const bool onWheel =
        (wheel && PopupButtons::contains(wheel, at)) || (pointer && PopupButtons::contains(pointer, at));
    if (!onWheel || (!spinRunning && closeButton && PopupButtons::contains(closeButton, at))) {
        AudioMgr::playBubbleDockSound();
        close();
        return;
    }
    if (!spinRunning && spinButton && PopupButtons::contains(spinButton, at)) {
        spinPressed = true;
        AudioMgr::playBubbleDockSound();
    }
}

void SpinLayer::onTouchEnded(engine::Touch* touch) {
    // Only a touch that began on the button of a resting wheel spins it, once.
    const bool pressed = spinPressed;
    spinPressed = false;
    if (!pressed || spinRunning || !spinButton || !PopupButtons::contains(spinButton, touch->getLocation()))
        return;
    // The price, the prize and the day of the spin in one save.
    const engine::SettingsBatch together;
    if (!freeSpinUsed()) {
        spinForReward();
        changeNotice();
    } else if (Rewards::spendPeas(kSpinPrice)) {
        AudioMgr::coinSound();
        showStoredPeas(kPriceFrames, -1);
        spinForReward();
    } else {
        openShop();
    }
}

void SpinLayer::openShop() {
    if (shopOpen || !getParent())
        return;
    shopOpen = true;
    shop = openShopOver(getParent(), peasWidget.get(), &shopOpen, kShopZ);
    popup_order::hideUntilClosed(this, shop.get());  // one popup in front: the wheel waits
}

void SpinLayer::spinForReward() {
    spinRunning = true;
    layout.play(names::kStart);
    scheduleOnce([this](float dt) { spinning(dt); }, kWindUpSeconds, kSpinningKey);
    result = engine::Random::nextInt(kSegmentCount);
    // The prize is stored now, so closing the popup during the spin loses nothing, in one save
    // with the day: the free spin is never used up without its prize, nor the prize kept free.
    const engine::SettingsBatch together;
    const Segment& segment = segmentOf(result);
    if (segment.item > 0)
        getGameItem(segment.item, segment.count);
    if (segment.peas > 0)
        Rewards::addPeas(segment.peas, profile::kCurrentPeasDefault);
    // A clock set back a day never moves the day of the last spin back, which would free a
    // spin; a day further ahead than that was a clock set ahead, and today replaces it.
    engine::SettingsStore& store = engine::SettingsStore::get();
    const int today = TimeRecorder::getCurrentDateCode();
    const int last = store.getIntegerForKey(profile::kLastSpinDate, profile::kNoDate);
    if (last < today || !TimeRecorder::isBelievableRecord(last, today))
        store.setIntegerForKey(profile::kLastSpinDate, today);
}

void SpinLayer::spinning(float) {
    // At full speed the wheel is a blur: the place it rested at is handed back to the wheel.
    if (wheelHolder)
        wheelHolder->setRotation(0);
    if (engine::ActionTimeline* timeline = layout.getTimeline())
        timeline->play(names::kSpin, true);
    scheduleOnce([this](float dt) { spinOver(dt); }, kFullSpeedSeconds, kSpinOverKey);
}

void SpinLayer::spinOver(float) {
    layout.play(names::kStopPrefix + std::to_string(result + 1));
    scheduleOnce([this](float dt) { showReward(dt); }, kSlowDownSeconds, kShowRewardKey);
}

void SpinLayer::showReward(float) {
    // The idle animation puts the wheel at rest; the holder keeps it turned to the prize.
    if (wheelHolder && wheel)
        wheelHolder->setRotation(std::fmod(wheelHolder->getRotation() + wheel->getRotation(), kFullTurn));
    if (engine::ActionTimeline* timeline = layout.getTimeline())
        timeline->play(names::kIdle, true);
    spinRunning = false;
    if (ShowBonus* bonus = ShowBonus::create(result + 1))
        addChild(bonus, kBonusZ);
    if (segmentOf(result).peas > 0)
        showStoredPeas(kPrizeFrames, kPrizePopDelay);
}

void SpinLayer::getGameItem(int item, int count) {
    Rewards::addItems(item, count);
}

void SpinLayer::showStoredPeas(int frames, float popDelay) {
    if (!peasWidget)
        return;
    if (popDelay < 0)
        peasWidget->setNumberDuration(Rewards::getPeas(), frames);
    else
        Rewards::showPeas(peasWidget.get(), Rewards::getPeas(), frames, popDelay);
}

void SpinLayer::close() {
    // A prize stored during the spin shows on the peas display at once.
    if (spinRunning && peasWidget && peasWidget->getNumber() != Rewards::getPeas())
        peasWidget->setNumber(Rewards::getPeas());
    opener.clear();
    removeFromParent();
}
