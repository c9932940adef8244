// The scene's side of the items: each first spends one owned, then buys one with peas, and
// opens the shop when neither works. None is used once the level has ended or while a shot
// is under way, and the hammer and the bomb only on an ordinary bubble.
#include "board/BubbleClear.h"
#include "engine/actions/Actions.h"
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
    if (!item || !canLoadIntoShooter())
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
    if (!item || !boostersAllowed() || aimLength / uiScale > kAimLength)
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
    if (!item || !canLoadIntoShooter())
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
    if (board)
        board->paintBubble();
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
