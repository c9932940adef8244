// What the map opens: the level-start popup after the level's rewards and the rating popup,
// each in turn, and the economy popups. The shop opens where every screen opens it (openShopOver).
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "layers/BuyLifeLayer.h"
#include "layers/ChapterTargetLayer.h"
#include "layers/DailySignLayer.h"
#include "layers/PopupOrder.h"
#include "layers/RateLayer.h"
#include "layers/ShopLayer.h"
#include "layers/ShowBonus.h"
#include "layers/SpinLayer.h"
#include "layers/StatusBarLayer.h"
#include "scenes/MapScene.h"
#include "scenes/MapSceneLayout.h"
#include "utility/ChapterTable.h"
#include "utility/ProfileKeys.h"
#include "utility/Rewards.h"

using namespace map_layout;

// ---- the level-start popup -----------------------------------------------------------------

void MapScene::openLevelStart(int level) {
    const auto kind = ChapterTable::levelOf(level);
    // A number the table has no level for, or a start popup already under way, ends the call
    // before any reward is given.
    if (!kind || levelPopupOpen)
        return;
    // Raised before the rewards are shown, not when the popup is added, so a tap in between cannot
    // start a second run. From here on addLevelStart must either hand the flag to the popup or
    // lower it.
    levelPopupOpen = true;
    // The hop is stopped first, because left running it would carry the marker off the spot set
    // here. The tag holds the level the marker belongs to.
    if (catTag) {
        catTag->stopActionByTag(kMarkerHopTag);
        catTag->setTag(level);
        catTag->setPosition(markerSpot(level));
    }
    // What the level gives comes first, each in its own moment (a booster, then the request
    // for a rating); the start popup opens once the last has been tapped away.
    popup_order::showInTurn(this, itemUnlock(level - 1), kRewardZ, [this, level] { addLevelStart(level); });
}

void MapScene::addLevelStart(int level) {
    const auto kind = ChapterTable::levelOf(level);
    ChapterTargetLayer* popup =
        kind ? ChapterTargetLayer::create(level, getLevelStars(level), kind->mode, kind->levelInMode,
                                          statusBar->getClawWorldPos())
             : nullptr;
    // With no popup there is nobody to lower the flag on closing, so it is lowered here; left up,
    // it would keep openLevelStart from opening any level.
    if (!popup) {
        engine::log("MapScene: the level-start popup of level %d could not be made", level);
        levelPopupOpen = false;
        return;
    }
    popup->setPtrSelf(&levelPopupOpen);
    popup->setStatusBar(statusBar);
    // The start popup reaches the buy-lives popup through the map, so the map's own once-at-a-time
    // and claw-limit checks apply there too.
    popup->setBuyLifeOpener([this] { openBuyLifeLayer(); });
    popup->setCatChosenCallback([this](int cat) { showChosenCat(cat); });
    addChild(popup, kPopupZ);
}

// ---- level rewards -------------------------------------------------------------------------

std::vector<engine::Node*> MapScene::itemUnlock(int index) {
    std::vector<engine::Node*> gifts;
    engine::SettingsStore& store = engine::SettingsStore::get();
    // A booster opened with its stock, in one save.
    const engine::SettingsBatch together(store);
    // The table is keyed by index, one less than the level: level 6 comes in as index 5 and gives
    // 3 of item 1, shown with picture 6. An item whose open flag is already stored is skipped, so
    // replaying the level adds no stock.
    for (const ItemReward& reward : kItemRewards) {
        if (reward.index != index || store.getBoolForKey(profile::itemOpenKey(reward.item), false))
            continue;
        store.setBoolForKey(profile::itemOpenKey(reward.item), true);
        // Only the display depends on the popup being made; the stock below is added either way.
        if (engine::Node* shown = itemReward(reward.picture))
            gifts.push_back(shown);
        getGameItem(reward.item, reward.count);
    }
    // The stored value is the highest index that has asked for a rating, so only a later one can
    // ask. With 21 stored, index 7 stops here while 36 goes on; with nothing stored, index 0 stops
    // here.
    if (index <= store.getIntegerForKey(profile::kFiveStarLevel, 0))
        return gifts;
    if (std::find(std::begin(kRatingIndices), std::end(kRatingIndices), index) == std::end(kRatingIndices))
        return gifts;
    if (engine::Node* rate = rateLayer())
        gifts.push_back(rate);
    store.setIntegerForKey(profile::kFiveStarLevel, index);
    return gifts;
}

void MapScene::getGameItem(int item, int count) {
    Rewards::addItems(item, count);
}

// ---- the economy's popups ------------------------------------------------------------------

void MapScene::openPeasShopLayer() {
    if (shopOpen)
        return;
    shopOpen = true;
    openShopOver(this, statusBar->getTotalPeas(), &shopOpen, kPopupZ);
}

// Defined in this source file, so only callers in it can use it. It does not look at the flag
// itself: callers test it before they create the popup.
template <class Popup>
void MapScene::addPopupOnce(Popup* popup, bool& openFlag, const char* what) {
    // The flag is left down here, so a later tap can try again.
    if (!popup) {
        engine::log("MapScene: the %s could not be made", what);
        return;
    }
    openFlag = true;
    popup->setPtrSelf(&openFlag);
    addChild(popup, kPopupZ);
}

void MapScene::openBuyLifeLayer() {
    const int claws =
        engine::SettingsStore::get().getIntegerForKey(profile::kCurrentClaws, profile::kCurrentClawsDefault);
    // Claws are read from the store at each call, and at the limit or above nothing opens.
    if (buyLifeOpen || claws >= StatusBarLayer::kClawLimit)
        return;
    addPopupOnce(BuyLifeLayer::create(statusBar), buyLifeOpen, "buy-lives popup");
}

void MapScene::openDailyLayer() {
    // Tested before the create call in the argument, so no second popup is even built while one is
    // open.
    if (!dailyOpen)
        addPopupOnce(DailySignLayer::create(statusBar->getTotalPeas()), dailyOpen, "daily reward");
}

void MapScene::openSpinLayer() {
    if (!spinOpen)
        addPopupOnce(SpinLayer::create(statusBar->getTotalPeas()), spinOpen, "lucky spin");
}

engine::Node* MapScene::itemReward(int picture) {
    ShowBonus* bonus = ShowBonus::create(picture);
    if (!bonus) {
        engine::log("MapScene: the reward display of picture %d could not be made", picture);
        return nullptr;
    }
    bonus->addCard(kNewBoosterCaption);
    return bonus;
}

engine::Node* MapScene::rateLayer() {
    RateLayer* rate = RateLayer::create();
    if (!rate) {
        engine::log("MapScene: the rating popup could not be made");
        return nullptr;
    }
    rate->setScale(scaleY);
    return rate;
}
