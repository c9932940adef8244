// The end of a shot: the search for what still hangs from the top, the fall of the rest
// through the physics world, the level checks, and fallen bubbles following their bodies.
#include <box2d/box2d.h>

#include <algorithm>

#include "board/BoardRules.h"
#include "board/BoardSearch.h"
#include "board/BubbleClear.h"
#include "board/PhysicsWorld.h"
#include "board/specials/SpecialEffects.h"
#include "board/specials/SpecialRules.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "targets/TaskManager.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"

namespace {

constexpr const char* kAfterShotKey = "afterBubbleDockOverOrClear";
constexpr const char* kScrollKey = "relocatePosition";

}  // namespace

void BubbleClear::checkBubbleConnection(float) {
    // A light bubble's row still to clear would leave what hangs from it in the air.
    if (pendingLineClears > 0) {
        scheduleOnce([this](float dt) { checkBubbleConnection(dt); }, SpecialRules::kLineClearRecheckSeconds,
                     BoardRules::kConnectionCheckKey);
        return;
    }
    resetClearStatus();
    refreshRowOffset();
    markDisconnectedBubble();
    int order = 0;
    for (CellIndex cell : BoardSearch::cutOff(getGrid(), clearMark)) {
        // A large monster leaves from its first cell found; its other cells are empty by now.
        if (!CellCode::isVacant(cellCode[cell.row][cell.col]))
            filterFallBubble(cell.row, cell.col, order++);
    }
    *getFallNum() += order;
    specialWinOrLose();
    if (dockBusy && checkNeedAdjust()) {
        scheduleOnce([this](float dt) { afterBubbleDockOverOrClear(dt); }, BoardRules::kAfterCheckPause,
                     kAfterShotKey);
    } else {
        scheduleOnce([this](float dt) { relocatePosition(dt); }, BoardRules::kAfterCheckPause, kScrollKey);
    }
}

void BubbleClear::markDisconnectedBubble() {
    for (CellIndex anchor : connectionAnchors(getGrid()))
        checkConnectionOneByOne(anchor.row, anchor.col);
}

// Every bubble of the top visible row hangs from the ceiling; rows above the screen are
// never visited, so they never fall.
std::vector<CellIndex> BubbleClear::connectionAnchors(const BoardGrid& grid) const {
    return BoardSearch::topRowAnchors(grid);
}

// Adds to clearMark without resetting it, so the marks of all anchors build up into one set.
void BubbleClear::checkConnectionOneByOne(int row, int col) {
    BoardSearch::markConnected(getGrid(), {row, col}, clearMark);
}

void BubbleClear::filterFallBubble(int row, int col, int order) {
    const float delay = static_cast<float>(order) * BoardRules::kFallSpacingSeconds;
    const CellTraits& traits = traitsAt(row, col);
    switch (traits.cutOff) {
        case CutOffFate::Stays:
            return;
        case CutOffFate::BreaksInTurn:
            // Hollow bubbles break and release what they hold; they stay in the grid until then.
            addCarrierNode(cellPosition[row][col], cellIndex(row, col), delay,
                           [this](engine::Node* carrier) { delayToBreakBubble(carrier); });
            return;
        case CutOffFate::BreaksAtOnce:
            breakBubble(row, col);
            return;
        case CutOffFate::FallsWhole:
            cutLoose(row, col, delay);
            return;
        case CutOffFate::Falls:
            // Everything else drops as a bubble, a spider or spin centre cut loose included.
            dropBubble(row, col, delay);
            return;
    }
}

// The cell is vacated at once, while the sprite waits out its delay outside the grid. Its tag
// keeps the cell index, which createBodyForFallBubble needs later to know where the bubble came
// from.
void BubbleClear::dropBubble(int row, int col, float delay) {
    if (engine::Sprite* sprite = cellSprite[row][col]) {
        sprite->setTag(cellIndex(row, col));
        sprite->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::CallFunc::create([this, sprite] { createBodyForFallBubble(sprite); })));
    }
    vacateCell(row, col);
}

