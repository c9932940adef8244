// After a colour shot has docked: the shake around it, the group it joined, the pops that
// spread outwards with their points, the fish that refill the top row, and the after-shot
// effects (the wood gears' turn) that close such a shot.
#include <algorithm>
#include <vector>

#include "board/BoardRules.h"
#include "board/BoardSearch.h"
#include "board/BubbleClear.h"
#include "board/specials/GrowIn.h"
#include "board/specials/SpecialEffects.h"
#include "engine/actions/Actions.h"
#include "targets/TaskManager.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"
#include "utility/ScorePopup.h"

// Takes a docked shot's group off the board. matchBubbles writes the group into clearMark, and
// clearBubbles reads those marks and gives each marked cell a delay that grows with its distance
// from the centre. The grid changes at once, but a popped bubble stays on screen until its delay
// ends and bubbleClearEffect shows its points and burst. clearMark links the steps, so
// matchBubbles must run before clearBubbles and afterBubbleDockOverOrClear.
bool BubbleClear::refillsTopRowWithFish() const {
    return gameTask && gameTask->getTaskType() == TaskType::GetFish;
}

void BubbleClear::replaceByFish(engine::Node* node) {
    const int row = node->getTag() / columnCount;
    const int col = node->getTag() % columnCount;
    if (!refillsTopRowWithFish() || getCellCode(row, col) != CellCode::kEmpty ||
        (row == dockRow && col == dockCol))
        return;
    initBubbles(row, col, CellCode::kFish);
    engine::Sprite* fish = cellSprite[row][col];
    if (!fish)
        return;
    // The board may have been emptied: the new fish's row is in use again, so shots meet it.
    rowCount = std::max(rowCount, row + 1);
    growIn(fish, BoardRules::kFishStartScale, engine::ScaleTo::create(BoardRules::kFishGrowSeconds, 1));
}

float BubbleClear::shakeBubbles(int row, int col, int shakeReach) {
    const engine::Vec2 centre = cellPosition[row][col];
    const float diameter = 2 * bubbleRadius;
    const float reach = diameter * static_cast<float>(shakeReach);
    // A large monster's node stands in several cells; it shakes once.
    std::vector<engine::Sprite*> shaken;
    for (CellIndex cell : BoardSearch::shakeReach(getGrid(), {row, col}, shakeReach)) {
        engine::Sprite* sprite = cellSprite[cell.row][cell.col];
        if (!sprite || std::find(shaken.begin(), shaken.end(), sprite) != shaken.end())
            continue;
        // The push is the picture's own: a large monster's node stands off its cells' centres.
        const engine::Vec2 away = sprite->getPosition() - centre;
        const float distance = away.length();
        // A picture right on the centre has no direction to be pushed in, and beyond the reach the
        // ring term below would turn negative.
        if (distance > reach || distance == 0)
            continue;
        shaken.push_back(sprite);
        // The push weakens with distance: with a shakeReach of 2, a picture one diameter away gets
        // one kShakePerRing plus the base, and one at the very edge gets the base alone.
        const float push =
            (static_cast<float>(shakeReach) - distance / diameter) * BoardRules::kShakePerRing +
            BoardRules::kShakeBase;
        const engine::Vec2 move = away.getNormalized() * (bubbleRadius * push);
        engine::Action* shake =
            engine::Sequence::create(engine::MoveBy::create(BoardRules::kShakeStepSeconds, move),
                                     engine::MoveBy::create(BoardRules::kShakeStepSeconds, -move));
        sprite->runAction(shake)->setTag(BoardRules::kShakeActionTag);
    }
    return 2 * BoardRules::kShakeStepSeconds;
}

// The group is searched with lastShotCode, not with the code in the cell. matchBubbleOneByOne adds
// to matchCount, so the count and the marks are cleared first. The marks stay when the threshold
// is missed, and afterBubbleDockOverOrClear still reads them.
bool BubbleClear::matchBubbles(int row, int col, int threshold) {
    refreshRowOffset();
    matchCount = 0;
    resetClearStatus();
    matchBubbleOneByOne(row, col, lastShotCode);
    return matchCount >= threshold;
}

void BubbleClear::matchBubbleOneByOne(int row, int col, char code) {
    matchCount += BoardSearch::markGroup(getGrid(), {row, col}, code, clearMark);
}

