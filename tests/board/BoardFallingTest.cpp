// The end of a shot: what no longer hangs from the top falls as bodies of the physics world
// (or breaks, or drops as a creature), the level checks, the wood-gear turn, and fallen
// sprites following their bodies.
#include <algorithm>
#include <set>

#include "BoardFixture.h"
#include "board/BoardRules.h"
#include "engine/core/Ref.h"
#include "targets/TaskManager.h"
#include "utility/FunnyNumber.h"

namespace game::testing {
namespace {

constexpr float kR = 36.5f;
const std::string kFull = "33333333333";
const std::string kEmpty = "00000000000";

class BoardFallingTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        loadAnimation("bubble_clear");
    }

    /// Steps frames of `dt` until `board` has called `what`, at most `limit` seconds.
    void stepUntilCalled(const PlayBoard* board, const std::string& what, float limit, float dt = kFrame) {
        for (int frame = 0; frame < static_cast<int>(limit / dt) && board->callsOf(what).empty(); ++frame)
            director->step(dt);
    }

    /// The sprite a body carries.
    static engine::Sprite* spriteOf(b2Body* body) {
        return reinterpret_cast<engine::Sprite*>(body->GetUserData().pointer);
    }

    /// The target panel of chapter 1 with a target of `kind` (as the target file numbers
    /// them) that counts to `target`, its counter standing at `current`.
    TaskManager* targetAt(int current, int target, int kind = 1) {
        writeAsset("targetinfo.xml", "<targets><target chapter=\"1\" kind=\"" + std::to_string(kind) +
                                         "\" count=\"" + std::to_string(target) +
                                         "\" star=\"100\" animal=\"4\"/></targets>");
        TaskManager* task = TaskManager::create(1);
        scene->addChild(task);
        task->getCurShow()->setNumber(current);
        return task;
    }

    /// A bubbles-left display showing `left`.
    FunnyNumber* bubblesLeft(int left) {
        FunnyNumber* number = FunnyNumber::create(NumberType::White, false, 0, 0);
        number->setNumber(left);
        scene->addChild(number);
        return number;
    }
};

