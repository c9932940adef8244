// The shots that destroy instead of docking: the bomb item, the pink cat's square blast, the
// hammer's row and the purple cat's star, on empty and on full neighbourhoods.
#include "SpecialsFixture.h"

namespace game::testing {
namespace {

const std::string kFull = "33333333333";
const std::string kEmpty = "00000000000";
using Rows = std::vector<std::string>;

class BoardShotSpecialsTest : public SpecialsFixture {
protected:
    /// Fires a shot of `code` that met the board at a board point.
    static float shoot(PlayBoard* board, char code, engine::Vec2 boardPoint) {
        return board->dockBubble(board->convertToWorldSpace(boardPoint), code, 1.0f);
    }
};

TEST_F(BoardShotSpecialsTest, TheAreaShotsReachAsFarAsTheirShapes) {
    struct Case {
        char shot;
        float dx, dy;  // the impact, in radii from the lone bubble
        bool dropped;
    };
    const Case cases[] = {
        {'m', 4.9f, 0, true},      {'m', 5.1f, 0, false}, {'m', 3.4f, -3.4f, true}, {'(', 2.9f, 2.9f, true},
        {'(', -2.9f, -2.9f, true}, {'(', 3.1f, 0, false}, {'(', 0, 3.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.shot) + " at " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
        PlayBoard* board = specialBoard({kEmpty, kEmpty, "00000300000", kEmpty, kEmpty});
        const engine::Vec2 impact = offCentre(board, 2, 5, c.dx, c.dy);
        EXPECT_FLOAT_EQ(board->specialShot(c.shot, impact), 0.0f);
        EXPECT_EQ(board->getCellCode(2, 5) == '0', c.dropped);
        stepSeconds(0.1f);
        EXPECT_EQ(!board->cellsOf("createBodyForFallBubble").empty(), c.dropped);
        board->removeFromParent();
    }
}

TEST_F(BoardShotSpecialsTest, AreaShotsDropAFullNeighbourhoodAndPassOnlyTheHexagon) {
    // Around (3, 5): a rabbit, a fish, a triangle and a hexagon monster.
    const Rows rows = {kFull,         kFull,         "3333ws33333", "3333333x333",
                       "3333z030033", "33300033333", "33330033333"};
    struct Case {
        char shot;
        float dx;  // the impact, in radii right of (3, 5)'s centre
        Rows after;
        int animals;
    };
    const Case cases[] = {
        // A round hole ten radii across; the hexagon's cells stay, the triangle goes whole.
        {'m',
         0,
         {kFull, "33330003333", "33330000333", "33300000333", "3333zz00033", "333zzz03333", "3333zz33333"},
         2},
        // A square six radii wide, three rows deep: the triangle reaches into it, the rabbit
        // stands just outside.
        {'(',
         0.2f,
         {kFull, kFull, "3333w000333", "33330000333", "3333zz00033", "333zzz33333", "3333zz33333"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.shot));
        TaskManager* task = target(kSaveAnimals, 9, kAnyAnimal);
        PlayBoard* board = specialBoard(rows, task);
        EXPECT_FLOAT_EQ(shoot(board, c.shot, offCentre(board, 3, 5, c.dx, 0)), 0.0f);
        EXPECT_EQ(timesPlayed("audio/bubblelight.ogg"), 1);
        ASSERT_EQ(animationsShown(board, "lightbombeffect").size(), 1u);
        EXPECT_EQ(animationsShown(board, "lightbombeffect")[0]->getLocalZOrder(), 10);
        stepSeconds(0.1f);
        EXPECT_EQ(text(board, 7), c.after);
        EXPECT_EQ(counted(task), c.animals);
        board->removeFromParent();
        task->removeFromParent();
        audio.clear();
    }
}

TEST_F(BoardShotSpecialsTest, AnAreaShotOnAnEmptyNeighbourhoodOnlyShowsItsBlast) {
    for (char shot : {'m', '('}) {
        SCOPED_TRACE(std::string(1, shot));
        PlayBoard* board = specialBoard({kFull, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty});
        shoot(board, shot, board->getCellPosition(6, 5));
        EXPECT_EQ(text(board, 2), (Rows{kFull, kEmpty}));
        const std::vector<engine::Node*> blast = animationsShown(board, "lightbombeffect");
        ASSERT_EQ(blast.size(), 1u);
        EXPECT_FLOAT_EQ(blast[0]->getScale(), shot == 'm' ? 1.0f : 0.8f);
        stepSeconds(1.05f);
        EXPECT_TRUE(animationsShown(board, "lightbombeffect").empty());
        EXPECT_FALSE(board->callsOf("checkBubbleConnection").empty()) << "the shot still ends";
        board->removeFromParent();
    }
}

TEST_F(BoardShotSpecialsTest, TheHammerClearsTheRowItStrikesOutwardsFromWhereItStruck) {
    // The hammer settles at the free cell (1, 5); its row holds a light bubble and a rocket up
    // to the left, which drops (0, 6) in turn.
    PlayBoard* board = specialBoard({kFull, "33f330h3333", kEmpty});
    const double struck = now();
    shoot(board, 't', board->getCellPosition(1, 5));
    EXPECT_EQ(board->getDockRow(), 1);
    EXPECT_EQ(board->getDockCol(), 5);
    EXPECT_EQ(text(board, 2), (Rows{"33333303333", kEmpty}));
    ASSERT_EQ(animationsShown(board, "light_effect").size(), 1u);
    stepSeconds(0.4f);
    EXPECT_EQ(fates(board, 2), (Rows{"......d....", "ddbdd..dddd"}));
    EXPECT_NEAR(timeOf(board, "createBodyForFallBubble", 1, 4) - struck, 0.05, 0.02);
    EXPECT_NEAR(timeOf(board, "createBodyForFallBubble", 1, 0) - struck, 0.25, 0.02);
    EXPECT_EQ(animationsShown(board, "light_effect").size(), 2u) << "the light bubble's row flashes too";
}

// The hammer flies like any shot: the collision test records what it touched, then it lands.
TEST_F(BoardShotSpecialsTest, AHammerSweepsTheRowOfTheBubbleItStrikesEvenFromBelow) {
    struct Case {
        const char* name;
        Rows rows;
        CellIndex near;
        float dx, dy;  // the impact, in radii from the cell `near`
        Rows after;
    };
    const Case cases[] = {
        {"up into the board's lowest row", {kFull, kFull, kEmpty}, {2, 5}, 0, 0.6f, {kFull, kEmpty, kEmpty}},
        {"through a gap into the row above",
         {kFull, "33000000033", kEmpty},
         {1, 5},
         0,
         0.6f,
         {kEmpty, "33000000033", kEmpty}},
        {"against the ceiling in a gap of the top row",
         {"33333033333", kEmpty, kEmpty},
         {0, 5},
         0,
         0,
         {kEmpty, kEmpty, kEmpty}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayBoard* board = specialBoard(c.rows);
        const engine::Vec2 world =
            board->convertToWorldSpace(offCentre(board, c.near.row, c.near.col, c.dx, c.dy));
        float vx = 0;
        float vy = 10;
        ASSERT_TRUE(board->touchedBubble(world, vx, vy, false)) << "the hammer meets the board";
        board->dockBubble(world, 't', 1.0f);
        EXPECT_EQ(text(board, 3), c.after);
        board->removeFromParent();
    }
}

TEST_F(BoardShotSpecialsTest, AHammerWithNowhereToSettleClearsNothing) {
    struct Case {
        const char* name;
        Rows rows;
        CellIndex at;
    };
    const Case cases[] = {
        {"a full neighbourhood", {kFull, kFull, kFull}, {1, 5}},
        {"below the board", {kFull, kEmpty, kEmpty, kEmpty, kEmpty}, {4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayBoard* board = specialBoard(c.rows);
        shoot(board, 't', board->getCellPosition(c.at.row, c.at.col));
        EXPECT_EQ(text(board, static_cast<int>(c.rows.size())), c.rows);
        board->removeFromParent();
    }
}

TEST_F(BoardShotSpecialsTest, ThePurpleStarDropsEveryBubbleOfTheColourItStrikes) {
    PlayBoard* board = specialBoard({kFull, "34343434343", "00400000000"});
    shoot(board, ')', offCentre(board, 1, 1, 0, -1));
    EXPECT_EQ(text(board, 3), (Rows{kFull, "30303030303", kEmpty}));
    ASSERT_EQ(animationsShown(board, "colorful").size(), 1u);
    EXPECT_EQ(*board->getFallNum(), 6);

    board->removeFromParent();
    board = specialBoard({kFull, kEmpty, kEmpty, kEmpty});
    shoot(board, ')', board->getCellPosition(3, 5));
    EXPECT_EQ(text(board, 2), (Rows{kFull, kEmpty})) << "a star that strikes no colour does nothing";
}

}  // namespace
}  // namespace game::testing
