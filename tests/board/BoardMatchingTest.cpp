// After a colour shot has docked: the group it joins, what clears and what stays, the pops
// spreading outwards with their points, and the level score counting them.
#include <algorithm>
#include <map>

#include "BoardFixture.h"
#include "engine/armature/Armature.h"
#include "engine/core/Ref.h"
#include "utility/FunnyNumber.h"

namespace game::testing {
namespace {

constexpr float kR = 36.5f;
const std::string kFull = "33333333333";
const std::string kEmpty = "00000000000";

class BoardMatchingTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        loadAnimation("bubble_clear");
    }

    /// Docks a shot of the colour of slot "4" right on the free cell (row, col).
    float dockAt(PlayBoard* board, int row, int col) {
        return board->dockBubble(inWorld(board, row, col) - engine::Vec2{0, 0.5f}, colourOf(board, '4'),
                                 1.0f);
    }

    /// The floating points shown in the scene.
    std::vector<ScorePopup*> pointsShown() const {
        std::vector<ScorePopup*> shown;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* popup = dynamic_cast<ScorePopup*>(child))
                shown.push_back(popup);
        }
        return shown;
    }
};

TEST_F(BoardMatchingTest, ShotClearsTheGroupOfThreeOrMoreOfItsColourThatItJoins) {
    struct Case {
        const char* name;
        std::string row1;  // (1, 5) is the docking cell; rows 0 and 2 are of another colour
        std::vector<int> clearedColumns;
        int matchCount;
    };
    const Case cases[] = {
        {"two in a line make three", "33344033333", {3, 4, 5}, 3},
        {"two that do not touch each other but both touch the shot", "33334043333", {4, 5, 6}, 3},
        {"one of the colour is not enough", "33334033333", {}, 2},
        {"another kind between stops the group", "3334a043333", {}, 2},
        {"a colourful bubble joins and carries the search on", "3344c033333", {2, 3, 4, 5}, 4},
        {"a colourful bubble alone with the shot is not enough", "3333c033333", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayBoard* board = playBoard({kFull, c.row1, kFull});
        const std::string before = c.row1;
        dockAt(board, 1, 5);
        EXPECT_EQ(board->getMatchCount(), c.matchCount);
        for (int col = 0; col < 11; ++col) {
            const bool cleared = std::count(c.clearedColumns.begin(), c.clearedColumns.end(), col) > 0;
            if (cleared) {
                EXPECT_EQ(board->getCellCode(1, col), '0') << col;
                EXPECT_EQ(board->getCellSprite(1, col), nullptr) << col;
            } else {
                EXPECT_NE(board->getCellCode(1, col), '0') << col;
            }
        }
        for (int col = 0; col < 11; ++col) {
            EXPECT_EQ(board->getCellCode(0, col), colourOf(board, '3'));
            EXPECT_EQ(board->getCellCode(2, col), colourOf(board, '3'));
        }
        board->removeFromParent();
    }
}

TEST_F(BoardMatchingTest, ClearedColourfulBubbleRecoloursItsNeighboursAndBurstsInTheShotsColour) {
    loadBoardAnimations();
    PlayBoard* board = playBoard({kFull, "3344c033333", kFull});
    board->liveSpecials = true;
    const char shot = colourOf(board, '4');
    dockAt(board, 1, 5);

    // The colourful bubble (1, 4) pops two radii from the shot, after 0.15 s; its neighbours
    // of another colour take the shot's colour at once.
    std::vector<BoardCall> colourful;
    for (const BoardCall& call : board->callsOf("popSpecial")) {
        if (call.code == CellCode::kColourful)
            colourful.push_back(call);
    }
    ASSERT_EQ(colourful.size(), 1u);
    EXPECT_EQ(colourful[0].row, 1);
    EXPECT_EQ(colourful[0].col, 4);
    EXPECT_NEAR(colourful[0].delay, 0.15f, 1e-4f);
    for (CellIndex cell : {CellIndex{0, 4}, CellIndex{0, 5}, CellIndex{2, 4}, CellIndex{2, 5}})
        EXPECT_EQ(board->getCellCode(cell.row, cell.col), shot) << cell.row << "," << cell.col;
    EXPECT_EQ(board->getCellCode(0, 3), colourOf(board, '3'));

    // It bursts when it pops, in the movement of the shot's colour slot.
    auto bursts = [&] {
        std::vector<engine::Armature*> shown;
        for (engine::Node* child : board->getChildren()) {
            if (child->getName() == "colorful")
                shown.push_back(dynamic_cast<engine::Armature*>(child));
        }
        return shown;
    };
    EXPECT_TRUE(bursts().empty());
    stepSeconds(0.13f);
    EXPECT_TRUE(bursts().empty());
    stepSeconds(0.04f);
    ASSERT_EQ(bursts().size(), 1u);
    ASSERT_NE(bursts()[0], nullptr);
    EXPECT_EQ(bursts()[0]->getAnimation()->getCurrentMovementID(), "slot" + std::to_string(shot - '3'));
}

TEST_F(BoardMatchingTest, GroupIsCutAtTheTopOfTheScreen) {
    // Twenty rows: the lowest on the middle line, the top seven above the screen. A column
    // of the shot's colour runs from row 5 down to row 7, with (7, 6) beside it.
    std::vector<std::string> rows(20, kFull);
    rows[5] = rows[6] = "33333433333";
    rows[7] = "33333443333";
    rows[8] = "33333033333";
    PlayBoard* board = playBoard(rows);
    board->refreshRowOffset();
    ASSERT_EQ(board->getRowOffset(), 7);

    dockAt(board, 8, 5);
    EXPECT_EQ(board->getMatchCount(), 3);
    for (CellIndex cleared : {CellIndex{7, 5}, CellIndex{7, 6}, CellIndex{8, 5}})
        EXPECT_EQ(board->getCellCode(cleared.row, cleared.col), '0') << cleared.row << "," << cleared.col;
    for (int row : {5, 6})
        EXPECT_EQ(board->getCellCode(row, 5), colourOf(board, '4')) << row;
}

TEST_F(BoardMatchingTest, ClearingOneCellEmptiesItAtOnceAndPopsLaterButNeverTakesLargeMonsters) {
    // "4" at (0, 1); a rhombus monster from (0, 7), a triangle from (1, 5), a hexagon from (2, 1).
    PlayBoard* board = playBoard({"0400000y000", "00000x00000", "0z000000000", kEmpty, kEmpty});
    engine::RefPtr<engine::Sprite> colour = board->getCellSprite(0, 1);
    struct Case {
        const char* name;
        int row, col;
        char codeAfter;
    };
    const Case cases[] = {
        {"a colour bubble", 0, 1, '0'}, {"monster 4", 0, 7, 'y'},     {"monster 3", 1, 5, 'x'},
        {"monster 7", 2, 1, 'z'},       {"an empty cell", 1, 0, '0'},
    };
    std::map<std::pair<int, int>, engine::Sprite*> spritesBefore;
    for (const Case& c : cases)
        spritesBefore[{c.row, c.col}] = board->getCellSprite(c.row, c.col);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board->createClearAction(c.row, c.col, 0.1f, 30);
        EXPECT_EQ(board->getCellCode(c.row, c.col), c.codeAfter);
        if (c.codeAfter != '0')
            EXPECT_EQ(board->getCellSprite(c.row, c.col), (spritesBefore[{c.row, c.col}]));
    }
    // Outside the rows in use and outside the columns: nothing, and nothing breaks.
    board->createClearAction(60, 0, 0.1f, 30);
    board->createClearAction(0, 11, 0.1f, 30);
    board->createClearAction(-1, 3, 0.1f, 30);

    EXPECT_EQ(colour->getTag(), 30);
    EXPECT_EQ(colour->getParent(), board);  // still showing until its pop
    stepSeconds(0.12f);
    EXPECT_EQ(colour->getParent(), nullptr);
    const std::vector<ScorePopup*> points = pointsShown();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]->getTotal(), 30);
    EXPECT_GT(points[0]->getLocalZOrder(), board->getLocalZOrder()) << "the points show over the bubbles";
}

