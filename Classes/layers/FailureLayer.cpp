/*
 * Builds the popup over a lost level and leads the player back to the map. init loads the layout,
 * finds the buttons, places the cat and wires the touches. showResult may then add the score and
 * the target's progress; it has to come after init, because it measures from the ribbon point and
 * adds to popFrame, which are both set there. The button releases and the back key run the
 * clickBtn methods, and these end in leaveToMap. The enabled state of the buttons is what keeps
 * the level from being left twice.
 */
#include "layers/FailureLayer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/store/SettingsStore.h"
#include "layers/LevelEndCat.h"
#include "layers/Screens.h"
#include "targets/TargetPicture.h"
#include "targets/TaskManager.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"
#include "utility/LayoutNames.h"
#include "utility/ProfileKeys.h"

namespace {

namespace names = layout_names::failure;

constexpr const char* kRibbonCaptionFrame = "font_try_again.png";

// What the level came to, in popFrame from the middle of the cat's ribbon: the target's
// progress above the cat, the score under the ribbon, each a picture or label on the left
// and numbers on the right.
constexpr engine::Vec2 kTargetRowOffset{0, 330};
constexpr engine::Vec2 kScoreRowOffset{0, -120};
// Pictures and labels stand this far left of the row's middle, the score number and the slash this
// far right of it.
constexpr float kRowHalfGap = 80;
constexpr float kSlashGap = 45;
// Shared by the score, both counts and the slash, so that "count / target" reads as one text of
// even size.
constexpr float kRowNumberScale = 0.8f;
constexpr float kScoreSpacing = -4.0f;
constexpr float kTargetPictureScale = 1.1f;
constexpr const char* kScoreLabelFrame = "highscore.png";
constexpr const char* kSlashFrame = "whiteitalic.png";

}  // namespace

FailureLayer* FailureLayer::create(int chapter) {
    return engine::createAndInit<FailureLayer>(chapter);
}

bool FailureLayer::init(int chapterLost) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!LayerColor::init(PopupLayout::kDimColor, visible.width, visible.height))
        return false;

    chapter = chapterLost;
    if (!layout.load(this, names::kFile, PopupLayout::heightScale()))
        return false;
    popFrame = layout.find(names::kPopFrame);
    // A layout without the named frame falls back to its root, so the cat and the rows below still
    // have a parent.
    if (!popFrame)
        popFrame = layout.getRoot();
    btnMenu = layout.find(names::kMenu);
    btnClose = layout.find(names::kClose);
    btnRetry = layout.find(names::kRetry);

    // The crying cat, over its round background, with a word of comfort on its ribbon.
    ribbon = LevelEndCat::add(popFrame, layout.find(names::kCatBackground), LevelEndCat::kCrying);
    // The caption goes one step above kOverFrameZ, so that it is drawn over the cat's ribbon and
    // not behind it. If its picture is missing, the ribbon stays blank and the popup still opens.
    if (engine::Sprite* caption = engine::Sprite::createWithSpriteFrameName(kRibbonCaptionFrame)) {
        caption->setPosition(ribbon);
        popFrame->addChild(caption, LevelEndCat::kOverFrameZ + 1);
    }

    layout.play(names::kOpening);
    AudioMgr::crySound();

    buttons.setPressOrder({btnMenu, btnRetry, btnClose});
    buttons.setReleaseOrder({{btnClose, [this] { clickBtnClose(); }},
                             {btnMenu, [this] { clickBtnMenu(); }},
                             {btnRetry, [this] { clickBtnRetry(); }}});
    buttons.listenForTouches(
        this, [this](engine::Touch* touch) { onTouchBegan(touch); },
        [this](engine::Touch* touch) { onTouchEnded(touch); });
    // The back key closes the popup as its close button does, with its click, once.
    PopupButtons::listenForBack(this, [this] {
        // leaveToMap switches the buttons off, so once a way out was taken the back key does
        // nothing, not even its click.
        if (!buttons.isEnabled())
            return;
        // clickBtnClose makes no sound of its own, so the back key has to add the click here.
        AudioMgr::playBubbleDockSound();
        clickBtnClose();
    });

    addScreenEvents(UserMoment::FailureEntry, std::to_string(chapter));
    return true;
}

