/*
 * Builds an item button from the profile and keeps what it shows in step with the stock. Set-up
 * reads the unlocked flag and the count, makes the child displays and lets showStock choose which
 * are visible; useItem later updates the same children itself and saves the count. buyItem touches
 * only the peas balance, through Rewards. The two number displays must exist for set-up to
 * succeed, while the peas icon and plus sign may be nullptr, so their helpers test for that.
 */
#include "utility/GameItems.h"

#include <algorithm>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/store/SettingsStore.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"
#include "utility/ProfileKeys.h"
#include "utility/Rewards.h"

namespace {

// Places under the button's picture, in fractions of its size, and scales.
constexpr float kRowHeight = 0.1f;
constexpr float kPriceX = 0.8f;
constexpr float kPeasIconX = 0.15f;
constexpr float kCountX = 0.75f;
constexpr float kPriceScale = 0.6f;
constexpr float kCountScale = 0.8f;
// The plus sign stands just after the count, overlapping its last glyph a little.
constexpr float kPlusAfterCount = 0.3f;
constexpr float kPlusOwnWidth = 0.4f;
// A stock from this size on shows as 99 and a plus sign.
constexpr int kPlusFromCount = GameItems::kMaxShownCount + 1;

constexpr const char* kPeasIconFrame = "peas_btn.png";
constexpr const char* kPlusFrame = "whiteplus.png";

}  // namespace

GameItems* GameItems::createWithSpriteFrameName(const std::string& name, int index, int price) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(name);
    return frame ? createWithSpriteFrame(frame, index, price) : nullptr;
}

GameItems* GameItems::createWithSpriteFrame(engine::SpriteFrame* frame, int index, int price) {
    return engine::createAndInit<GameItems>(frame, index, price);
}

bool GameItems::init(engine::SpriteFrame* frame, int index, int itemPrice) {
    // The sprite set-up has to come first, because initGameItem places the children by the content
    // size; if it fails, the item set-up is skipped.
    return Sprite::init(frame) && initGameItem(index, itemPrice);
}

bool GameItems::initGameItem(int index, int itemPrice) {
    itemIndex = index;
    price = itemPrice;
    const engine::SettingsStore& store = engine::SettingsStore::get();
    available = store.getBoolForKey(profile::itemOpenKey(index), false);
    // The default is only held in memory until an item is used. Item 1 with no stored count starts
    // at 3, and its first use writes 2.
    itemCount = store.getIntegerForKey(profile::itemCountKey(index), profile::itemCountDefault(index));

    const engine::Size size = getContentSize();
    const float rowY = kRowHeight * size.height;

    priceNumber = FunnyNumber::create(NumberType::Yellow, false, 0, 0);
    countNumber = FunnyNumber::create(NumberType::White, false, 0, 0);
    if (!priceNumber || !countNumber)
        return false;
    priceNumber->setNumber(price);
    priceNumber->setScale(kPriceScale);
    priceNumber->setPosition(kPriceX * size.width, rowY);
    addChild(priceNumber);

    peasIcon = engine::Sprite::createWithSpriteFrameName(kPeasIconFrame);
    if (peasIcon) {
        peasIcon->setScale(kPriceScale);
        peasIcon->setPosition(kPeasIconX * size.width, rowY);
        addChild(peasIcon);
    }

    // Only the display is capped: a stock of 150 shows 99 while itemCount stays 150.
    countNumber->setNumber(std::min(itemCount, kMaxShownCount));
    countNumber->setScale(kCountScale);
    countNumber->setPosition(kCountX * size.width, rowY);
    addChild(countNumber);

    plusSign = engine::Sprite::createWithSpriteFrameName(kPlusFrame);
    if (plusSign) {
        plusSign->setScale(kCountScale);
        addChild(plusSign);
        // The count needs its number and position by now, since the plus sign is placed from both.
        placePlusSign();
    }

    if (!available)
        AudioMgr::spriteToGrey2(this);
    // This comes after the children are built, because it uses both number displays without a null
    // check.
    showStock();
    return true;
}

void GameItems::showStock() {
    // A locked item shows nothing under its picture; an empty stock shows the price instead.
    const bool inStock = available && itemCount >= 1;
    // An unlocked item with stock 0 shows the price, with 5 the count alone, with 100 the count
    // and the plus sign.
    showPrice(available && !inStock);
    countNumber->setVisible(inStock);
    showPlus(inStock && itemCount >= kPlusFromCount);
}

bool GameItems::useItem() {
    // Leaving before any write keeps the stock from dropping below zero.
    if (itemCount < 1)
        return false;
    itemCount -= 1;
    // Going from 100 to 99 hides the plus sign, as 99 is then the exact stock.
    showPlus(itemCount >= kPlusFromCount);
    countNumber->setNumber(itemCount);
    // The new number may have a different width, so the sign is placed again after setNumber.
    placePlusSign();
    engine::SettingsStore::get().setIntegerForKey(profile::itemCountKey(itemIndex), itemCount);
    if (itemCount == 0) {
        showPrice(true);
        countNumber->setVisible(false);
    }
    return true;
}

// With a price of 50, a balance of 50 is refused and 51 leaves 1. spendPeas alone would accept an
// exact match, so the stricter rule rests on the test here.
bool GameItems::buyItem() {
    // The balance must exceed the price: paying it all is not allowed.
    if (price >= Rewards::getPeas())
        return false;
    return Rewards::spendPeas(price);
}

void GameItems::showPrice(bool shown) {
    priceNumber->setVisible(shown);
    if (peasIcon)
        peasIcon->setVisible(shown);
}

void GameItems::showPlus(bool shown) {
    if (plusSign)
        plusSign->setVisible(shown);
}

void GameItems::placePlusSign() {
    if (!plusSign)
        return;
    // With the count at x 75 and 40 wide, and a sign 20 wide, the sign goes to 75 + 12 + 8 = 95.
    const float x = countNumber->getPositionX() + kPlusAfterCount * countNumber->getContentSize().width +
                    kPlusOwnWidth * plusSign->getContentSize().width;
    plusSign->setPosition(x, countNumber->getPositionY());
}