TEST_F(BoardMatchingTest, IceCakesTouchingTheClearedGroupThawAsThePopsReachThem) {
    // The group (1, 3), (1, 4) and the shot at (1, 5); ice cakes at (0, 4) and (2, 4) touch it,
    // the one at (2, 9) touches only other colours.
    PlayBoard* board = playBoard({"3333p333333", "33344033333", "333333333p3"});
    board->emptyCell(2, 4);
    board->place(2, 4, 'q');  // a cracked ice cake thaws too
    const float delay = dockAt(board, 1, 5);

    EXPECT_EQ(board->cellsOf("thawBubble"), (std::vector<CellIndex>{{0, 4}, {2, 4}}));
    const engine::Vec2 dock = board->getCellPosition(1, 5);
    for (const BoardCall& call : board->callsOf("thawBubble")) {
        const float distance = board->getCellPosition(call.row, call.col).distance(dock);
        EXPECT_NEAR(call.delay, distance / (2 * kR) * 0.15f, 1e-5f);
    }
    EXPECT_EQ(board->mark(0, 4), 3);
    EXPECT_EQ(board->mark(2, 4), 3);
    EXPECT_EQ(board->mark(2, 9), 0);
    EXPECT_FLOAT_EQ(delay, 0.3f);  // (1, 3) pops four radii away, as long as the shake
}