TEST_F(BoardFallingTest, CutClusterFallsInRowMajorOrderTenMillisecondsApartAsBodies) {
    // The pair (1, 4), (1, 5) and the shot at (1, 6) are the only hold of the cluster below.
    PlayBoard* board = playBoard({kFull, "00004400000", "00000660000", "00000600000"});
    attachWorld(board);
    const std::vector<CellIndex> cluster = {{2, 5}, {2, 6}, {3, 5}};
    std::vector<engine::RefPtr<engine::Sprite>> sprites;
    std::vector<engine::Vec2> startsInWorld;
    for (CellIndex cell : cluster) {
        sprites.emplace_back(board->getCellSprite(cell.row, cell.col));
        startsInWorld.push_back(inWorld(board, cell.row, cell.col));
    }
    board->dockBubble(inWorld(board, 1, 6) - engine::Vec2{0, 0.5f}, colourOf(board, '4'), 1.0f);

    stepUntilCalled(board, "checkBubbleConnection", 1);
    ASSERT_EQ(board->callsOf("checkBubbleConnection").size(), 1u);
    for (CellIndex cell : cluster) {
        EXPECT_EQ(board->getCellCode(cell.row, cell.col), '0');
        EXPECT_EQ(board->getCellSprite(cell.row, cell.col), nullptr);
    }
    EXPECT_EQ(*board->getFallNum(), 3);
    EXPECT_TRUE(fallingBodies().empty());

    // In steps of 2 ms: one body every 10 ms, in row-major order.
    std::vector<double> createdAt;
    for (int step = 0; step < 40 && createdAt.size() < cluster.size(); ++step) {
        director->step(0.002f);
        while (fallingBodies().size() > createdAt.size())
            createdAt.push_back(director->getTotalTime());
    }
    ASSERT_EQ(createdAt.size(), cluster.size());
    for (std::size_t i = 1; i < createdAt.size(); ++i)
        EXPECT_NEAR(createdAt[i] - createdAt[0], 0.01 * static_cast<double>(i), 0.0021) << i;

    const float boardScale = board->getScale();
    const std::vector<b2Body*> bodies = fallingBodies();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        b2Body* body = bodies[i];
        EXPECT_EQ(spriteOf(body), sprites[i].get());
        EXPECT_EQ(sprites[i]->getTag(), 100);  // its points from now on
        EXPECT_EQ(body->GetType(), b2_dynamicBody);
        EXPECT_FALSE(body->IsSleepingAllowed());
        EXPECT_NEAR(body->GetPosition().x, startsInWorld[i].x / 160, 1e-4f);
        EXPECT_NEAR(body->GetPosition().y, startsInWorld[i].y / 160, 1e-4f);
        const b2Fixture* fixture = body->GetFixtureList();
        ASSERT_NE(fixture, nullptr);
        EXPECT_EQ(fixture->GetNext(), nullptr);
        ASSERT_EQ(fixture->GetType(), b2Shape::e_circle);
        // The board's radius; the bodies made first have already begun to shrink with their sprites.
        EXPECT_NEAR(fixture->GetShape()->m_radius, kR * boardScale / 160 * sprites[i]->getScale(), 1e-5f);
        EXPECT_GT(sprites[i]->getScale(), 0.99f);
        EXPECT_FLOAT_EQ(fixture->GetDensity(), 5);
        EXPECT_FLOAT_EQ(fixture->GetFriction(), 0);
        EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.1f);
        EXPECT_EQ(fixture->GetFilterData().categoryBits, 0x0002);
        EXPECT_EQ(fixture->GetFilterData().maskBits, 0x03FC);
        // The start impulse, read back from the velocity it gave (the world has not stepped).
        const b2Vec2 impulse = body->GetMass() * body->GetLinearVelocity();
        const std::set<float> sideways = {0.125f, 0.075f, 0.025f, -0.025f, -0.075f};
        EXPECT_TRUE(std::any_of(sideways.begin(), sideways.end(), [&](float x) {
            return std::abs(impulse.x - x) < 1e-5f;
        })) << impulse.x;
        EXPECT_TRUE(std::abs(impulse.y - 0.05f) < 1e-5f || std::abs(impulse.y - 0.1f) < 1e-5f) << impulse.y;
    }
}

TEST_F(BoardFallingTest, FallenSpritesFollowTheirBodiesAndTheBodiesShrinkWithThem) {
    PlayBoard* board = playBoard({kFull, kEmpty, "00000300000"});
    b2World* physics = attachWorld(board);
    engine::RefPtr<engine::Sprite> sprite = board->getCellSprite(2, 5);
    board->checkBubbleConnection(0);
    director->step(kFrame);
    ASSERT_EQ(fallingBodies().size(), 1u);
    b2Body* body = fallingBodies()[0];

    for (int frame = 0; frame < 60; ++frame) {
        physics->Step(kFrame, 8, 3);
        director->step(kFrame);
    }
    const engine::Vec2 bodyInScene{body->GetPosition().x * 160, body->GetPosition().y * 160};
    EXPECT_LT(bodyInScene.y, inWorld(board, 2, 5).y - 10);  // it has fallen
    EXPECT_NEAR(board->convertToWorldSpace(sprite->getPosition()).distance(bodyInScene), 0, 0.05f);
    // After one of its two seconds the sprite has shrunk to 0.8 and the body with it.
    EXPECT_NEAR(sprite->getScale(), 0.8f, 0.01f);
    EXPECT_NEAR(body->GetFixtureList()->GetShape()->m_radius,
                kR * board->getScale() / 160 * sprite->getScale(), 1e-5f);
}

