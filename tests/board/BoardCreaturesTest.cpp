// The creatures and collectibles: large monsters leave the board whole and count for the
// target that asks for them, the rabbit goes free and counts in a save-animals level, the
// last creature a target needs brings the board down and wins, and in a collect-fish level
// the top row refills with fish that are caught when they break.
#include <algorithm>

#include "CreatureFixture.h"
#include "engine/armature/Armature.h"
#include "engine/core/Ref.h"

namespace game::testing {
namespace {

// A row is written as eleven characters, one for each column, with '0' for an empty cell. A full
// top row gives the bubbles below something to hang from.
const std::string kFull = "33333333333";
const std::string kEmpty = "00000000000";

class BoardCreaturesTest : public CreatureFixture {
protected:
    /// Steps frames until `board` has called `what`, at most `limit` seconds.
    void stepUntilCalled(const PlayBoard* board, const std::string& what, float limit) {
        // The limit is turned into a whole number of frames, rounded down. Running out of time is
        // not a failure here, so the caller must assert that the call really happened.
        for (int frame = 0; frame < static_cast<int>(limit / kFrame) && board->callsOf(what).empty(); ++frame)
            director->step(kFrame);
    }
};

// A fresh board is built for each starting cell of each monster, 3 + 4 + 7 + 7 = 21 in all,
// because a single cut empties the whole shape.
TEST_F(BoardCreaturesTest, ALargeMonsterLeavesAllItsCellsFromWhicheverCellItIsCutLoose) {
    struct Monster {
        const char* name;
        std::vector<std::string> rows;
        // The tag expected on the monster's node.
        int kind;
        int targetKind;
        // Which animal the target asks for; the beat-monsters cases pass kAnyAnimal.
        int animal;
        std::vector<CellIndex> cells;  // the top cell first, the bottom one last
    };
    // Neighbouring rows are offset by half a bubble, so a shape's columns depend on the parity of
    // its first row. From (0, 4) the hexagon's middle row covers columns 3 to 5, one to the left
    // of its start; from (1, 0) it covers 0 to 2, beginning in the same column.
    const Monster monsters[] = {
        {"triangle", {"00x"}, 3, kSaveAnimals, kTriangle, {{0, 2}, {1, 1}, {1, 2}}},
        {"rhombus", {"00000y"}, 4, kSaveAnimals, kRhombus, {{0, 5}, {1, 4}, {1, 5}, {2, 5}}},
        {"hexagon on an even row",
         {"0000z"},
         7,
         kBeatMonsters,
         kAnyAnimal,
         {{0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}, {2, 4}, {2, 5}}},
        {"hexagon on an odd row",
         {kEmpty, "z"},
         7,
         kBeatMonsters,
         kAnyAnimal,
         {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}}},
    };
    for (const Monster& monster : monsters) {
        for (CellIndex start : monster.cells) {
            SCOPED_TRACE(::testing::Message()
                         << monster.name << " from (" << start.row << ", " << start.col << ")");
            std::vector<std::string> rows = monster.rows;
            // Padding to five rows leaves room for the deepest shape here, the hexagon that starts
            // in row 1 and reaches row 3.
            rows.resize(5, kEmpty);
            // Five are needed, so the single monster counted below cannot complete the target and
            // set off a win.
            TaskManager* task = target(monster.targetKind, 5, monster.animal);
            PlayBoard* board = liveBoard(rows, task);
            // The node is fetched before the cut, since afterwards none of the cells leads to it.
            // Any cell of the shape must give a node, not just the one holding the letter in the
            // layout.
            engine::Sprite* node = board->getCellSprite(start.row, start.col);
            ASSERT_NE(node, nullptr);
            board->cutLoose(start.row, start.col, 0);
            for (CellIndex cell : monster.cells) {
                EXPECT_EQ(board->getCellCode(cell.row, cell.col), '0') << cell.row << "," << cell.col;
                EXPECT_EQ(board->getCellSprite(cell.row, cell.col), nullptr) << cell.row << "," << cell.col;
            }
            EXPECT_EQ(node->getParent(), board) << "the one node falls";
            EXPECT_EQ(node->getTag(), monster.kind);
            // One monster counts once, however many cells it covered.
            EXPECT_EQ(counted(task), 1);
            // The board and its target are taken out so that the next case starts without them.
            board->removeFromParent();
            task->removeFromParent();
        }
    }
}

TEST_F(BoardCreaturesTest, ACutOffMonsterDropsOnceAndCountsOnlyForTheTargetThatAsksForIt) {
    struct Case {
        const char* name;
        char monster;
        int targetKind;
        int animal;
        int counts;
    };
    // A monster counts only if both the kind of target and the animal fit. A hexagon counts for
    // beat-monsters but not as "any animal", while a rhombus does the opposite.
    const Case cases[] = {
        {"a rhombus saved as a rhombus", 'y', kSaveAnimals, kRhombus, 1},
        {"a rhombus saved as any animal", 'y', kSaveAnimals, kAnyAnimal, 1},
        {"a rhombus where triangles count", 'y', kSaveAnimals, kTriangle, 0},
        {"a rhombus in a beat-monsters level", 'y', kBeatMonsters, kAnyAnimal, 0},
        {"a triangle saved as a triangle", 'x', kSaveAnimals, kTriangle, 1},
        {"a triangle where rabbits count", 'x', kSaveAnimals, kRabbit, 0},
        {"a hexagon beaten", 'z', kBeatMonsters, kAnyAnimal, 1},
        {"a hexagon where any animal counts", 'z', kSaveAnimals, kAnyAnimal, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Row 1 is empty: the monster in row 2 hangs from nothing.
        TaskManager* task = target(c.targetKind, 3, c.animal);
        PlayBoard* board = liveBoard({kFull, kEmpty, std::string("0000") + c.monster, kEmpty, kEmpty}, task);
        // The reference keeps the node alive after the board drops it, so that its parent can
        // still be examined at the end.
        engine::RefPtr<engine::Sprite> node = board->getCellSprite(2, 4);
        auto* figure = dynamic_cast<engine::Armature*>(node->getChildByTag(1));
        ASSERT_NE(figure, nullptr);
        board->checkBubbleConnection(0);
        // The check meets the monster in several cells, four for a rhombus, yet must cut it loose
        // just once.
        EXPECT_EQ(board->callsOf("cutLoose").size(), 1u);
        EXPECT_EQ(counted(task), c.counts);
        stepFrames(2);
        EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), "fall");
        stepSeconds(1.6f);
        EXPECT_EQ(node->getParent(), nullptr);
        // At most one of the three needed has been counted, so no win may follow.
        EXPECT_TRUE(board->callsOf("gameWin").empty());
        board->removeFromParent();
        task->removeFromParent();
    }
}

