/*
 * Shows a level before it is played and carries the player from the map into it. init builds
 * everything from one layout, then starts the opening; from there touches go through PopupButtons
 * to playGame, selectCat or closeFrame. Playing and closing both disable the buttons and finish in
 * a delayed callback, goToPlay after the claw's flight and frameClosed after the shrinking. The
 * status bar and the callbacks are set after creation, and each is checked before use.
 */
#include "layers/ChapterTargetLayer.h"

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/store/SettingsStore.h"
#include "layers/ButtonNote.h"
#include "layers/Screens.h"
#include "layers/StatusBarLayer.h"
#include "targets/TaskMapTag.h"
#include "utility/AudioMgr.h"
#include "utility/CatChoice.h"
#include "utility/FunnyNumber.h"
#include "utility/LayoutNames.h"
#include "utility/ProfileKeys.h"

namespace {

namespace names = layout_names::level_start;

// The level number beside "Level", over the rest of the layout.
const engine::Vec2 kLevelNumberPosition{500, 888};
constexpr int kLevelNumberZ = 50;
// The target view inside its frame.
constexpr float kTargetScale = 1.5f;
constexpr float kTargetHeightShare = 0.3f;

// The opening: grow past full size, then settle with a few small bounces.
constexpr float kStartScale = 0.01f;
// Scales of uiScale.
constexpr engine::ScaleStep kPopOutSteps[] = {
    {0.5f, 1.1f}, {0.05f, 0.95f}, {0.03f, 1.05f}, {0.02f, 0.98f}, {0.02f, 1.0f}};
// The two steps last 0.05 + 0.5 = 0.55 s, just inside the 0.6 s of kCloseSeconds, so the layout
// has shrunk away before the popup is removed. Lengthening them means raising that constant too.
constexpr engine::ScaleStep kCloseSteps[] = {{0.05f, 1.1f}, {0.5f, 0.001f}};
constexpr const char* kCloseKey = "frameClosed";
constexpr const char* kPlayKey = "goToPlay";
// Opening and closing share this tag, so either can stop the other before it starts; two running
// at once would both set the root's scale.
constexpr int kScaleActionTag = 0x7a;

// A closed cat's slot names, under its padlock, the level whose first win opens the cat.
constexpr const char* kOpeningLevelName = "opening_level";
constexpr float kOpeningLevelHeightShare = 0.18f;
constexpr float kOpeningLevelScale = 0.38f;

// The mark of the chosen cat sits on its slot's lower right.
const engine::Vec2 kChosenMarkOffset{44, -44};

// kCatSlot is a printf format that takes the cat's number. snprintf cuts a name longer than 23
// characters instead of writing past the buffer, and a cut name would no longer match its node.
std::string slotName(int cat) {
    char name[24];
    std::snprintf(name, sizeof name, names::kCatSlot, cat);
    return name;
}

engine::Action* scaleSteps(std::span<const engine::ScaleStep> steps, float uiScale) {
    engine::Action* sequence = engine::scaleThrough(steps, uiScale);
    sequence->setTag(kScaleActionTag);
    return sequence;
}

}  // namespace

ChapterTargetLayer* ChapterTargetLayer::create(int level, int stars, int mode, int ordinal,
                                               engine::Vec2 clawWorldPos) {
    return engine::createAndInit<ChapterTargetLayer>(level, stars, mode, ordinal, clawWorldPos);
}