TEST_F(BoardFallingTest, RowsAboveTheScreenNeverFallAndHoldWhatHangsFromThem) {
    // Twenty rows with the top seven above the screen: a chunk in rows 3 … 6 hangs from
    // nothing, (7, 1) and (8, 1) hang from it, (8, 8) hangs from nothing on screen.
    std::vector<std::string> rows(20, kEmpty);
    for (int row = 3; row <= 6; ++row)
        rows[static_cast<std::size_t>(row)] = "33300000000";
    rows[7] = "03000000000";
    rows[8] = "03000000300";
    PlayBoard* board = playBoard(rows);
    attachWorld(board);
    board->checkBubbleConnection(0);
    ASSERT_EQ(board->getRowOffset(), 7);

    for (int row = 3; row <= 6; ++row) {
        for (int col = 0; col < 3; ++col)
            EXPECT_NE(board->getCellCode(row, col), '0') << row << "," << col;
    }
    EXPECT_NE(board->getCellCode(7, 1), '0');
    EXPECT_NE(board->getCellCode(8, 1), '0');
    EXPECT_EQ(board->getCellCode(8, 8), '0');
    EXPECT_EQ(*board->getFallNum(), 1);
}

TEST_F(BoardFallingTest, NarrowBoardShowingManyRowsStillDropsWhatIsCutDeepDown) {
    // Five columns and fourteen rows, all on screen: more rows than twice the width.
    PlayBoard* board = playBoard(std::vector<std::string>(14, "33333"), 5);
    board->setScale(0.3f);
    board->setPositionY(board->getPositionY() + 1200 - inWorld(board, 0, 0).y);
    attachWorld(board);
    board->checkBubbleConnection(0);  // everything hangs on
    ASSERT_EQ(board->getRowOffset(), 0);
    EXPECT_EQ(*board->getFallNum(), 0);
    for (int col = 0; col < 5; ++col)
        board->emptyCell(11, col);
    board->checkBubbleConnection(0);
    EXPECT_EQ(*board->getFallNum(), 10);
    for (int row : {12, 13}) {
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(board->getCellCode(row, col), '0') << row << "," << col;
    }
}

TEST_F(BoardFallingTest, HollowBubblesBreakInsteadOfFallingAndEveryCellHandledCounts) {
    // Row 1 is empty, so all of row 2 is cut off: clock, fish, peas, rabbit, plain bubble.
    PlayBoard* board = playBoard({kFull, kEmpty, "0r0s0k0w0a0"});
    attachWorld(board);
    board->checkBubbleConnection(0);

    EXPECT_EQ(*board->getFallNum(), 5);
    // The rabbit breaks at once; the hollow bubbles stay in the grid until they break.
    EXPECT_EQ(board->cellsOf("breakBubble"), (std::vector<CellIndex>{{2, 7}}));
    for (int col : {1, 3, 5})
        EXPECT_NE(board->getCellCode(2, col), '0');
    EXPECT_EQ(board->getCellCode(2, 9), '0');

    stepSeconds(0.1f);
    EXPECT_EQ(board->cellsOf("breakBubble"), (std::vector<CellIndex>{{2, 7}, {2, 1}, {2, 3}, {2, 5}}));
    const std::vector<BoardCall> breaks = board->callsOf("breakBubble");
    EXPECT_LT(breaks[1].at, breaks[3].at);  // 0 and 20 ms after the check
    ASSERT_EQ(fallingBodies().size(), 1u);  // only the plain bubble falls
    for (int index : {2 * 11 + 1, 2 * 11 + 3, 2 * 11 + 5, 2 * 11 + 7})
        EXPECT_EQ(board->getChildByTag(index), nullptr) << index;  // no carrier is left behind
}