TEST_F(BoardCreaturesTest, TheLastMonsterOfABeatMonstersLevelWinsAtOnceAndBringsTheBoardDown) {
    // The hexagon at (2, 1) hangs only from the pair of 4s at (1, 1) and (1, 2); a 4 docking
    // at (1, 3) clears the pair and cuts it loose. The 5s on the right keep hanging.
    TaskManager* task = target(kBeatMonsters, 1);
    PlayBoard* board = liveBoard({kFull, "04400000555", "0z000000555", kEmpty, kEmpty}, task);
    // The hexagon starts at (2, 1) and its last cell is (4, 2), so this confirms that the whole
    // shape was laid out before anything is cut.
    ASSERT_EQ(board->getCellCode(4, 2), 'z');
    // The shot arrives just below the centre of (1, 3), next to the pair, making three 4s in a
    // row.
    board->dockBubble(inWorld(board, 1, 3) - engine::Vec2{0, 0.5f}, colourOf(board, '4'), 1.0f);
    stepUntilCalled(board, "checkBubbleConnection", 1);
    ASSERT_EQ(board->callsOf("cutLoose").size(), 1u);
    EXPECT_EQ(counted(task), 1);
    EXPECT_TRUE(board->callsOf("gameWin").empty()) << "not yet inside the check";

    // The count is complete inside the check, but the fall and the win are left to the next frame,
    // so the check finishes on the board it started with.
    stepFrames(1);
    EXPECT_EQ(board->callsOf("fallAllBubble").size(), 1u);
    EXPECT_EQ(board->callsOf("gameWin").size(), 1u);
    // The 5s and the top row go too, although nothing had cut them off.
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 11; ++col)
            EXPECT_EQ(board->getCellCode(row, col), '0') << row << "," << col;
    }
    // Two more seconds show that the win is not announced again.
    stepSeconds(2);
    EXPECT_EQ(board->callsOf("gameWin").size(), 1u);
}

