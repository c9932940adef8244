#include "layers/SuccessLayer.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/store/SettingsStore.h"
#include "layers/ButtonNote.h"
#include "layers/LevelEndCat.h"
#include "layers/Screens.h"
#include "utility/AudioMgr.h"
#include "utility/CatChoice.h"
#include "utility/FunnyNumber.h"
#include "utility/LayoutNames.h"
#include "utility/ProfileKeys.h"
#include "utility/Rewards.h"

namespace {

namespace names = layout_names::success;

// The light behind the stars turns a quarter every second.
constexpr float kLightTurnSeconds = 1.0f;
constexpr float kLightTurnDegrees = 90.0f;

constexpr float kStarsDelay = 1.0f;
constexpr const char* kStarsKey = "showStars";
constexpr int kMinStars = 1;
constexpr int kMaxStars = 3;

// The bonus: one pea per 300 points, counted up beside its caption, then a pulse.
constexpr int kPointsPerPea = 300;
const engine::Vec2 kBonusOffset{100, 0};
constexpr float kBonusScale = 0.8f;
constexpr float kBonusPulseScale = 1.0f;
constexpr int kBonusCountFrames = 60;
constexpr float kBonusPulseDelay = 1.0f;
constexpr float kBonusPulseSeconds = 0.2f;

// The final score stands on the cat's ribbon, over the cat.
constexpr float kScoreScale = 0.55f;
constexpr float kScoreSpacing = -4.0f;

// The highest chapter won is read with 0 by the update and with 1 by the leaderboard send.
constexpr int kHighChapterUpdateDefault = 0;
constexpr int kHighChapterShareDefault = 1;

}  // namespace

SuccessLayer* SuccessLayer::create(int chapter, int stars, int score) {
    return engine::createAndInit<SuccessLayer>(chapter, stars, score);
}

bool SuccessLayer::init(int chapterWon, int starsWon, int scoreMade) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!LayerColor::init(PopupLayout::kDimColor, visible.width, visible.height))
        return false;

    chapter = chapterWon;
    stars = std::clamp(starsWon, kMinStars, kMaxStars);
    if (stars != starsWon)
        engine::log("SuccessLayer: %d stars for chapter %d counted as %d", starsWon, chapter, stars);
    score = scoreMade;
    // The win is the player's before any picture is made: a popup that cannot be built
    // loses nothing of it.
    updateChapInfo();
    if (!layout.load(this, names::kFile, 1.0f))  // the game scene scales this popup as a whole
        return false;
    popFrame = layout.find(names::kPopFrame);
    if (!popFrame)
        popFrame = layout.getRoot();

    engine::Node* light = layout.find(names::kLight);
    if (light)
        light->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, kLightTurnDegrees)));

    showScore(LevelEndCat::add(popFrame, light, LevelEndCat::kCheering));  // over the light

    layout.play(names::kOpening);

    btnMenu = layout.find(names::kMenu);
    btnNext = layout.find(names::kNext);
    btnShare = layout.find(names::kShare);
    AudioMgr::rabbitSound();

    if (stars <= 2) {
        if (engine::Node* star3 = layout.find(names::kStars[2]))
            star3->setVisible(false);
    }
    if (stars <= 1) {
        if (engine::Node* star2 = layout.find(names::kStars[1]))
            star2->setVisible(false);
    }

    showBonus();

    buttons.setPressOrder({btnMenu, btnNext, btnShare});
    buttons.setReleaseOrder({{btnMenu, [this] { clickBtnMenu(); }},
                             {btnNext, [this] { clickBtnNext(); }},
                             {btnShare, [this] { share(); }}});
    buttons.listenForTouches(
        this, [this](engine::Touch* touch) { onTouchBegan(touch); },
        [this](engine::Touch* touch) { onTouchEnded(touch); });
    // The back key leads to the map as the menu button does, with its click, once.
    PopupButtons::listenForBack(this, [this] {
        if (!buttons.isEnabled())
            return;
        AudioMgr::playBubbleDockSound();
        clickBtnMenu();
    });
    scheduleOnce([this](float dt) { showStars(dt); }, kStarsDelay, kStarsKey);

    addScreenEvents(UserMoment::SuccessEntry, std::to_string(chapter));
    return true;
}