// Every cell of the grid, whatever the column count: a search never meets an old mark.
void BubbleClear::resetClearStatus() {
    for (auto& row : clearMark)
        row.fill(BoardRules::kMarkUnvisited);
}

float BubbleClear::clearBubbles(engine::Vec2 centre) {
    const float diameter = 2 * bubbleRadius;
    float longest = 0;
    auto delayAt = [&](int row, int col) {
        return cellPosition[row][col].distance(centre) / diameter * BoardRules::kClearSecondsPerDiameter;
    };
    const BoardGrid grid = getGrid();
    for (CellIndex cell : BoardSearch::cellsMarked(grid, clearMark, BoardRules::kMarkInGroup)) {
        const float radii = cellPosition[cell.row][cell.col].distance(centre) / bubbleRadius;
        const int score =
            BoardRules::kPointsPerRadius * static_cast<int>(radii * (1 + BoardRules::kWholeRadiusSlack));
        const float delay = delayAt(cell.row, cell.col);
        createClearAction(cell.row, cell.col, delay, score);
        longest = std::max(longest, delay);
    }
    for (CellIndex cell : BoardSearch::cellsMarked(grid, clearMark, BoardRules::kMarkIceCake)) {
        const float delay = delayAt(cell.row, cell.col);
        thawBubble(cell.row, cell.col, delay);
        longest = std::max(longest, delay);
    }
    return longest;
}

void BubbleClear::createClearAction(int row, int col, float delay, int score) {
    if (row < 0 || row >= rowCount || !isInGrid(row, col) || CellCode::isVacant(cellCode[row][col]))
        return;
    const char code = cellCode[row][col];
    popSpecial(row, col, delay);
    if (CellTraits::of(code).poppedByClear) {
        // The grid is empty here from now on; the bubble shows until its pop.
        if (engine::Sprite* sprite = cellSprite[row][col]) {
            sprite->setTag(score);
            sprite->runAction(engine::Sequence::create(
                engine::DelayTime::create(delay),
                engine::CallFuncN::create([this](engine::Node* node) { bubbleClearEffect(node); })));
        }
        vacateCell(row, col);
    }
    if (refillsTopRowWithFish() && row == 0) {
        addCarrierNode(cellPosition[row][col], cellIndex(row, col), delay,
                       [this](engine::Node* carrier) { replaceByFish(carrier); });
    }
}

void BubbleClear::bubbleClearEffect(engine::Node* node) {
    // Position and tag are read before the node leaves its parent, as it may not outlive the
    // removal.
    createShowScore(node->getPosition(), node->getTag());
    playBoardAnimation(BoardRules::kBurstAnimation, node->getPosition(), 0, BoardRules::kBurstSeconds);
    node->removeFromParent();
    AudioMgr::playBubbleClearSound();
}

// One popup takes the points of every pop while it shows, so a group's pops add up to one
// rising total near where the shot landed; a pop worth nothing (the docked bubble) shows none.
void BubbleClear::createShowScore(engine::Vec2 point, int score) {
    engine::Node* parent = getParent();
    if (score > 0 && scorePopup && scorePopup->getParent()) {
        scorePopup->add(score);
    } else if (score > 0 && parent) {
        const ScorePopup::Look look{[](int) { return NumberType::Yellow; }, false, 0.0f,
                                    BoardRules::kScorePopupWaitSeconds, BoardRules::kScorePopupFadeSeconds};
        if (ScorePopup* popup = ScorePopup::create(score, look)) {
            popup->setPosition(getVecInParent(point));
            popup->setScale(BoardRules::kScorePopupScale);
            parent->addChild(popup, getLocalZOrder() + 1);  // over the bubbles
            scorePopup = popup;
        }
    }
    if (scoreNumber)
        scoreNumber->setNumberDuration(scoreNumber->getNumber() + score, BoardRules::kScoreCountFrames);
}

void BubbleClear::afterBubbleDockOverOrClear(float) {
    dockBusy = false;
    for (CellIndex cell : BoardSearch::cellsMarked(getGrid(), clearMark, BoardRules::kMarkInGroup)) {
        if (SpecialEffects::of(cellCode[cell.row][cell.col]).afterShot)
            afterShot(cell.row, cell.col);
    }
    scheduleOnce([this](float dt) { checkBubbleConnection(dt); }, BoardRules::kAfterShotRecheckSeconds,
                 BoardRules::kConnectionCheckKey);
    roundOver = true;
}