TEST_F(BoardCreaturesTest, TheLastRabbitNeededBringsTheBoardDownAndWinsTwoSecondsLater) {
    // Two rabbits are needed; a shot passing two radii under (1, 3) frees the first, one
    // under (1, 7) the second; the third is freed by the board coming down.
    TaskManager* task = target(kSaveAnimals, 2, kRabbit);
    PlayBoard* board = liveBoard({kFull, "000w000w000", kEmpty, "0000000000w"}, task);
    EXPECT_FALSE(shotPasses(board, below(board, 1, 3, 2)));
    EXPECT_EQ(counted(task), 1);
    // One of two is not enough: the frames that would bring the board down pass without effect.
    stepFrames(2);
    EXPECT_TRUE(board->callsOf("fallAllBubble").empty());

    EXPECT_FALSE(shotPasses(board, below(board, 1, 7, 2)));
    EXPECT_EQ(counted(task), 2);
    stepFrames(1);
    EXPECT_EQ(board->callsOf("fallAllBubble").size(), 1u) << "the board comes down at once";
    EXPECT_EQ(board->getCellCode(0, 0), '0');
    // Creatures freed by the fall still count, which takes the total to 3 where only 2 were
    // needed. The extra one must not cause a second win.
    EXPECT_EQ(counted(task), 3) << "the last rabbit is freed as it comes down";
    // The two waits bracket the delay: nothing at about 1.9 s, and the win by about 2.05 s.
    stepSeconds(1.9f);
    EXPECT_TRUE(board->callsOf("gameWin").empty());
    stepSeconds(0.15f);
    EXPECT_EQ(board->callsOf("gameWin").size(), 1u) << "won two seconds after the last one needed";
    stepSeconds(2);
    EXPECT_EQ(board->callsOf("gameWin").size(), 1u);
}

TEST_F(BoardCreaturesTest, ARabbitInABeatMonstersLevelGoesFreeButCountsNothing) {
    TaskManager* task = target(kBeatMonsters, 1);
    PlayBoard* board = liveBoard({kFull, "000w0000000"}, task);
    engine::RefPtr<engine::Sprite> rabbit = board->getCellSprite(1, 3);
    board->breakBubble(1, 3);
    EXPECT_EQ(rabbit->getChildByTag(2), nullptr) << "out of its bubble";
    EXPECT_EQ(counted(task), 0);
    // Three seconds is longer than the two-second delay of a save-animals win, so a late win would
    // show up here as well.
    stepSeconds(3);
    EXPECT_EQ(rabbit->getParent(), nullptr);
    EXPECT_TRUE(board->callsOf("fallAllBubble").empty());
    EXPECT_TRUE(board->callsOf("gameWin").empty());
}

