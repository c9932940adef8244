// Ice cakes: a docking next to one cracks it, the next shatters it with 50 points and freezes
// its colour neighbours into new ice cakes; a cleared group next to one thaws it into a bubble
// of the shot's colour.
#include "board/CellCode.h"
#include "board/specials/GrowIn.h"
#include "board/specials/SpecialBoard.h"
#include "board/specials/SpecialEffects.h"
#include "board/specials/SpecialRules.h"
#include "engine/actions/Actions.h"
#include "utility/AudioMgr.h"

namespace {

// A picture of the board's that waits, then grows and fades as its steps say.
void burst(SpecialBoard& board, const char* frame, engine::Vec2 at, engine::FiniteTimeAction* steps) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite)
        return;
    sprite->setPosition(at);
    sprite->setScale(SpecialRules::kIceBurstStartScale);
    board.addChild(sprite, SpecialRules::kIceBurstZOrder);
    sprite->runAction(engine::Sequence::create(steps, engine::RemoveSelf::create()));
}

// The burst of ice over a cell after `delay`, with its sound.
void addMistEffect(SpecialBoard& board, int row, int col, float delay) {
    const engine::Vec2 at = board.positionOf(row, col);
    burst(board, SpecialRules::kIceFlashFrame, at,
          engine::Sequence::create(
              engine::DelayTime::create(delay),
              engine::ScaleTo::create(SpecialRules::kIceFlashSeconds, SpecialRules::kIceFlashScale),
              engine::FadeOut::create(SpecialRules::kIceFlashSeconds)));
    burst(board, SpecialRules::kFrostRingFrame, at,
          engine::Sequence::create(
              engine::DelayTime::create(delay + SpecialRules::kFrostRingWaitSeconds),
              engine::ScaleTo::create(SpecialRules::kFrostRingSeconds, SpecialRules::kFrostRingScale),
              engine::Spawn::create(engine::ScaleTo::create(SpecialRules::kFrostRingFadeSeconds,
                                                            SpecialRules::kFrostRingEndScale),
                                    engine::FadeOut::create(SpecialRules::kFrostRingFadeSeconds))));
    board.addCarrier(at, board.cellIndex(row, col), delay,
                     [](engine::Node*) { AudioMgr::playIcecakeSound(); });
}

float crackIceCake(SpecialBoard& board, int row, int col) {
    board.setCode(row, col, CellCode::kCrackedIceCake);
    if (engine::Sprite* ice = board.nodeAt(row, col))
        ice->setSpriteFrame(CellCode::frameName(CellCode::kCrackedIceCake));
    AudioMgr::playIcebreakSound();
    return 0;
}

// Freezes a colour bubble into an ice cake that shows `delay` + 0.35 s later.
void changeBubbleToIcecake(SpecialBoard& board, int row, int col, float delay) {
    if (!board.isInGrid(row, col) || !board.isColour(row, col))
        return;
    const float shows = delay + SpecialRules::kFreezeExtraSeconds;
    if (engine::Sprite* old = board.nodeAt(row, col)) {
        old->setLocalZOrder(SpecialRules::kFrozenOldZOrder);
        old->runAction(
            engine::Sequence::create(engine::DelayTime::create(shows), engine::RemoveSelf::create()));
    }
    board.vacate(row, col);
    board.placeBubble(row, col, CellCode::kIceCake);
    if (engine::Sprite* ice = board.nodeAt(row, col))
        growIn(ice, SpecialRules::kIceBurstStartScale,
               engine::Sequence::create(engine::DelayTime::create(shows),
                                        engine::ScaleTo::create(SpecialRules::kFreezeGrowSeconds, 1)));
}

// A cracked ice cake shatters, scores 50 and freezes its colour neighbours.
float icecakeBubbleTransform(SpecialBoard& board, int row, int col) {
    const float seconds = SpecialRules::kShatterSeconds;
    addMistEffect(board, row, col, seconds);
    board.showScore(board.positionOf(row, col), SpecialRules::kShatterPoints);
    if (engine::Sprite* ice = board.nodeAt(row, col))
        ice->runAction(
            engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
    board.vacate(row, col);
    for (CellIndex next : BoardGeometry::neighbours(row, col))
        changeBubbleToIcecake(board, next.row, next.col, seconds);
    board.addCarrier(board.positionOf(row, col), board.cellIndex(row, col), seconds,
                     [](engine::Node*) { AudioMgr::playFrozenSound(); });
    return seconds;
}

// An ice cake next to a cleared group thaws into a bubble of the shot's colour.
void iceCakeToBubble(SpecialBoard& board, int row, int col, float delay) {
    const char shot = board.lastShotCode();
    if (!board.isInGrid(row, col) || !board.traitsAt(row, col).thawsBesideGroup || !CellCode::isColour(shot))
        return;
    addMistEffect(board, row, col, delay);
    if (engine::Sprite* ice = board.nodeAt(row, col)) {
        ice->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                engine::FadeOut::create(SpecialRules::kThawFadeSeconds),
                                                engine::RemoveSelf::create()));
    }
    board.vacate(row, col);
    board.placeBubble(row, col, shot);
    if (engine::Sprite* bubble = board.nodeAt(row, col)) {
        bubble->setOpacity(0);
        growIn(bubble, SpecialRules::kIceBurstStartScale,
               engine::Sequence::create(
                   engine::DelayTime::create(delay + SpecialRules::kThawBubbleExtraSeconds),
                   engine::Spawn::create(engine::FadeIn::create(SpecialRules::kThawBubbleGrowSeconds),
                                         engine::ScaleTo::create(SpecialRules::kThawBubbleGrowSeconds, 1))));
    }
}

}  // namespace

namespace specials {

const SpecialEffects iceCake{.touched = crackIceCake, .thawed = iceCakeToBubble};
const SpecialEffects crackedIceCake{.touched = icecakeBubbleTransform, .thawed = iceCakeToBubble};

}  // namespace specials
