// Bombs, rockets and light bubbles on small boards written as text: what each pops, drops or
// breaks, when, and what it sets off in turn.
#include "SpecialsFixture.h"
#include "board/SpinBubble.h"
#include "engine/core/Ref.h"

namespace game::testing {
namespace {

const std::string kFull = "33333333333";
const std::string kEmpty = "00000000000";

class BoardExplosivesTest : public SpecialsFixture {};

using Rows = std::vector<std::string>;

TEST_F(BoardExplosivesTest, ABombLightsOnTheFirstDockingAndBlowsUpOnTheSecond) {
    PlayBoard* board = specialBoard({kFull, "44d44444444", kEmpty});
    engine::RefPtr<engine::Sprite> bomb = board->getCellSprite(1, 2);

    EXPECT_FLOAT_EQ(dockAt(board, 2, 2, '5'), 0.3f) << "lighting takes no time of its own";
    EXPECT_EQ(text(board, 2)[1], "44e44444444");
    EXPECT_EQ(emittersUnder(bomb.get()), 1) << "the fuse burns";
    EXPECT_EQ(timesPlayed("audio/mist.ogg"), 1);
    stepSeconds(0.6f);
    ASSERT_EQ(score->getNumber(), 0);

    EXPECT_FLOAT_EQ(dockAt(board, 2, 3, '5'), 0.35f);
    EXPECT_EQ(board->getCellCode(1, 2), '0');
    EXPECT_EQ(bomb->getParent(), nullptr);
    ASSERT_EQ(animationsShown(board, "fire_bomb").size(), 1u);
    EXPECT_EQ(animationsShown(board, "fire_bomb")[0]->getPosition(), board->getCellPosition(1, 2));
    EXPECT_EQ(timesPlayed("audio/bubblebomb.ogg"), 1);
    stepSeconds(0.3f);
    EXPECT_TRUE(animationsShown(board, "bubble_clear").empty()) << "the neighbours pop after 0.35 s";
    stepSeconds(0.1f);
    // The six neighbours pop, the bubble just docked among them, 50 points each.
    EXPECT_EQ(text(board, 3), (Rows{"33003333333", "40004444444", kEmpty}));
    EXPECT_EQ(fates(board, 3), (Rows{"..pp.......", ".p.p.......", "..pp......."}));
    for (const BoardCall& pop : board->callsOf("popped"))
        EXPECT_EQ(pop.delay, 50) << pop.row << "," << pop.col;
    EXPECT_EQ(score->getNumber(), 7 * 50);
    stepSeconds(0.7f);
    EXPECT_TRUE(animationsShown(board, "fire_bomb").empty()) << "the explosion shows for 1 s";
}

TEST_F(BoardExplosivesTest, ABlastPopsWhatAClearPopsAndFreesWhatABubbleHolds) {
    struct Case {
        const char* name;
        Rows rows;
        CellIndex bomb;
        Rows after;
        Rows fates;
        int animals;
    };
    const Case cases[] = {
        // In the corner: the neighbours outside the board are skipped.
        {"corner",
         {"e3333333333", "33000000000"},
         {0, 0},
         {"00333333333", "03000000000"},
         {".p.........", "p.........."},
         0},
        // A rabbit is freed and a fish caught instead of being popped with their glass; the
        // bomb beside it pops without going off; the triangle and the spin centre stand fast.
        {"creatures",
         {"333v3333333", "3wed0000000", "30xs0000000", kEmpty},
         {1, 2},
         {"330v3333333", "30000000000", "30x00000000", "0xx00000000"},
         {"..p........", ".b.p.......", "...b.......", "..........."},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskManager* task = target(kSaveAnimals, 5, kAnyAnimal);
        PlayBoard* board = specialBoard(c.rows, task);
        EXPECT_FLOAT_EQ(board->bubbleTransform(c.bomb.row, c.bomb.col), 0.35f);
        stepSeconds(0.4f);
        const int rows = static_cast<int>(c.rows.size());
        EXPECT_EQ(text(board, rows), c.after);
        EXPECT_EQ(fates(board, rows), c.fates);
        EXPECT_EQ(counted(task), c.animals);
        board->removeFromParent();
        task->removeFromParent();
    }
}

TEST_F(BoardExplosivesTest, ARocketDropsEveryBubbleOfItsLineOneCellFurtherEveryTwentiethOfASecond) {
    // Five cells to the rocket's left, the third and fifth of them empty.
    PlayBoard* board = specialBoard({kFull, "04033g33333"});
    engine::RefPtr<engine::Sprite> rocket = board->getCellSprite(1, 5);
    const double fired = now();
    EXPECT_FLOAT_EQ(board->bubbleTransform(1, 5), 0.25f);
    EXPECT_EQ(text(board, 2), (Rows{kFull, "00000033333"})) << "the line leaves the grid at once";
    EXPECT_EQ(rocket->getChildByTag(20), nullptr) << "the glass stays behind";
    ASSERT_NE(rocket->getChildByTag(15), nullptr);
    EXPECT_EQ(emittersUnder(rocket->getChildByTag(15)), 1) << "the arrow flies with its exhaust";
    EXPECT_EQ(animationsShown(board, "bubble_break").size(), 1u);
    EXPECT_EQ(timesPlayed("audio/rocket.ogg"), 1);
    EXPECT_EQ(*board->getFallNum(), 3);

    stepSeconds(0.3f);
    EXPECT_EQ(fates(board, 2), (Rows{"...........", ".d.dd......"}));
    EXPECT_NEAR(timeOf(board, "createBodyForFallBubble", 1, 4) - fired, 0.05, 0.02);
    EXPECT_NEAR(timeOf(board, "createBodyForFallBubble", 1, 3) - fired, 0.10, 0.02);
    EXPECT_NEAR(timeOf(board, "createBodyForFallBubble", 1, 1) - fired, 0.20, 0.02);
    EXPECT_EQ(rocket->getParent(), nullptr) << "the rocket is gone after its 0.25 s flight";
}

TEST_F(BoardExplosivesTest, ARocketsLineFiresTheRocketsItMeetsAndPassesWhatStandsFast) {
    // A rocket to the right at (1, 0): its line holds a spider, a triangle and a rocket up to
    // the left, which drops (0, 6) in turn.
    PlayBoard* board = specialBoard({kFull, "j3u3x3h3333", kEmpty});
    EXPECT_FLOAT_EQ(board->bubbleTransform(1, 0), 0.55f);
    stepSeconds(0.6f);
    EXPECT_EQ(text(board, 3), (Rows{"33333303333", "00u0x000000", "0000xx00000"}));
    EXPECT_EQ(fates(board, 3), (Rows{"......d....", ".d.d.d.dddd", "..........."}));
}

TEST_F(BoardExplosivesTest, RocketsFiringEachOtherNeverComeBackToThemselves) {
    // Face to face: the right rocket's line fires the left one, whose line passes the first.
    PlayBoard* board = specialBoard({kFull, "3j333g33333"});
    board->bubbleTransform(1, 1);
    stepSeconds(0.6f);
    EXPECT_EQ(text(board, 2), (Rows{kFull, kEmpty}));
    EXPECT_EQ(fates(board, 2), (Rows{"...........", "d.ddd.ddddd"}));
}

TEST_F(BoardExplosivesTest, ARocketWithNothingInItsLineVanishesAtOnce) {
    PlayBoard* board = specialBoard({kFull, "00000j00000"});
    engine::RefPtr<engine::Sprite> rocket = board->getCellSprite(1, 5);
    EXPECT_FLOAT_EQ(board->bubbleTransform(1, 5), 0.0f);
    EXPECT_EQ(rocket->getParent(), nullptr);
    EXPECT_EQ(board->getCellCode(1, 5), '0');
}

TEST_F(BoardExplosivesTest, DiagonalRocketsClimbTheirLinesAndStopAtTheTopOfTheScreen) {
    // Twenty rows, the top seven above the screen.
    struct Case {
        char rocket;
        CellIndex at;
        std::vector<CellIndex> line;  // every cell hit, nearest first
        CellIndex spared;             // the next one up the line, above the screen
    };
    const Case cases[] = {
        {'i', {9, 3}, {{8, 4}, {7, 4}}, {6, 5}},           // up to the right from an odd row
        {'h', {10, 5}, {{9, 4}, {8, 4}, {7, 3}}, {6, 3}},  // up to the left from an even row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.rocket));
        std::vector<std::string> rows(20, kFull);
        rows[static_cast<std::size_t>(c.at.row)][static_cast<std::size_t>(c.at.col)] = c.rocket;
        PlayBoard* board = specialBoard(rows);
        board->refreshRowOffset();
        ASSERT_EQ(board->getRowOffset(), 7);
        board->bubbleTransform(c.at.row, c.at.col);
        for (CellIndex cell : c.line)
            EXPECT_EQ(board->getCellCode(cell.row, cell.col), '0') << cell.row << "," << cell.col;
        EXPECT_EQ(*board->getFallNum(), static_cast<int>(c.line.size()));
        EXPECT_TRUE(CellCode::isColour(board->getCellCode(c.spared.row, c.spared.col)));
        board->removeFromParent();
    }
}

TEST_F(BoardExplosivesTest, ABrokenLightBubbleClearsItsRowOutwardsAfterAMoment) {
    PlayBoard* board = specialBoard({"333333333333", "333f33333333"}, nullptr, 12);
    const double broken = now();
    board->breakBubble(1, 3);
    EXPECT_EQ(board->getCellCode(1, 3), '0');
    stepSeconds(0.1f);
    EXPECT_EQ(text(board, 2)[1], "333033333333") << "the row waits 0.15 s";
    stepSeconds(0.1f);
    EXPECT_EQ(text(board, 2)[1], "000000000000");
    ASSERT_EQ(animationsShown(board, "light_effect").size(), 1u);
    EXPECT_EQ(animationsShown(board, "light_effect")[0]->getPosition(), board->getCellPosition(1, 6));
    EXPECT_EQ(timesPlayed("audio/bubblelight.ogg"), 1);
    stepSeconds(0.4f);
    const double rowCleared = broken + 0.15;
    EXPECT_NEAR(timeOf(board, "createBodyForFallBubble", 1, 2) - rowCleared, 0.05, 0.025);
    EXPECT_NEAR(timeOf(board, "createBodyForFallBubble", 1, 4) - rowCleared, 0.05, 0.025);
    EXPECT_NEAR(timeOf(board, "createBodyForFallBubble", 1, 11) - rowCleared, 0.40, 0.025);
}

TEST_F(BoardExplosivesTest, TheConnectionCheckWaitsForALightBubblesRow) {
    // Row 2 hangs only from row 1, which the light bubble clears.
    PlayBoard* board = specialBoard({kFull, "3333f333333", "44444444444"});
    board->breakBubble(1, 4);
    board->checkBubbleConnection(0);
    EXPECT_EQ(text(board, 3)[2], "44444444444") << "the check waits";
    stepSeconds(0.4f);
    EXPECT_EQ(text(board, 3), (Rows{kFull, kEmpty, kEmpty})) << "then drops what the row held up";
    EXPECT_FALSE(board->callsOf("relocatePosition").empty());
}

TEST_F(BoardExplosivesTest, OneDockingSetsOffARocketAndABombAndWaitsForTheLonger) {
    // The rocket (0, 3) and the lit bomb (1, 2) both touch the free cell (1, 3).
    PlayBoard* board = specialBoard({"333j3333333", "33e00000000"});
    EXPECT_FLOAT_EQ(dockAt(board, 1, 3, '5'), 0.4f) << "the rocket's seven cells take 0.4 s";
    stepSeconds(0.45f);
    EXPECT_EQ(text(board, 2), (Rows{"33000000000", "30000000000"}));
    EXPECT_EQ(fates(board, 2), (Rows{"..p.ddddddd", ".p.p......."}));
}

TEST_F(BoardExplosivesTest, ARocketFiredDuringAClearPassesTheBubblesAlreadyPopping) {
    // The shot at (2, 3) clears its group of three; the rocket beside it fires to the left
    // through the shot's own cell, which is already popping.
    PlayBoard* board = specialBoard({kFull, "55445555555", "5550g000000"});
    dockAt(board, 2, 3, '4');
    stepSeconds(0.5f);
    EXPECT_EQ(text(board, 3), (Rows{kFull, "55005555555", kEmpty}));
    EXPECT_EQ(fates(board, 3), (Rows{"...........", "..pp.......", "dddp......."}));
}

TEST_F(BoardExplosivesTest, OnATurnedSpinBoardABlastAndARocketKeepToTheBoardsOwnLines) {
    // The spin centre (5, 5) with a lit bomb above it and a rocket to the right below the free
    // cell (5, 4); the board stands turned by 75 degrees.
    std::vector<std::string> rows(11, kFull);
    rows[4] = "33333e33333";
    rows[5] = "33330v33333";
    rows[6] = "33333j33333";
    writeLevels("spinbubble.xml", level({"1", "60", "11", "5"}, rows));
    auto* board = RecordingBoard<SpinBubble>::create(1);
    scene->addChild(board);
    board->locatePosition();
    board->stopAllActions();
    board->setRotation(75);
    board->liveBreaks = board->liveSpecials = true;
    attachWorld(board);
    engine::RefPtr<engine::Sprite> rocket = board->getCellSprite(6, 5);
    const engine::Vec2 start = rocket->getPosition();

    board->dockBubble(inWorld(board, 5, 4), colourOf(board, '4'), 1.0f);
    stepSeconds(0.1f);
    // It flies along its row of the board (the docking's shake nudges it a little).
    const engine::Vec2 flown = rocket->getPosition() - start;
    EXPECT_GT(flown.x, 10 * std::abs(flown.y));
    stepSeconds(0.3f);
    // The bomb's blast leaves the spin centre; the rocket's line ends at the outline.
    EXPECT_EQ(text(board, 11)[3], " 333003333 ");
    EXPECT_EQ(text(board, 11)[4], " 333000333 ");
    EXPECT_EQ(text(board, 11)[5], "33330v33333");
    EXPECT_EQ(text(board, 11)[6], " 333300000 ");
}

}  // namespace
}  // namespace game::testing
