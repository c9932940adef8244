// The game scene's one touch listener: the pause, item, peas and skill buttons' presses and
// releases, the paint pen, aiming through the shooter, and the release that fires a shot.
#include "board/BubbleClear.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "layers/ButtonNote.h"
#include "scenes/GameScene.h"
#include "scenes/MapSceneLayout.h"
#include "shooter/Cats.h"
#include "utility/AudioMgr.h"
#include "utility/GameItems.h"
#include "utility/SkillButton.h"

using namespace scene_layout;

namespace {

bool contains(const engine::Node* node, engine::Vec2 point) {
    return node && node->getBoundingBox().containsPoint(point);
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

bool GameScene::isBusy() const {
    return flyingBubble != nullptr || !board || !board->getRoundOver();
}

bool GameScene::boostersAllowed() const {
    return gameStarted && shootingEnabled && cat && !isBusy();
}

bool GameScene::canLoadIntoShooter() const {
    return boostersAllowed() && !cat->isGameItem();
}

void GameScene::refuseButton(engine::Node* button) {
    if (!button || button->getActionByTag(kRefuseActionTag))
        return;
    engine::Action* shake =
        engine::Sequence::create(engine::RotateTo::create(kRefuseLegSeconds, kRefuseDegrees),
                                 engine::RotateTo::create(kRefuseLegSeconds, -kRefuseDegrees),
                                 engine::RotateTo::create(kRefuseLegSeconds, 0));
    shake->setTag(kRefuseActionTag);
    button->runAction(shake);
}

bool GameScene::pressItemButton(GameItems* button, engine::Vec2 point, bool allowed) {
    if (!button || !contains(button, point))
        return false;
    if (!button->getAvailable() || !allowed) {
        // A locked item, or one that cannot be used now, shakes its head and takes nothing;
        // a locked one also says when it opens.
        refuseButton(button);
        if (!button->getAvailable())
            button_note::showOpensAt(button, map_layout::itemOpeningLevel(button->getItemIndex()));
        return false;
    }
    button->setScale(kButtonPressScale);
    AudioMgr::playBubbleDockSound();
    return true;
}

bool GameScene::onTouchBegan(engine::Touch* touch) {
    // Once the level has ended nothing on the play field acts: not the pause, which would
    // stop the way to the success popup, nor the items or the skill.
    if (!shootingEnabled)
        return true;
    const engine::Vec2 point = toScene(touch);
    if (contains(pauseButton, point)) {
        // The pause button works from the first frame, before the shooter is ready, and
        // beside a finger that plays; one finger presses it at a time.
        if (pauseTouch)
            return false;
        pauseTouch = touch->getId();
        engine::Action* press = engine::ScaleTo::create(kPauseButtonPressSeconds, kPauseButtonPressScale);
        press->setTag(kPauseButtonActionTag);
        pauseButton->runAction(press);
        AudioMgr::playBubbleDockSound();
        return true;
    }
    if (!gameStarted)
        return true;
    // One finger plays at a time: another one neither takes over the pull or the pen nor
    // fires when it lifts.
    if (playingTouch)
        return false;
    playingTouch = touch->getId();

    if (cat)
        cat->onTouchBegan(touch);
    showAimingLine();
    touchDown = true;

    if (pressItemButton(getItemButton(kHammerItem), point, canLoadIntoShooter()))
        return true;
    if (pressItemButton(getItemButton(kPaintItem), point, boostersAllowed())) {
        paintMode = true;
        penSprite = engine::Sprite::createWithSpriteFrameName(kPenFrame);
        if (penSprite) {
            penSprite->setAnchorPoint(kPenAnchor);
            penSprite->setPosition(point + kPenOffset);
            addChild(penSprite, kPenZ);
        }
        return true;
    }
    if (pressItemButton(getItemButton(kAimingItem), point, boostersAllowed()) ||
        pressItemButton(getItemButton(kBombItem), point, canLoadIntoShooter()))
        return true;
    for (int index : {kHammerItem, kPaintItem, kAimingItem, kBombItem}) {
        if (contains(getItemButton(index), point))
            return true;  // refused above
    }
    if (!peasPanelAway && contains(peasPanel, point)) {
        peasPanel->setScale(kPeasPanelPressScale * uiScale);
        AudioMgr::playBubbleDockSound();
        return true;
    }
    skillRect = computeSkillRect();
    if (skillButton && skillButton->getPercentage() >= kChargeReady && skillRect.containsPoint(point)) {
        if (!canLoadIntoShooter()) {
            refuseButton(skillButton);
            return true;
        }
        skillButton->setScale(kButtonPressScale);
        if (cat)
            cat->playShootSound();
    }
    return true;
}

void GameScene::onTouchMoved(engine::Touch* touch) {
    if (!gameStarted || playingTouch != touch->getId())
        return;
    const engine::Vec2 point = toScene(touch);
    if (paintMode && penSprite) {
        penSprite->setPosition(point + kPenOffset);
        if (board)
            board->underPen(convertToWorldSpace(point + kPenOffset));
    }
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
    if (pauseTouch == touch->getId()) {
        pauseTouch.reset();
        releasePauseButton(touch);
        return;
    }
    if (playingTouch != touch->getId())
        return;  // claimed before the level started or after it ended: it plays nothing
    playingTouch.reset();
    releaseTouch(touch);
    // Whichever branch took the release, the shooter hears that the touch is over (a
    // slingshot that was not asked to shoot lets go of its pouch).
    if (cat)
        cat->onTouchEnded(touch);
}

void GameScene::releasePauseButton(engine::Touch* touch) {
    // A touch that began on the pause button is its press, even a tap too quick for the
    // shrink to have shown; whatever the press left of the shrink goes back.
    pauseButton->stopActionByTag(kPauseButtonActionTag);
    engine::Action* release = engine::ScaleTo::create(kPauseButtonPressSeconds, uiScale);
    release->setTag(kPauseButtonActionTag);
    pauseButton->runAction(release);
    if (contains(pauseButton, toScene(touch)) && canPause())
        pauseAllActions();
}

void GameScene::releaseTouch(engine::Touch* touch) {
    const engine::Vec2 point = toScene(touch);
    hideAimingLine();
    touchDown = false;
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
        if (contains(hammer, point))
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
        if (contains(bomb, point))
            useGameItem4(point);
        return true;
    }
    return false;
}

void GameScene::onTouchCancelled(engine::Touch* touch) {
    // A touch taken away (the game goes to the background, the level is paused or a popup
    // opens over it) uses nothing: every pressed button comes back and the pen flies off.
    if (pauseTouch == touch->getId()) {
        pauseTouch.reset();
        pauseButton->stopActionByTag(kPauseButtonActionTag);
        pauseButton->setScale(uiScale);
        return;
    }
    if (playingTouch != touch->getId())
        return;
    playingTouch.reset();
    hideAimingLine();
    touchDown = false;
    for (int index : {kHammerItem, kPaintItem, kAimingItem, kBombItem}) {
        if (GameItems* button = getItemButton(index); button && pressed(button))
            button->setScale(uiScale);
    }
    if (pressed(skillButton))
        skillButton->setScale(uiScale);
    if (peasPanel->getScaleX() < kPeasPanelPressedBelow * uiScale)
        peasPanel->setScale(kPeasPanelScale * uiScale);
    if (paintMode)
        putPenAway();
    if (cat)
        cat->onTouchEnded(touch);
}

void GameScene::putPenAway() {
    if (board)
        board->liftPen();  // a row the drag lit stays lit no longer
    if (penSprite) {
        penSprite->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(kPenFlySeconds, kPenParking),
                                  engine::FadeOut::create(kPenFlySeconds)),
            engine::RemoveSelf::create()));
    }
    penSprite = nullptr;
    paintMode = false;
}