TEST_F(BoardFallingTest, WhatACutOffCellDoesDependsOnItsKind) {
    struct Case {
        const char* name;
        std::string row2;
        bool falls;  // as a body of the world
        int monsterKind;
    };
    const Case cases[] = {
        {"a colour bubble", "00000300000", true, 0},
        {"an empty bubble", "00000200000", true, 0},
        {"a wood gear", "00000l00000", true, 0},
        {"an ice cake", "00000p00000", true, 0},
        {"a rocket", "00000g00000", true, 0},
        {"a spider on a board that does not hang from it", "00000u00000", true, 0},
        {"a spin centre on a board that does not turn around it", "00000v00000", true, 0},
        {"a triangle monster", "00000x00000", false, 3},
        {"a rhombus monster", "00000y00000", false, 4},
        {"a hexagon monster", "00000z00000", false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayBoard* board = playBoard({kFull, kEmpty, c.row2, kEmpty, kEmpty});
        attachWorld(board);
        engine::RefPtr<engine::Sprite> node = board->getCellSprite(2, 5);
        ASSERT_TRUE(node);
        board->checkBubbleConnection(0);
        EXPECT_EQ(*board->getFallNum(), 1);  // a large monster counts once, whatever its cells
        for (int row = 2; row < 5; ++row) {
            for (int col = 0; col < 11; ++col) {
                EXPECT_EQ(board->getCellCode(row, col), '0') << row << "," << col;
                EXPECT_EQ(board->getCellSprite(row, col), nullptr) << row << "," << col;
            }
        }
        stepFrames(2);
        EXPECT_EQ(fallingBodies().size(), c.falls ? 1u : 0u);
        const std::vector<BoardCall> dropped = board->callsOf("cutLoose");
        if (c.monsterKind) {
            ASSERT_EQ(dropped.size(), 1u);
            EXPECT_EQ(dropped[0].code, c.row2[5]);
            EXPECT_EQ(node->getTag(), c.monsterKind);
            stepSeconds(1.4f);
            EXPECT_EQ(node->getParent(), board);
            stepSeconds(0.2f);
            EXPECT_EQ(node->getParent(), nullptr);  // gone 1.5 s after it started to fall
        } else {
            EXPECT_TRUE(dropped.empty());
        }
        board->removeFromParent();
        world.reset();
    }
}

TEST_F(BoardFallingTest, TargetAndShooterDecideWhatFollowsEachCheck) {
    struct Case {
        const char* name;
        int left;
        int current, target;  // −1: no target tracker
        bool allFall;
        bool outOfBubbles;
    };
    const Case cases[] = {
        {"target met with bubbles left", 5, 1, 1, true, false},
        {"target met with the last bubble", 0, 1, 1, true, false},
        {"shooter empty, target not met", 0, 0, 1, false, true},
        {"bubbles left, target not met", 3, 0, 1, false, false},
        {"shooter empty without a target tracker", 0, -1, -1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayBoard* board = playBoard({kFull, "33333000000"});
        attachWorld(board);
        int outOfBubblesCalls = 0;
        board->registerCallBackFunctions(bubblesLeft(c.left), scene, {}, {}, [&] { ++outOfBubblesCalls; });
        if (c.current >= 0)
            board->setGameTask(targetAt(c.current, c.target));
        board->checkBubbleConnection(0);

        EXPECT_EQ(board->callsOf("fallAllBubble").size(), c.allFall ? 1u : 0u);
        EXPECT_EQ(outOfBubblesCalls, c.outOfBubbles ? 1 : 0);
        if (c.allFall) {
            // Every bubble of the visible board comes down, and each counts.
            EXPECT_EQ(*board->getFallNum(), 16);
            for (int col = 0; col < 11; ++col)
                EXPECT_EQ(board->getCellCode(0, col), '0');
        } else {
            EXPECT_EQ(*board->getFallNum(), 0);
        }
        board->removeFromParent();
        world.reset();
    }
}

TEST_F(BoardFallingTest, InAGetFishLevelEveryTopRowCellThatEmptiesAsksForAFish) {
    constexpr int kGetFish = 6;
    for (const bool fishLevel : {true, false}) {
        SCOPED_TRACE(fishLevel ? "a get-fish level" : "another level");
        PlayBoard* board = playBoard({"03300000000", "03000000000"});
        attachWorld(board);
        board->setGameTask(targetAt(0, 5, fishLevel ? kGetFish : 1));

        // A pop in the top row asks once its own delay has passed; one below asks for none.
        board->createClearAction(0, 1, 0.2f, 20);
        board->createClearAction(1, 1, 0.2f, 20);
        stepSeconds(0.15f);
        EXPECT_TRUE(board->callsOf("replaceByFish").empty());
        stepSeconds(0.1f);
        // A top-row bubble that falls asks 0.1 s after its body is made.
        board->fallAllBubble();
        stepSeconds(0.05f);
        EXPECT_EQ(board->callsOf("replaceByFish").size(), fishLevel ? 1u : 0u);
        stepSeconds(0.1f);
        std::vector<int> asked;  // the carriers' tags: the cells' indices
        for (const BoardCall& call : board->callsOf("replaceByFish"))
            asked.push_back(call.row);
        EXPECT_EQ(asked, (fishLevel ? std::vector<int>{1, 2} : std::vector<int>{}));
        board->removeFromParent();
        world.reset();
    }
}

TEST_F(BoardFallingTest, ConnectedWoodGearsTurnOnceAfterAShotAndTheConnectionIsCheckedAgain) {
    // A gear hangs at (1, 2); another at (3, 8) is cut off and falls instead of turning.
    PlayBoard* board = playBoard({kFull, "33l33000000", kEmpty, "00000000l00"});
    attachWorld(board);
    const double start = director->getTotalTime();
    board->dockBubble(inWorld(board, 1, 8) - engine::Vec2{0, 0.5f}, colourOf(board, '4'), 1.0f);
    stepUntilCalled(board, "relocatePosition", 2);

    const std::vector<BoardCall> checks = board->callsOf("checkBubbleConnection");
    const std::vector<BoardCall> turns = board->callsOf("afterBubbleDockOverOrClear");
    ASSERT_EQ(checks.size(), 2u);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(board->cellsOf("afterShot"), (std::vector<CellIndex>{{1, 2}}));
    EXPECT_EQ(board->callsOf("afterShot")[0].code, CellCode::kWoodGear);
    EXPECT_NEAR(turns[0].at - checks[0].at, 0.15, kFrame);
    EXPECT_NEAR(checks[1].at - turns[0].at, 0.5, kFrame);
    EXPECT_NEAR(board->callsOf("relocatePosition")[0].at - checks[1].at, 0.15, kFrame);
    EXPECT_LT(checks[0].at - start, 0.32);
    EXPECT_EQ(board->getCellCode(3, 8), '0');
    EXPECT_FALSE(board->isDockBusy());
    EXPECT_TRUE(board->getRoundOver());
}

TEST_F(BoardFallingTest, ShotThatCameBackBelowTheShooterDropsAsALooseBubble) {
    PlayBoard* board = playBoard({kFull});
    attachWorld(board);
    struct Case {
        char code;
        const char* frame;
    };
    const Case cases[] = {{'t', "hammer.png"}, {'(', "btn_cat_skill1.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const engine::Vec2 point{300, 150};
        engine::Sprite* loose = board->initBubbles(c.code, point);
        ASSERT_NE(loose, nullptr);
        EXPECT_EQ(loose->getSpriteFrame(),
                  engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame));
        EXPECT_EQ(loose->getParent(), board);
        EXPECT_EQ(loose->getTag(), 100);
        b2Body* body = fallingBodies().back();
        EXPECT_EQ(spriteOf(body), loose);
        EXPECT_NEAR(body->GetPosition().x, point.x / 160, 1e-4f);
        EXPECT_NEAR(body->GetPosition().y, point.y / 160, 1e-4f);
    }
}

TEST_F(BoardFallingTest, WithoutAPhysicsWorldAFallenBubbleIsRemovedAndSaidSo) {
    PlayBoard* board = playBoard({kFull, kEmpty, "00000300000"});
    engine::RefPtr<engine::Sprite> sprite = board->getCellSprite(2, 5);
    board->checkBubbleConnection(0);
    clearLog();
    director->step(kFrame);
    EXPECT_EQ(sprite->getParent(), nullptr);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("no physics world"), std::string::npos);
}

}  // namespace
}  // namespace game::testing
