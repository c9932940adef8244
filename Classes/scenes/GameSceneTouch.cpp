// The game scene's one touch listener: the pause, item, peas and skill buttons' presses and
// releases, the paint pen, aiming through the shooter, and the release that fires a shot.
#include "board/BubbleClear.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "scenes/GameScene.h"
#include "shooter/Cats.h"
#include "utility/AudioMgr.h"
#include "utility/GameItems.h"
#include "utility/SkillButton.h"

using namespace scene_layout;

namespace {

bool contains(const engine::Node* node, engine::Vec2 point) {
    return node && node->getBoundingBox().containsPoint(point);
}

/// An available item button under the point.
bool pressable(const GameItems* button, engine::Vec2 point) {
    return button && button->getAvailable() && contains(button, point);
}

/// A button the press shrank, which the release restores.
bool pressed(const engine::Node* button) {
    return button && button->getScaleX() < kButtonPressedBelow;
}

}  // namespace

engine::Vec2 GameScene::toScene(const engine::Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

engine::Rect GameScene::computeSkillRect() const {
    if (!skillButton)
        return {};
    const engine::Node* bar = skillButton->getChildByName(SkillButton::kProgressBarName);
    if (!bar)
        return {};
    const engine::Rect button = skillButton->getBoundingBox();
    const engine::Rect inButton = bar->getBoundingBox();
    return {button.origin + inButton.origin, inButton.size};
}

bool GameScene::onTouchBegan(engine::Touch* touch) {
    const engine::Vec2 point = toScene(touch);
    if (contains(pauseButton, point)) {
        // The pause button works from the first frame, before the shooter is ready.
        engine::Action* press = engine::ScaleTo::create(kPauseButtonPressSeconds, kPauseButtonPressScale);
        press->setTag(kPauseButtonActionTag);
        pauseButton->runAction(press);
        AudioMgr::playBubbleDockSound();
        return true;
    }
    if (!gameStarted)
        return true;

    if (cat)
        cat->onTouchBegan(touch);
    showAimingLine();
    touchDown = true;

    GameItems* hammer = getItemButton(kHammerItem);
    GameItems* paint = getItemButton(kPaintItem);
    GameItems* aiming = getItemButton(kAimingItem);
    GameItems* bomb = getItemButton(kBombItem);
    if (pressable(hammer, point)) {
        hammer->setScale(kButtonPressScale);
        AudioMgr::playBubbleDockSound();
    } else if (pressable(paint, point)) {
        paint->setScale(kButtonPressScale);
        paintMode = true;
        penSprite = engine::Sprite::createWithSpriteFrameName(kPenFrame);
        if (penSprite) {
            penSprite->setAnchorPoint(kPenAnchor);
            penSprite->setPosition(point + kPenOffset);
            addChild(penSprite, kPenZ);
        }
        AudioMgr::playBubbleDockSound();
    } else if (pressable(aiming, point)) {
        aiming->setScale(kButtonPressScale);
        AudioMgr::playBubbleDockSound();
    } else if (pressable(bomb, point)) {
        bomb->setScale(kButtonPressScale);
        AudioMgr::playBubbleDockSound();
    } else if (contains(peasPanel, point)) {
        peasPanel->setScale(kPeasPanelPressScale * uiScale);
        AudioMgr::playBubbleDockSound();
    } else {
        skillRect = computeSkillRect();
        if (skillButton && skillButton->getPercentage() >= kChargeReady && skillRect.containsPoint(point)) {
            skillButton->setScale(kButtonPressScale);
            if (cat)
                cat->playShootSound();
        }
    }
    return true;
}

void GameScene::onTouchMoved(engine::Touch* touch) {
    if (!gameStarted)
        return;
    const engine::Vec2 point = toScene(touch);
    if (paintMode && penSprite)
        penSprite->setPosition(point + kPenOffset);
    if (!cat)
        return;
    cat->onTouchMoved(touch);
    if (!touchDown)
        return;
    if (!aimVisible && cat->getShowAimingFlag()) {
        showAimingLine();
    } else if (aimVisible && !cat->getShowAimingFlag()) {
        hideAimingLine();
    }
}

void GameScene::onTouchEnded(engine::Touch* touch) {
    const engine::Vec2 point = toScene(touch);
    hideAimingLine();
    touchDown = false;
    pauseButton->stopActionByTag(kPauseButtonActionTag);

    // A touch that began on the pause button is its press, even a tap too quick for the
    // shrink to have shown; whatever the press left of the shrink goes back.
    const bool pausePressed = contains(pauseButton, convertToNodeSpace(touch->getStartLocation()));
    if (pausePressed || pauseButton->getScaleX() < uiScale) {
        engine::Action* release = engine::ScaleTo::create(kPauseButtonPressSeconds, uiScale);
        release->setTag(kPauseButtonActionTag);
        pauseButton->runAction(release);
        if (pausePressed && contains(pauseButton, point)) {
            pauseAllActions();
            return;
        }
    }
    if (!gameStarted)
        return;
    if (releaseItemButtons(point))
        return;
    releaseOnPlayField(touch, point);
}

bool GameScene::releaseItemButtons(engine::Vec2 point) {
    GameItems* hammer = getItemButton(kHammerItem);
    GameItems* paint = getItemButton(kPaintItem);
    GameItems* aiming = getItemButton(kAimingItem);
    GameItems* bomb = getItemButton(kBombItem);
    if (pressed(hammer)) {
        hammer->setScale(uiScale);
        if (contains(hammer, point) && cat && !cat->isGameItem())
            useGameItem1(point);
        return true;
    }
    if (paintMode) {
        releasePen(point);
        if (paint)
            paint->setScale(kPaintButtonReleaseScale * uiScale);
        return true;
    }
    if (pressed(aiming)) {
        aiming->setScale(uiScale);
        if (contains(aiming, point))
            useGameItem3(point);
        return true;
    }
    if (pressed(bomb)) {
        bomb->setScale(uiScale);
        if (contains(bomb, point) && cat && !cat->isGameItem())
            useGameItem4(point);
        return true;
    }
    return false;
}

void GameScene::releasePen(engine::Vec2) {
    // The board cannot tell yet which bubble lies under the pen, so the pen is let go where
    // no bubble is: it flies off and nothing is spent.
    if (penSprite) {
        penSprite->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(kPenFlySeconds, kPenParking),
                                  engine::FadeOut::create(kPenFlySeconds)),
            engine::RemoveSelf::create()));
    }
    penSprite = nullptr;
    paintMode = false;
}

void GameScene::releaseOnPlayField(engine::Touch* touch, engine::Vec2 point) {
    if (skillButton) {
        skillButton->setScale(uiScale);
        if (skillButton->getPercentage() >= kChargeReady && skillRect.containsPoint(point) && cat &&
            !cat->isGameItem()) {
            skillButton->setPercentage(0);
            skillButton->removeChildByTag(kSkillGlowTag);
            cat->useCatSkill();
            return;
        }
    }
    if (peasPanel->getScaleX() < kPeasPanelPressedBelow * uiScale) {
        peasPanel->setScale(kPeasPanelScale * uiScale);
        if (contains(peasPanel, point)) {
            if (!peasShopOpen) {
                peasShopOpen = true;
                openShopPopup(&peasShopOpen, kPopupZ);
            }
            return;
        }
    }
    if (!cat || !board)
        return;
    const bool busy = flyingBubble != nullptr || !board->getRoundOver();
    if (shootingEnabled && cat->touchToShoot(touch, busy))
        shootBubble(touch);
}