void SuccessLayer::updateChapInfo() {
    engine::SettingsStore& store = engine::SettingsStore::get();
    // The win in one save: the next chapter never opens without this one recorded as won,
    // nor the bonus or the claw given without the win.
    const engine::SettingsBatch together(store);
    const int previous =
        store.getIntegerForKey(profile::chapterStarsKey(chapter), profile::kChapterStarsLocked);
    const std::string nextKey = profile::chapterStarsKey(chapter + 1);
    if (store.getIntegerForKey(nextKey, profile::kChapterStarsLocked) == profile::kChapterStarsLocked)
        store.setIntegerForKey(nextKey, profile::kChapterStarsOpen);

    if (previous < stars)
        store.setIntegerForKey(profile::chapterStarsKey(chapter), stars);

    store.setIntegerForKey(profile::kLastPlayedChapter, chapter);
    Rewards::addPeas(bonusPeas(), profile::kCurrentPeasDefault);
    if (store.getIntegerForKey(profile::kHighPlayedChapter, kHighChapterUpdateDefault) < chapter)
        store.setIntegerForKey(profile::kHighPlayedChapter, chapter);
    cat_choice::openCatsForWin(chapter);

    const int claws = store.getIntegerForKey(profile::kCurrentClaws, profile::kCurrentClawsDefault);
    store.setIntegerForKey(profile::kCurrentClaws, Rewards::saturatingAdd(claws, kClawsGivenBack));
}

int SuccessLayer::bonusPeas() const {
    // A negative score earns nothing, and the division drops the remainder: 899 points give 2
    // peas, 900 give 3. The profile and the display both take the amount from here, so they agree.
    return std::max(score, 0) / kPointsPerPea;
}

void SuccessLayer::showBonus() {
    bonusNumber = FunnyNumber::create(NumberType::White, false, 0, 0);
    if (!bonusNumber)
        return;
    bonusNumber->setPosition(PopupLayout::positionIn(layout.find(names::kBonus), popFrame) + kBonusOffset);
    bonusNumber->setScale(kBonusScale);
    popFrame->addChild(bonusNumber, LevelEndCat::kOverFrameZ);
    bonusNumber->setNumberDuration(bonusPeas(), kBonusCountFrames);
    bonusNumber->runAction(
        engine::Sequence::create(engine::DelayTime::create(kBonusPulseDelay),
                                 engine::ScaleTo::create(kBonusPulseSeconds, kBonusPulseScale),
                                 engine::ScaleTo::create(kBonusPulseSeconds, kBonusScale)));
}

void SuccessLayer::showScore(engine::Vec2 ribbon) {
    scoreNumber = FunnyNumber::create(NumberType::White, true, kScoreSpacing, 0);
    if (!scoreNumber)
        return;
    scoreNumber->setNumber(std::max(score, 0));
    scoreNumber->setPosition(ribbon);
    scoreNumber->setScale(kScoreScale);
    // One step above the layer the bonus uses, so the score is drawn over whatever stands there.
    popFrame->addChild(scoreNumber, LevelEndCat::kOverFrameZ + 1);
}

void SuccessLayer::showStars(float) {
    layout.play(names::kStarAnimations[stars - kMinStars]);
}

void SuccessLayer::clickBtnMenu() {
    buttons.setEnabled(false);  // the level is left once, whatever is pressed next
    screens::goToMap();
}

void SuccessLayer::clickBtnNext() {
    engine::SettingsStore& store = engine::SettingsStore::get();
    // The level to play next, the flag that opens it and what the new map writes as it is
    // made, in one save.
    const engine::SettingsBatch together(store);
    store.setIntegerForKey(profile::kLastPlayedChapter, chapter + 1);
    store.setBoolForKey(profile::kPopLastPlayedChapter, true);
    clickBtnMenu();
}

void SuccessLayer::share() {
    const std::string text = std::to_string(
        engine::SettingsStore::get().getIntegerForKey(profile::kHighPlayedChapter, kHighChapterShareDefault));
    addScreenEvents(UserMoment::SuccessShare, text);
    button_note::showIfNoPhone(btnShare);
}

void SuccessLayer::onTouchBegan(engine::Touch* touch) {
    buttons.press(touch->getLocation());
}

void SuccessLayer::onTouchEnded(engine::Touch* touch) {
    // The game scene paused the music when the popup opened; a press let go elsewhere brings it back.
    if (buttons.release(touch->getLocation()) == PopupButtons::Release::Cancelled)
        AudioMgr::resumeBgMusic();
}