bool ChapterTargetLayer::init(int levelShown, int starsEarned, int boardMode, int levelOrdinal,
                              engine::Vec2 clawWorldPos) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!LayerColor::init(PopupLayout::kDimColor, visible.width, visible.height))
        return false;
    level = levelShown;
    stars = starsEarned;
    mode = boardMode;
    ordinal = levelOrdinal;
    uiScale = PopupLayout::heightScale();
    if (!layout.load(this, names::kFile, uiScale))
        return false;
    engine::Node* root = layout.getRoot();

    // With one star earned, the node at index 0 stays visible and those from index 1 on are
    // hidden. Three or more hide nothing among the first three.
    for (int star = 0; star < static_cast<int>(std::size(names::kStars)); ++star) {
        if (star >= stars) {
            if (engine::Node* node = layout.find(names::kStars[star]))
                node->setVisible(false);
        }
    }

    closeButton = layout.find(names::kClose);
    playButton = layout.find(names::kPlay);
    // The popup and the map both stand at the world's origin: world points are the popup's.
    if (playButton)
        clawStart = playButton->convertToNodeSpace(clawWorldPos);
    // The claw is a child of the play button, which is why clawStart was converted to the button's
    // space. Its place in the layout is kept as clawHome, the end of the flight, before playGame
    // moves it.
    flyingClaw = playButton ? playButton->getChildByName(names::kFlyingClaw) : nullptr;
    if (flyingClaw) {
        flyingClaw->setVisible(false);
        clawHome = flyingClaw->getPosition();
    }

    levelNumber = FunnyNumber::create(NumberType::White, false, 0, 0);
    levelNumber->setNumber(level);
    levelNumber->setPosition(kLevelNumberPosition);
    root->addChild(levelNumber, kLevelNumberZ);

    targetView = TaskMapTag::create(level);
    engine::Node* targetFrame = layout.find(names::kTargetFrame);
    if (targetView && targetFrame) {
        const engine::Size frame = targetFrame->getContentSize();
        targetView->setScale(kTargetScale);
        targetView->setPosition(frame.width * 0.5f, frame.height * kTargetHeightShare);
        targetFrame->addChild(targetView);
    }

    popFrame = layout.find(names::kPopFrame);
    starFrame = layout.find(names::kStarFrame);
    addCatSlots();

    std::vector<engine::Node*> pressOrder = {closeButton, playButton};
    std::vector<PopupButtons::ButtonAction> releaseOrder = {{closeButton, [this] { closeFrame(); }},
                                                            {playButton, [this] { playGame(); }}};
    // Whether a cat is open is read once here and fixes what its slot does for the life of this
    // popup. Closed slots are still in the press order, so they react to a touch and can show
    // their note.
    for (int cat = 1; cat <= cat_table::kCatCount; ++cat) {
        // An open cat's slot chooses it; a closed one stays greyed and says when it opens.
        engine::Node* slot = catSlots[static_cast<std::size_t>(cat - 1)];
        pressOrder.push_back(slot);
        if (cat_choice::isOpen(cat)) {
            releaseOrder.push_back({slot, [this, cat] { selectCat(cat); }});
        } else {
            releaseOrder.push_back(
                {slot, [slot, cat] { button_note::showOpensAt(slot, cat_choice::openingChapter(cat)); }});
        }
    }
    buttons.setPressOrder(std::move(pressOrder));
    buttons.setReleaseOrder(std::move(releaseOrder));
    buttons.listenForTouches(
        this, [this](engine::Touch* touch) { onTouchBegan(touch); },
        [this](engine::Touch* touch) { onTouchEnded(touch); });
    // Back is registered apart from the touches so that it runs through onBackKey, which ignores
    // it while the buttons are disabled.
    PopupButtons::listenForBack(this, [this] { onBackKey(); });

    // The tiny scale is set before the opening starts, so the layout grows from almost nothing
    // instead of appearing at full size first.
    root->setScale(kStartScale);
    popOutFrame();
    AudioMgr::playPullSlingSound();

    addScreenEvents(UserMoment::LevelStartEntry);
    return true;
}

