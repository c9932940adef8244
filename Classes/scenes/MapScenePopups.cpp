// What the map opens: the level-start popup, the level rewards with the rating popup, and
// the economy popups. The shop opens where every screen opens it (openShopOver). Buy-lives,
// the daily reward, the lucky spin and the reward display are not in the game yet: each is
// one function here that says so in the log, leaves its open flag clear so a later press
// asks again, and is replaced by the popup when it lands.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "layers/ChapterTargetLayer.h"
#include "layers/RateLayer.h"
#include "layers/ShopStandIn.h"
#include "layers/StatusBarLayer.h"
#include "scenes/ChapterTable.h"
#include "scenes/MapScene.h"
#include "scenes/MapSceneLayout.h"
#include "utility/ProfileKeys.h"

using namespace map_layout;

// ---- the level-start popup -----------------------------------------------------------------

void MapScene::openLevelStart(int level) {
    const auto kind = ChapterTable::levelOf(level);
    if (!kind || levelPopupOpen)
        return;
    levelPopupOpen = true;
    if (catTag) {
        catTag->stopActionByTag(kMarkerHopTag);
        catTag->setTag(level);
        catTag->setPosition(markerSpot(level));
    }
    ChapterTargetLayer* popup = ChapterTargetLayer::create(level, getLevelStars(level), kind->mode,
                                                           kind->levelInMode, statusBar->getClawWorldPos());
    if (!popup) {
        engine::log("MapScene: the level-start popup of level %d could not be made", level);
        levelPopupOpen = false;
        return;
    }
    popup->setPtrSelf(&levelPopupOpen);
    popup->setStatusBar(statusBar);
    popup->setBuyLifeOpener([this] { openBuyLifeLayer(); });
    popup->setCatChosenCallback([this](int cat) { showChosenCat(cat); });
    addChild(popup, kPopupZ);
    itemUnlock(level - 1);
}

// ---- level rewards -------------------------------------------------------------------------

void MapScene::itemUnlock(int index) {
    engine::SettingsStore& store = engine::SettingsStore::get();
    for (const ItemReward& reward : kItemRewards) {
        if (reward.index != index || store.getBoolForKey(profile::itemOpenKey(reward.item), false))
            continue;
        store.setBoolForKey(profile::itemOpenKey(reward.item), true);
        showItemReward(reward.picture);
        getGameItem(reward.item, reward.count);
    }
    if (index <= store.getIntegerForKey(profile::kFiveStarLevel, 0))
        return;
    if (std::find(std::begin(kRatingIndices), std::end(kRatingIndices), index) == std::end(kRatingIndices))
        return;
    openRateLayer();
    store.setIntegerForKey(profile::kFiveStarLevel, index);
}

void MapScene::getGameItem(int item, int count) {
    engine::SettingsStore& store = engine::SettingsStore::get();
    const std::int64_t stock =
        static_cast<std::int64_t>(store.getIntegerForKey(profile::itemCountKey(item), 0)) + count;
    store.setIntegerForKey(profile::itemCountKey(item),
                           static_cast<int>(std::clamp<std::int64_t>(stock, INT_MIN, INT_MAX)));
}

// ---- stand-ins for the popups still to come ------------------------------------------------

void MapScene::openPeasShopLayer() {
    if (shopOpen)
        return;
    shopOpen = true;
    openShopOver(this, statusBar->getTotalPeas(), &shopOpen, kPopupZ);
}

void MapScene::openBuyLifeLayer() {
    const int claws =
        engine::SettingsStore::get().getIntegerForKey(profile::kCurrentClaws, profile::kCurrentClawsDefault);
    if (buyLifeOpen || claws >= StatusBarLayer::kClawLimit)
        return;
    engine::log("MapScene: the buy-lives popup would open here (%d claws); it is not in the game yet", claws);
}

void MapScene::openDailyLayer() {
    if (dailyOpen)
        return;
    engine::log("MapScene: the daily reward would open here; it is not in the game yet");
}

void MapScene::openSpinLayer() {
    if (spinOpen)
        return;
    engine::log("MapScene: the lucky spin would open here; it is not in the game yet");
}

void MapScene::showItemReward(int picture) {
    engine::log("MapScene: the reward display of picture %d would show here; it is not in the game yet",
                picture);
}

void MapScene::openRateLayer() {
    RateLayer* rate = RateLayer::create();
    if (!rate) {
        engine::log("MapScene: the rating popup could not be made");
        return;
    }
    rate->setScale(scaleY);
    addChild(rate, kRatePopupZ);
}