TEST_F(BoardMatchingTest, PopsSpreadOutwardsAndScoreTenPerWholeRadiusFromTheShot) {
    // All of row 1 and the upper-left neighbour (0, 5) are of the shot's colour.
    PlayBoard* board = playBoard({"33333433333", "44444044444", kFull});
    FunnyNumber* score = FunnyNumber::create(NumberType::White, true, 0, 0);
    score->setNumber(1000);
    scene->addChild(score);
    board->setScorePointer(score);
    std::map<std::pair<int, int>, engine::RefPtr<engine::Sprite>> sprites;
    for (int col = 0; col < 11; ++col) {
        if (col != 5)
            sprites[{1, col}] = board->getCellSprite(1, col);
    }
    sprites[{0, 5}] = board->getCellSprite(0, 5);

    const float delay = dockAt(board, 1, 5);
    sprites[{1, 5}] = nullptr;  // the docked bubble was cleared before a test could hold it

    struct Expected {
        int row, col, points;
        float delay;
    };
    const Expected expected[] = {
        {1, 4, 20, 0.15f}, {1, 6, 20, 0.15f}, {0, 5, 20, 0.15f},  // the diagonal neighbour too
        {1, 3, 40, 0.3f},  {1, 7, 40, 0.3f},  {1, 2, 60, 0.45f},  {1, 8, 60, 0.45f},
        {1, 1, 80, 0.6f},  {1, 9, 80, 0.6f},  {1, 0, 100, 0.75f}, {1, 10, 100, 0.75f},
    };
    EXPECT_NEAR(delay, 0.75f, 1e-5f);
    for (const Expected& e : expected)
        EXPECT_EQ((sprites[{e.row, e.col}]->getTag()), e.points) << e.row << "," << e.col;

    // The docked bubble pops at once and scores nothing: it shows no "0".
    director->step(kFrame);
    EXPECT_TRUE(pointsShown().empty());

    // Each bubble shows until the frame that crosses its delay, and its points join the one
    // total that rises where the first of them popped.
    std::vector<int> totals;
    while (director->getTotalTime() < 0.8) {
        director->step(kFrame);
        const double now = director->getTotalTime();
        int popped = 0;
        for (const Expected& e : expected) {
            const bool gone = sprites[{e.row, e.col}]->getParent() == nullptr;
            EXPECT_EQ(gone, now >= e.delay - 1e-4) << e.row << "," << e.col << " at " << now;
            popped += gone ? e.points : 0;
        }
        const std::vector<ScorePopup*> points = pointsShown();
        ASSERT_EQ(points.size(), popped > 0 ? 1u : 0u) << "at " << now;
        if (popped > 0 && (totals.empty() || totals.back() != popped)) {
            EXPECT_EQ(points[0]->getTotal(), popped);
            totals.push_back(points[0]->getTotal());
        }
    }
    EXPECT_EQ(totals, (std::vector<int>{60, 140, 260, 420, 620}));
    const ScorePopup* total = pointsShown().at(0);
    EXPECT_FLOAT_EQ(total->getScale(), 0.75f);
    const float nearestPop = std::min({total->getPosition().distance(inWorld(board, 1, 4)),
                                       total->getPosition().distance(inWorld(board, 1, 6)),
                                       total->getPosition().distance(inWorld(board, 0, 5))});
    EXPECT_LT(nearestPop, kR / 2) << "where the first points popped (shaken a little), beside the shot";

    EXPECT_EQ(score->getNumber(), 1620);
    stepFrames(5);
    EXPECT_EQ(score->getShownValue(), 1620);
    stepSeconds(0.7f);
    EXPECT_EQ(pointsShown().size(), 1u) << "the total holds 0.9 s after its last points";
    stepSeconds(0.15f);
    EXPECT_TRUE(pointsShown().empty());
}

TEST_F(BoardMatchingTest, EachPopShowsTheBurstAndPlaysTheClearSound) {
    PlayBoard* board = playBoard({kFull, "33344033333", kFull});
    store.setBoolForKey("SoundOn", true);
    dockAt(board, 1, 5);
    audio.clear();
    stepSeconds(0.32f);
    const std::vector<std::string> effects = audio.getPlayedEffects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "audio/break.ogg"), 3);
    int bursts = 0;
    for (const engine::Node* child : board->getChildren())
        bursts += child->getName() == "bubble_clear" ? 1 : 0;
    EXPECT_EQ(bursts, 3);
}

TEST_F(BoardMatchingTest, AlternativeRuleClearsTouchedCellsThatStartAPair) {
    PlayBoard* board = playBoard({kEmpty, "00044000700"});
    const char colour = colourOf(board, '4');
    float vx = 0, vy = 1;
    const engine::Vec2 touching = board->getCellPosition(1, 3) - engine::Vec2{0, 1.2f * kR};
    ASSERT_TRUE(board->touchedBubble(board->convertToWorldSpace(touching), vx, vy, false));
    const float delay = board->dockBubbleMatch2(2, colour, touching);
    EXPECT_FLOAT_EQ(delay, 0.3f);
    EXPECT_EQ(board->getCellCode(1, 3), '0');
    EXPECT_EQ(board->getCellCode(1, 4), '0');
    EXPECT_EQ(board->getCellCode(1, 8), colourOf(board, '7'));
}

}  // namespace
}  // namespace game::testing