TEST_F(BoardCreaturesTest, InACollectFishLevelATopRowBreakBringsAFishATenthOfASecondLater) {
    struct Case {
        const char* name;
        int targetKind;
        int row;
        bool filledMeanwhile;
        bool fish;
    };
    // Only a top-row break in a collect-fish level, with the cell still empty when the fish is
    // due, brings one. Each of the other cases spoils one of those conditions.
    const Case cases[] = {
        {"a top-row break", kGetFish, 0, false, true},
        {"a top-row break whose cell a shot fills first", kGetFish, 0, true, false},
        {"a break below the top row", kGetFish, 1, false, false},
        {"a top-row break in a save-animals level", kSaveAnimals, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskManager* task = target(c.targetKind, 5);
        // Both rows are full of 3s apart from one fragile bubble each, at (0, 5) and (1, 6); the
        // row of the case picks which one breaks.
        PlayBoard* board = liveBoard({"33333233333", "33333323333"}, task);
        const int col = c.row == 0 ? 5 : 6;
        board->breakBubble(c.row, col);
        stepSeconds(0.05f);
        // The cell is filled at 0.05 s, between the break and the fish's arrival, and the new
        // bubble must keep its place.
        if (c.filledMeanwhile)
            board->place(c.row, col, colourOf(board, '4'));
        stepSeconds(0.04f);
        // At 0.09 s the fish is not due yet; the next step reaches 0.12 s, so the two checks close
        // in on a tenth of a second.
        EXPECT_EQ(board->getCellCode(c.row, col), c.filledMeanwhile ? colourOf(board, '4') : '0');
        stepSeconds(0.03f);
        if (!c.fish) {
            EXPECT_NE(board->getCellCode(c.row, col), 's');
        } else {
            ASSERT_EQ(board->getCellCode(c.row, col), 's');
            engine::Sprite* fish = board->getCellSprite(c.row, col);
            ASSERT_NE(fish, nullptr);
            EXPECT_EQ(fish->getSpriteFrame(),
                      engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("bubble115.png"));
            EXPECT_NE(fish->getChildByTag(1), nullptr) << "under its glass";
            // About 0.02 s after arriving it is still tiny; 0.3 s later it must have reached
            // exactly its full size.
            EXPECT_LT(fish->getScale(), 0.2f) << "it grows in";
            stepSeconds(0.3f);
            EXPECT_FLOAT_EQ(fish->getScale(), 1);
        }
        board->removeFromParent();
        task->removeFromParent();
    }
}

TEST_F(BoardCreaturesTest, FishAreCaughtWhenTheyBreakAndTheLastOneNeededWins) {
    // Two fish in the top row, caught by passing shots; one hanging from nothing in row 2,
    // caught as it breaks instead of falling.
    TaskManager* task = target(kGetFish, 3);
    // Three fish are needed and three are laid out, at (0, 3), (0, 7) and (2, 4). Those that
    // refill the top row add nothing until they are caught themselves.
    PlayBoard* board = liveBoard({"000s000s000", kEmpty, "0000s000000"}, task);
    EXPECT_FALSE(shotPasses(board, below(board, 0, 3, 2)));
    EXPECT_EQ(counted(task), 1);
    stepSeconds(0.15f);
    EXPECT_EQ(board->getCellCode(0, 3), 's') << "a new fish swims in";

    board->checkBubbleConnection(0);
    // The check only schedules the break of a cut-off fish, so time has to pass before its cell
    // empties and it counts.
    stepSeconds(0.05f);
    EXPECT_EQ(board->getCellCode(2, 4), '0');
    EXPECT_EQ(counted(task), 2);
    EXPECT_TRUE(board->callsOf("gameWin").empty());

    EXPECT_FALSE(shotPasses(board, below(board, 0, 7, 2)));
    EXPECT_EQ(counted(task), 3);
    // No frame is stepped after the shot: the last fish wins within the call, unlike the last
    // rabbit, whose win comes two seconds later.
    EXPECT_EQ(board->callsOf("gameWin").size(), 1u);
}

TEST_F(BoardCreaturesTest, AFishOnAnEmptiedBoardIsStillInReachOfAShot) {
    // Two are needed, so catching the single fish does not end the level.
    TaskManager* task = target(kGetFish, 2);
    PlayBoard* board = liveBoard({"00000200000"}, task);
    board->breakBubble(0, 5);
    board->refreshMaxRow();  // as the end of the shot does: nothing is left on the board
    ASSERT_EQ(board->getRowCount(), 0);
    stepSeconds(0.15f);
    ASSERT_EQ(board->getCellCode(0, 5), 's');
    // The fish's arrival has to raise the row count from 0 to 1 again; otherwise the board would
    // still count as having no rows while a fish hangs in it.
    EXPECT_EQ(board->getRowCount(), 1);
    EXPECT_FALSE(shotPasses(board, below(board, 0, 5, 2)));
    EXPECT_EQ(counted(task), 1) << "a shot passing under the new fish catches it";
}

}  // namespace
}  // namespace game::testing
