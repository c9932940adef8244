// The scene's side of the items: each first spends one owned, then buys one with peas, and
// opens the shop when neither works.
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "layers/ShopLayer.h"
#include "scenes/GameScene.h"
#include "shooter/Cats.h"
#include "utility/FunnyNumber.h"
#include "utility/GameItems.h"

using namespace scene_layout;

void GameScene::pulsePeas() {
    peasNumber->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kPeasPulseSeconds, kPeasPulseScale),
                                 engine::ScaleTo::create(kPeasPulseSeconds, kPeasRestScale)));
}

bool GameScene::useGameItem1(engine::Vec2 point) {
    GameItems* item = getItemButton(kHammerItem);
    if (!item || !cat)
        return false;
    if (!item->useItem()) {
        if (!item->buyItem()) {
            openShop();
            return false;
        }
        pulsePeas();
    }
    cat->useFishItem(point);
    cat->shineLightAtCat();
    return true;
}

bool GameScene::useGameItem3(engine::Vec2 point) {
    GameItems* item = getItemButton(kAimingItem);
    if (!item || !cat || aimLength / uiScale > kAimLength)
        return false;
    if (item->useItem()) {
        aimItemIcon = engine::Sprite::createWithSpriteFrameName(kAimItemIcon);
        if (aimItemIcon) {
            aimItemIcon->setAnchorPoint(kPenAnchor);
            aimItemIcon->setPosition(point + kPenOffset);
            addChild(aimItemIcon, kPenZ);
            aimItemIcon->runAction(
                engine::Sequence::create(engine::MoveTo::create(kAimIconFlySeconds, cat->getPosition()),
                                         engine::RemoveSelf::create()));
        }
        cat->shineLightAtCat();
    } else if (item->buyItem()) {
        pulsePeas();
    } else {
        openShop();
        return false;
    }
    aimLength = kLongAimLength * uiScale;
    return true;
}

bool GameScene::useGameItem4(engine::Vec2) {
    GameItems* item = getItemButton(kBombItem);
    if (!item || !cat)
        return false;
    if (item->useItem()) {
        cat->useBomb();
        cat->shineLightAtCat();
        return true;
    }
    if (!item->buyItem()) {
        openShop();
        return false;
    }
    cat->useBomb();
    pulsePeas();
    cat->shineLightAtCat();
    return true;
}

void GameScene::usePaint() {
    // The board's painting comes with the paint pen's board side; until then only the pen goes.
    engine::log("GameScene: the board cannot paint yet; the pen is put away");
    if (penSprite)
        penSprite->removeFromParent();
    penSprite = nullptr;
}

void GameScene::openShop() {
    if (shopOpen)
        return;
    shopOpen = true;
    openShopPopup(&shopOpen, kItemShopZ);
}

void GameScene::openShopPopup(bool* openFlag, int z) {
    ShopLayer* shop = ShopLayer::create(peasNumber);
    if (!shop) {
        engine::log("GameScene: the shop could not be made; the next press asks again");
        *openFlag = false;
        return;
    }
    shop->setPtrSelf(openFlag);
    addChild(shop, z);
}