// Cats count from 1 and catSlots from 0, so cat 3 is at index 2. This must run before init builds
// the button orders, which read catSlots, and the array is filled before markChosenCat looks a
// slot up. A slot the layout lacks stays nullptr.
void ChapterTargetLayer::addCatSlots() {
    for (int cat = 1; cat <= cat_table::kCatCount; ++cat) {
        engine::Node* slot = layout.find(slotName(cat));
        catSlots[static_cast<std::size_t>(cat - 1)] = slot;
        if (slot && !cat_choice::isOpen(cat)) {
            if (auto* picture = dynamic_cast<engine::Sprite*>(slot))
                picture->setSpriteFrame(cat_table::nameOf(cat_table::kClosedSlotPicture, cat));
            showOpeningLevel(slot, cat);
        }
    }
    chosenMark = layout.getRoot()->findDescendantByName(names::kChosenMark);
    markChosenCat();
}

void ChapterTargetLayer::showOpeningLevel(engine::Node* slot, int cat) {
    const int chapter = cat_choice::openingChapter(cat);
    // A chapter of 0 or less is no level to show, so the slot keeps its closed picture without a
    // number.
    if (chapter <= 0)
        return;
    FunnyNumber* number = FunnyNumber::create(NumberType::White, false, 0, 0);
    if (!number)
        return;
    number->setName(kOpeningLevelName);
    number->setNumber(chapter);
    const engine::Size size = slot->getContentSize();
    number->setPosition(size.width / 2, size.height * kOpeningLevelHeightShare);
    number->setScale(kOpeningLevelScale);
    slot->addChild(number);
}

// The mark is not a child of the slot, so the slot's position is first translated into the space
// of the mark's parent and then offset: a slot at (300, 200) there puts the mark at (344, 156).
// When the current cat has no slot, the mark is hidden rather than left on an old one.
void ChapterTargetLayer::markChosenCat() {
    engine::Node* slot = getCatSlot(cat_choice::currentCat());
    if (!chosenMark)
        return;
    chosenMark->setVisible(slot != nullptr);
    if (slot)
        chosenMark->setPosition(PopupLayout::positionIn(slot, chosenMark->getParent()) + kChosenMarkOffset);
}

engine::Node* ChapterTargetLayer::getCatSlot(int cat) const {
    if (cat < 1 || cat > cat_table::kCatCount)
        return nullptr;
    return catSlots[static_cast<std::size_t>(cat - 1)];
}

// ---- opening and closing -------------------------------------------------------------------

void ChapterTargetLayer::popOutFrame() {
    engine::Node* root = layout.getRoot();
    // Stops a scale sequence still under way, so a repeated call starts the opening afresh.
    root->stopActionByTag(kScaleActionTag);
    root->runAction(scaleSteps(kPopOutSteps, uiScale));
}

// Setting closing blocks playGame, and disabling the buttons blocks the back key and further
// touches while the layout shrinks. A second call restarts both the animation and the timer,
// because the old action is stopped and the old key unscheduled first.
void ChapterTargetLayer::closeFrame() {
    closing = true;
    buttons.setEnabled(false);
    engine::Node* root = layout.getRoot();
    root->stopActionByTag(kScaleActionTag);
    root->runAction(scaleSteps(kCloseSteps, uiScale));
    unschedule(kCloseKey);
    scheduleOnce([this](float dt) { frameClosed(dt); }, kCloseSeconds, kCloseKey);
}

// The opener's flag is cleared only now, at the end of the shrinking, so it still counts the popup
// as open during those 0.6 s.
void ChapterTargetLayer::frameClosed(float) {
    openFlag.clear();
    removeFromParent();
}

// ---- play ----------------------------------------------------------------------------------