void GameScene::releasePen(engine::Vec2 point) {
    const engine::Vec2 tip = convertToWorldSpace(point + kPenOffset);
    GameItems* paint = getItemButton(kPaintItem);
    if (boostersAllowed() && paint && board && board->underPen(tip)) {
        if (paint->useItem()) {
            usePaint();
        } else if (!paint->buyItem()) {
            board->liftPen();
            if (penSprite)
                penSprite->removeFromParent();
            openShop();
        } else {
            usePaint();
            pulsePeas();
        }
    } else {
        // Let go where no bubble is (or once the level cannot use it): the pen flies off and
        // nothing is spent.
        putPenAway();
    }
    penSprite = nullptr;
    paintMode = false;
}

void GameScene::releaseOnPlayField(engine::Touch* touch, engine::Vec2 point) {
    // The skill fires only for a touch that pressed it: a pull or a drag that merely ends
    // over the button is not a tap on it.
    if (pressed(skillButton)) {
        skillButton->setScale(uiScale);
        if (skillButton->getPercentage() >= kChargeReady && skillRect.containsPoint(point) &&
            canLoadIntoShooter()) {
            skillButton->setPercentage(0);
            skillButton->removeChildByTag(kSkillGlowTag);
            cat->useCatSkill();
            return;
        }
    }
    if (peasPanel->getScaleX() < kPeasPanelPressedBelow * uiScale) {
        peasPanel->setScale(kPeasPanelScale * uiScale);
        if (contains(peasPanel, point)) {
            if (!peasShopOpen && shootingEnabled) {
                peasShopOpen = true;
                openShopPopup(&peasShopOpen, kPeasShopZ);
            }
            return;
        }
    }
    if (!cat || !board)
        return;
    if (shootingEnabled && cat->touchToShoot(touch, isBusy()))
        shootBubble(touch);
}
