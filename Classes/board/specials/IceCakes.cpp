// Ice cakes: a docking next to one cracks it, the next shatters it with 50 points and freezes
// its colour neighbours into new ice cakes; a cleared group next to one thaws it into a bubble
// of the shot's colour.
#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "board/specials/GrowIn.h"
#include "board/specials/SpecialRules.h"
#include "engine/actions/Actions.h"
#include "utility/AudioMgr.h"

namespace {

// A picture of the board's that waits, then grows and fades as its steps say.
void burst(engine::Node* board, const char* frame, engine::Vec2 at, engine::FiniteTimeAction* steps) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    // Without a sprite only the picture is lost; the caller's cell changes and sounds go on.
    if (!sprite)
        return;
    sprite->setPosition(at);
    sprite->setScale(SpecialRules::kIceBurstStartScale);
    board->addChild(sprite, SpecialRules::kIceBurstZOrder);
    // The removal is added here, so callers pass only the visible steps and no finished picture
    // stays on the board.
    sprite->runAction(engine::Sequence::create(steps, engine::RemoveSelf::create()));
}

}  // namespace

// Only the code and the frame change: the sprite stays in its cell, and the new code is what tells
// a cracked cake from a whole one. The result is 0, where shattering returns the seconds it takes.
float BubbleClear::crackIceCake(int row, int col) {
    cellCode[row][col] = CellCode::kCrackedIceCake;
    if (engine::Sprite* ice = cellSprite[row][col])
        ice->setSpriteFrame(CellCode::frameName(SpecialRules::kCrackedIceFrame));
    AudioMgr::playIcebreakSound();
    return 0;
}

// The cell is emptied at once, while the old sprite stays in view for `seconds`. The same time is
// passed to the mist, to the freezing neighbours and to the frozen sound, which keeps them in
// step.
float BubbleClear::icecakeBubbleTransform(int row, int col) {
    const float seconds = SpecialRules::kShatterSeconds;
    addMistEffect(row, col, seconds);
    createShowScore(cellPosition[row][col], SpecialRules::kShatterPoints);
    if (engine::Sprite* ice = cellSprite[row][col])
        ice->runAction(
            engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
    vacateCell(row, col);
    for (CellIndex next : BoardGeometry::neighbours(row, col))
        changeBubbleToIcecake(next.row, next.col, seconds);
    // The carrier only serves as a timer here: its callback ignores the node and the tag.
    addCarrierNode(cellPosition[row][col], cellIndex(row, col), seconds,
                   [this](engine::Node*) { playFrozenSound(0); });
    return seconds;
}

// Only colour bubbles freeze, so empty cells and neighbouring ice cakes stay as they are. The grid
// test must come before the cell is read, as neighbours may lie off the board.
void BubbleClear::changeBubbleToIcecake(int row, int col, float delay) {
    if (!isInGrid(row, col) || !isColorfulBubble(row, col))
        return;
    // One moment serves both sprites: the old bubble goes when the new ice starts to grow, so the
    // cell never looks empty between them.
    const float shows = delay + SpecialRules::kFreezeExtraSeconds;
    if (engine::Sprite* old = cellSprite[row][col]) {
        old->setLocalZOrder(SpecialRules::kFrozenOldZOrder);
        old->runAction(
            engine::Sequence::create(engine::DelayTime::create(shows), engine::RemoveSelf::create()));
    }
    vacateCell(row, col);
    // The new cake is uncracked and counts as ice from now on, although the player still sees the
    // colour bubble until `shows` has passed.
    initBubbles(row, col, CellCode::kIceCake);
    if (engine::Sprite* ice = cellSprite[row][col])
        growIn(ice, SpecialRules::kIceBurstStartScale,
               engine::Sequence::create(engine::DelayTime::create(shows),
                                        engine::ScaleTo::create(SpecialRules::kFreezeGrowSeconds, 1)));
}

// Thawing needs a shot with a colour to hand on; after any other shot the ice stays. As with
// freezing, the cell holds its new code at once and only the pictures wait.
void BubbleClear::iceCakeToBubble(int row, int col, float delay) {
    if (!isInGrid(row, col) || !traitsAt(row, col).thawsBesideGroup || !CellCode::isColour(lastShotCode))
        return;
    addMistEffect(row, col, delay);
    if (engine::Sprite* ice = cellSprite[row][col]) {
        ice->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                engine::FadeOut::create(SpecialRules::kThawFadeSeconds),
                                                engine::RemoveSelf::create()));
    }
    vacateCell(row, col);
    initBubbles(row, col, lastShotCode);
    if (engine::Sprite* bubble = cellSprite[row][col]) {
        // The new bubble shares the spot with the ice during the wait, so it starts fully
        // transparent; its start scale alone would leave it visible.
        bubble->setOpacity(0);
        // The fade and the growth run together for the same time, ending opaque and at scale 1.
        growIn(bubble, SpecialRules::kIceBurstStartScale,
               engine::Sequence::create(
                   engine::DelayTime::create(delay + SpecialRules::kThawBubbleExtraSeconds),
                   engine::Spawn::create(engine::FadeIn::create(SpecialRules::kThawBubbleGrowSeconds),
                                         engine::ScaleTo::create(SpecialRules::kThawBubbleGrowSeconds, 1))));
    }
}

// The flash and the sound both start after `delay`, and the frost ring follows
// `kFrostRingWaitSeconds` later. Nothing here touches the cell, so callers may change it straight
// afterwards.
void BubbleClear::addMistEffect(int row, int col, float delay) {
    const engine::Vec2 at = cellPosition[row][col];
    burst(this, SpecialRules::kIceFlashFrame, at,
          engine::Sequence::create(
              engine::DelayTime::create(delay),
              engine::ScaleTo::create(SpecialRules::kIceFlashSeconds, SpecialRules::kIceFlashScale),
              engine::FadeOut::create(SpecialRules::kIceFlashSeconds)));
    burst(this, SpecialRules::kFrostRingFrame, at,
          engine::Sequence::create(
              engine::DelayTime::create(delay + SpecialRules::kFrostRingWaitSeconds),
              engine::ScaleTo::create(SpecialRules::kFrostRingSeconds, SpecialRules::kFrostRingScale),
              engine::Spawn::create(engine::ScaleTo::create(SpecialRules::kFrostRingFadeSeconds,
                                                            SpecialRules::kFrostRingEndScale),
                                    engine::FadeOut::create(SpecialRules::kFrostRingFadeSeconds))));
    addCarrierNode(at, cellIndex(row, col), delay, [this](engine::Node*) { playMistSound(0); });
}

// The argument is ignored: the carrier has already done the waiting when this is called.
void BubbleClear::playMistSound(float) {
    AudioMgr::playIcecakeSound();
}

void BubbleClear::playFrozenSound(float) {
    AudioMgr::playFrozenSound();
}