void BubbleClear::createBodyForFallBubble(engine::Sprite* sprite) {
    if (!sprite)
        return;
    if (!physicsWorld) {
        engine::log("BubbleClear: no physics world to drop a bubble into; it is removed");
        sprite->removeFromParent();
        return;
    }
    const int row = sprite->getTag() / columnCount;
    const int col = sprite->getTag() % columnCount;
    sprite->stopActionByTag(BoardRules::kGrowInActionTag);
    sprite->setScale(1);

    // The world lies in the game scene's space, as its walls, pegs and buckets do (and as
    // update reads the bodies back): a scene the window's change moved is not the screen's.
    const engine::Vec2 world = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
    const engine::Vec2 inScene = getParent() ? getParent()->convertToNodeSpace(world) : world;
    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    bodyDef.allowSleep = false;
    bodyDef.position.Set(inScene.x / physics_world::kPhysicsScale, inScene.y / physics_world::kPhysicsScale);
    bodyDef.userData.pointer = reinterpret_cast<std::uintptr_t>(sprite);
    b2Body* body = physicsWorld->CreateBody(&bodyDef);

    b2CircleShape circle;
    circle.m_radius = bubbleRadius * getScale() / physics_world::kPhysicsScale;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = BoardRules::kFallDensity;
    fixture.friction = BoardRules::kFallFriction;
    fixture.restitution = BoardRules::kFallRestitution;
    fixture.filter.categoryBits = physics_world::kBubbleCategory;
    fixture.filter.maskBits = physics_world::kBubbleMask;
    body->CreateFixture(&fixture);

    sprite->runAction(
        engine::ScaleTo::create(BoardRules::kFallingShrinkSeconds, BoardRules::kFallingShrinkScale));
    sprite->setTag(BoardRules::kFallingPoints);

    const int sideways = engine::Random::nextInt(BoardRules::kImpulseSidewaysCases);
    const int upwards = 1 + engine::Random::nextInt(BoardRules::kImpulseUpwardsCases);
    const b2Vec2 impulse(
        (BoardRules::kImpulseSidewaysCentre - static_cast<float>(sideways)) * BoardRules::kImpulseStep,
        BoardRules::kImpulseStep * static_cast<float>(upwards));
    body->ApplyLinearImpulseToCenter(impulse, true);

    if (refillsTopRowWithFish() && row == 0 && isInGrid(row, col)) {
        addCarrierNode(cellPosition[row][col], cellIndex(row, col), BoardRules::kFishRefillSeconds,
                       [this](engine::Node* carrier) { replaceByFish(carrier); });
    }
}

// Drops hanging bubbles as well as loose ones: the loop takes every occupied cell from rowOffset
// down and does not look at the marks. Rows above rowOffset stay. Occupancy is tested cell by
// cell, since dropping a monster empties cells further on.
void BubbleClear::fallAllBubble() {
    resetClearStatus();
    refreshRowOffset();
    markDisconnectedBubble();
    int order = 0;
    for (int row = rowOffset; row < rowCount; ++row) {
        for (int col = 0; col < columnCount; ++col) {
            if (!CellCode::isVacant(cellCode[row][col]))
                filterFallBubble(row, col, order++);
        }
    }
    *getFallNum() += order;
}

bool BubbleClear::checkNeedAdjust() {
    const std::vector<CellIndex> connected =
        BoardSearch::cellsMarked(getGrid(), clearMark, BoardRules::kMarkInGroup);
    return std::any_of(connected.begin(), connected.end(), [this](CellIndex cell) {
        return SpecialEffects::of(cellCode[cell.row][cell.col]).afterShot != nullptr;
    });
}

// Without the shooter's counter there is nothing to check; a target without counters
// never counts as met.
void BubbleClear::specialWinOrLose() {
    if (!remainderNumber)
        return;
    const int left = remainderNumber->getNumber();
    const FunnyNumber* current = gameTask ? gameTask->getCurShow() : nullptr;
    const FunnyNumber* target = gameTask ? gameTask->getTarShow() : nullptr;
    // Reaching the target exactly is enough. With 0 shots left, 30 of 30 brings the board down,
    // while 29 of 30 calls outofbubbles; with 3 left, 29 of 30 does nothing yet.
    const bool targetMet = current && target && current->getNumber() >= target->getNumber();
    if (left >= 0 && targetMet)
        fallAllBubble();
    if (left <= 0 && !targetMet)
        outofbubbles();
}

bool BubbleClear::hasRemainderBubbles() {
    return true;
}

void BubbleClear::update(float) {
    if (!physicsWorld)
        return;
    for (b2Body* body = physicsWorld->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody)
            continue;
        // Box2D keeps user data as an integer; ours is always the bubble's sprite, or none
        // once the bubble has landed.
        auto* sprite = reinterpret_cast<engine::Sprite*>(
            body->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
        if (!sprite)
            continue;
        const b2Vec2 metres = body->GetPosition();
        sprite->setPosition(
            sceneToBoard({metres.x * physics_world::kPhysicsScale, metres.y * physics_world::kPhysicsScale}));
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (fixture->GetType() == b2Shape::e_circle)
                fixture->GetShape()->m_radius =
                    bubbleRadius * getScale() / physics_world::kPhysicsScale * sprite->getScale();
        }
    }
}