void ChapterTargetLayer::playGame() {
    // playing covers the second between the claw being spent and the level opening, closing the
    // time the popup shrinks. Without them a second call could spend another claw.
    if (playing || closing)
        return;
    // deductClaw both tests and spends, so it is called once, after the guards, and a true result
    // commits to starting the level.
    if (statusBar && statusBar->deductClaw()) {
        playing = true;
        // The level is on its way: closing now would lose the claw for nothing.
        buttons.setEnabled(false);
        if (flyingClaw) {
            flyingClaw->setPosition(clawStart);
            flyingClaw->setVisible(true);
            flyingClaw->runAction(
                engine::EaseSineOut::create(engine::MoveTo::create(kClawFlightSeconds, clawHome)));
        }
        // The level's pictures are decoded while the claw flies.
        background = screens::chooseLevelBackground();
        // The background is picked now and kept, so the pictures decoded ahead are those of the
        // background goToPlay passes to createLevel.
        engine::TextureCache::getInstance()->setPicturesAhead(screens::levelPictures(background));
        unschedule(kPlayKey);
        scheduleOnce([this](float dt) { goToPlay(dt); }, kClawFlightSeconds, kPlayKey);
        AudioMgr::energySound();
        return;
    }
    // Claws still in the store mean the spending failed for some other reason, such as no bar
    // having been set. The popup then stays open and does not offer to sell claws.
    if (engine::SettingsStore::get().getIntegerForKey(profile::kCurrentClaws, 0) > 0)
        return;
    engine::logDetail("no no no!!");
    // buyLifeOpen is never reset, so one popup asks for the buy-lives popup at most once.
    if (buyLifeOpen)
        return;
    buyLifeOpen = true;
    if (buyLifeOpener)
        buyLifeOpener();
    // The buy-lives popup is asked for first, and this one then shrinks away while it opens.
    closeFrame();
}

void ChapterTargetLayer::goToPlay(float) {
    // A level that cannot be played is never opened: the player stays on the map and keeps
    // the claw play spent.
    const std::string problem = screens::unplayableLevel(mode, ordinal);
    // createLevel is called only when no problem was reported, and it may still yield nothing;
    // both cases end in the branch below, the message telling them apart.
    engine::Scene* game = problem.empty() ? screens::createLevel(mode, ordinal, level, background) : nullptr;
    if (!game) {
        engine::log("Level %d cannot be played (%s); back to the map with its claw given back", level,
                    problem.empty() ? "its screen could not be set up" : problem.c_str());
        if (statusBar)
            statusBar->giveBackClaw();
        // The buttons have been disabled since playGame, so closing is the only way on. playing
        // goes back to false because no level follows.
        playing = false;
        closeFrame();
        return;
    }
    // Stored only once the level's scene exists, so a level that failed to open is not remembered
    // as the last played.
    engine::SettingsStore::get().setIntegerForKey(profile::kLastPlayedChapter, level);
    engine::Director::getInstance()->replaceScene(game);
}

// A refused choice returns early, leaving the mark where it was and the callback uncalled.
void ChapterTargetLayer::selectCat(int cat) {
    if (!cat_choice::chooseCat(cat))
        return;
    markChosenCat();
    if (catChosen)
        catChosen(cat);
}

// ---- touches -------------------------------------------------------------------------------

void ChapterTargetLayer::onBackKey() {
    // The buttons are disabled both while closing and once a claw is spent, so this one test keeps
    // back from interrupting either.
    if (!buttons.isEnabled())
        return;
    // The back key closes the popup with the click its buttons make, as every popup does.
    AudioMgr::playBubbleDockSound();
    closeFrame();
}

void ChapterTargetLayer::onTouchBegan(engine::Touch* touch) {
    if (!buttons.isEnabled())
        return;
    const engine::Vec2 point = touch->getLocation();
    // Buttons are tried first, so a touch on one never counts as outside, even where it reaches
    // past the frames. If the layout has neither frame, a touch that misses the buttons closes the
    // popup.
    if (buttons.press(point))
        return;
    const bool onFrame = (popFrame && PopupButtons::contains(popFrame, point)) ||
                         (starFrame && PopupButtons::contains(starFrame, point));
    if (!onFrame) {
        AudioMgr::playBubbleDockSound();
        closeFrame();
    }
}

void ChapterTargetLayer::onTouchEnded(engine::Touch* touch) {
    buttons.release(touch->getLocation());
}