// Places the rows by fixed offsets from the ribbon's middle. Each picture or number is added only
// if it could be created, so a missing one leaves a gap and the others still show. Nothing is
// removed first: a second call would lay another set over the first.
void FailureLayer::showResult(int score, const TaskManager* target) {
    // The score, as the success popup's bonus row: its label, then the number.
    const engine::Vec2 scoreRow = ribbon + kScoreRowOffset;
    if (engine::Sprite* label = engine::Sprite::createWithSpriteFrameName(kScoreLabelFrame)) {
        label->setPosition(scoreRow + engine::Vec2{-kRowHalfGap, 0});
        popFrame->addChild(label, LevelEndCat::kOverFrameZ);
    }
    if (FunnyNumber* number = FunnyNumber::create(NumberType::White, true, kScoreSpacing, 0)) {
        number->setName(kScoreName);
        // A score below zero is shown as 0.
        number->setNumber(std::max(score, 0));
        number->setScale(kRowNumberScale);
        number->setPosition(scoreRow + engine::Vec2{kRowHalfGap, 0});
        popFrame->addChild(number, LevelEndCat::kOverFrameZ);
    }
    // How far the target came: its picture, then "count / target".
    const FunnyNumber* current = target ? target->getCurShow() : nullptr;
    const FunnyNumber* wanted = target ? target->getTarShow() : nullptr;
    // Without a target, or when it lacks either number, only the score row is shown: "count /
    // target" makes sense only with both.
    if (!current || !wanted)
        return;
    const engine::Vec2 targetRow = ribbon + kTargetRowOffset;
    if (engine::Sprite* picture = target_picture::create(target->getTargetPicture())) {
        picture->setPosition(targetRow + engine::Vec2{-kRowHalfGap, 0});
        picture->setScale(kTargetPictureScale);
        popFrame->addChild(picture, LevelEndCat::kOverFrameZ);
    }
    // Each pair holds a number and its shift from the left count's place. The count so far stands
    // at 80 - 45 = 35 from the row's middle, the target count at 35 + 90 = 125, so both are 45
    // away from the slash at 80.
    const std::pair<int, float> counts[] = {{current->getNumber(), 0}, {wanted->getNumber(), 2 * kSlashGap}};
    for (const auto& [count, dx] : counts) {
        if (FunnyNumber* number = FunnyNumber::create(NumberType::White, false, 0, 0)) {
            // dx is exactly 0 for the first pair, as it comes from a literal, so comparing the
            // float is reliable here and tells the two numbers apart.
            number->setName(dx == 0 ? kTargetDoneName : kTargetCountName);
            number->setNumber(count);
            number->setScale(kRowNumberScale);
            number->setPosition(targetRow + engine::Vec2{kRowHalfGap - kSlashGap + dx, 0});
            popFrame->addChild(number, LevelEndCat::kOverFrameZ);
        }
    }
    if (engine::Sprite* slash = engine::Sprite::createWithSpriteFrameName(kSlashFrame)) {
        slash->setPosition(targetRow + engine::Vec2{kRowHalfGap, 0});
        slash->setScale(kRowNumberScale);
        popFrame->addChild(slash, LevelEndCat::kOverFrameZ);
    }
}

void FailureLayer::clickBtnClose() {
    leaveToMap();
}

void FailureLayer::clickBtnMenu() {
    leaveToMap();
}

void FailureLayer::clickBtnRetry() {
    // Stored before leaving, so that the mark is already in the settings when the new map is made.
    engine::SettingsStore::get().setBoolForKey(profile::kPopLastPlayedChapter, true);
    leaveToMap();
}

void FailureLayer::onTouchBegan(engine::Touch* touch) {
    buttons.press(touch->getLocation());
}

void FailureLayer::onTouchEnded(engine::Touch* touch) {
    buttons.release(touch->getLocation());
}

void FailureLayer::leaveToMap() {
    buttons.setEnabled(false);  // the level is left once, whatever is pressed next
    screens::goToMap();
    AudioMgr::resumeBgMusic();
}
