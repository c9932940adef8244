// Eggs, ice cakes, wood gears and colourful bubbles on small boards written as text: what each
// turns into what, and when it shows.
#include "SpecialsFixture.h"
#include "engine/core/Ref.h"

namespace game::testing {
namespace {

const std::string kFull = "33333333333";
const std::string kEmpty = "00000000000";
using Rows = std::vector<std::string>;

// Which cells touch depends on the row: on an odd row, cell (r, c) meets columns c and c + 1 above
// and below; on an even row, c - 1 and c. So (1, 5) touches (2, 5) and (2, 6), while (2, 4)
// touches (1, 3) and (1, 4). Each expected board here rests on this.
class BoardTransformingTest : public SpecialsFixture {};

TEST_F(BoardTransformingTest, AnEggHatchesIntoItsCellAndEveryEmptyCellAroundIt) {
    // Two colour neighbours above, four empty ones beside and below.
    PlayBoard* board = specialBoard({kFull, "44440b04444", kEmpty});
    // Held by a RefPtr because the hatching puts a new sprite in the cell; the shell must outlive
    // its removal for the last check to read its parent.
    engine::RefPtr<engine::Sprite> egg = board->getCellSprite(1, 5);
    // The hatched bubbles take the last shot's colour, so it is set before the transform. colourOf
    // turns a digit of the rows into the board's code for it.
    board->setLastShotCode(colourOf(board, '5'));
    EXPECT_FLOAT_EQ(board->bubbleTransform(1, 5), 0.2f);
    EXPECT_EQ(text(board, 3), (Rows{kFull, "44445554444", "00000550000"}));
    EXPECT_EQ(egg->getLocalZOrder(), 5);
    EXPECT_EQ(timesPlayed("audio/egg.ogg"), 1);
    // The codes change within the call, but the new sprites start at almost no size and grow only
    // after the returned delay.
    ASSERT_EQ(board->getCellSprite(2, 5)->getScale(), 0.001f);
    stepSeconds(0.1f);
    EXPECT_LT(board->getCellSprite(2, 5)->getScale(), 0.01f) << "hatched bubbles wait 0.2 s";
    stepSeconds(0.35f);
    for (CellIndex cell :
         {CellIndex{1, 4}, CellIndex{1, 5}, CellIndex{1, 6}, CellIndex{2, 5}, CellIndex{2, 6}})
        EXPECT_FLOAT_EQ(board->getCellSprite(cell.row, cell.col)->getScale(), 1.0f);
    EXPECT_EQ(egg->getParent(), nullptr) << "the shell has gone";
}

TEST_F(BoardTransformingTest, AnEggInTheLowestRowFillsTheRowBelow) {
    // The egg at (1, 3) has (2, 3) and (2, 4) below it, in a row not yet in use, so the row count
    // must grow from 2 to 3.
    PlayBoard* board = specialBoard({kFull, "333b3333333"});
    ASSERT_EQ(board->getRowCount(), 2);
    board->setLastShotCode(colourOf(board, '4'));
    board->bubbleTransform(1, 3);
    EXPECT_EQ(board->getRowCount(), 3);
    EXPECT_EQ(text(board, 3), (Rows{kFull, "33343333333", "00044000000"}));
}

TEST_F(BoardTransformingTest, ADockingHatchesAnEggNextToIt) {
    PlayBoard* board = specialBoard({kFull, "3b000000000", kEmpty});
    // The shot lands at (2, 1), below the egg at (1, 1). The egg fills its own cell, (1, 2) and
    // (2, 2), which makes four touching bubbles of one colour that still stay.
    dockAt(board, 2, 1, '5');
    EXPECT_EQ(text(board, 3), (Rows{kFull, "35500000000", "05500000000"}))
        << "the hatched bubbles are not matched on this move";
}

TEST_F(BoardTransformingTest, IceCakesCrackThenShatterAndFreezeTheirColourNeighbours) {
    // A docking next to an ice cake cracks it; the next shatters it.
    PlayBoard* board = specialBoard({kFull, "333p3333333", kEmpty});
    // A 6 matches nothing around it, so no group clears and the crack comes from the docking
    // alone.
    dockAt(board, 2, 3, '6');
    EXPECT_EQ(text(board, 2)[1], "333q3333333");
    EXPECT_EQ(board->getCellSprite(1, 3)->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("bubble113.png"));
    stepSeconds(0.6f);

    board->removeFromParent();
    // Drops the first board's sounds, so the count at the end covers only the shatter.
    audio.clear();
    board = specialBoard({kFull, "3350b333333", "000dp000000"});
    board->place(1, 3, CellCode::kCrackedIceCake);  // no level holds a cracked one
    // Of the six neighbours of (1, 3), the colours at (0, 3), (0, 4) and (1, 2) freeze, and the
    // shattered cell itself is left empty.
    EXPECT_FLOAT_EQ(board->bubbleTransform(1, 3), 0.1f);
    // Every colour neighbour freezes; the egg, the bomb and the ice cake do not.
    EXPECT_EQ(text(board, 3), (Rows{"333pp333333", "33p0b333333", "000dp000000"}));
    EXPECT_EQ(score->getNumber(), 50);
    engine::Sprite* frozen = board->getCellSprite(0, 3);
    EXPECT_EQ(frozen->getScale(), 0.001f);
    stepSeconds(0.4f);
    EXPECT_LT(frozen->getScale(), 0.01f) << "the ice shows 0.45 s after the shatter";
    stepSeconds(0.15f);
    EXPECT_FLOAT_EQ(frozen->getScale(), 1.0f);
    EXPECT_EQ(timesPlayed("audio/egg.ogg"), 2) << "the burst of ice and the freezing";
}

TEST_F(BoardTransformingTest, AClearedGroupThawsTheIceCakesItTouches) {
    // An ice cake that was never cracked becomes a bubble of the shot's colour; the one that
    // touches only other colours stays.
    PlayBoard* board = specialBoard({kFull, "p4400000000", "0000000000p"});
    // The shot completes a group of three, (1, 1) to (1, 3), which touches the ice cake at (1, 0)
    // but not the one at (2, 10).
    dockAt(board, 1, 3, '4');
    EXPECT_EQ(text(board, 3), (Rows{kFull, "40000000000", "0000000000p"}));
    engine::Sprite* thawed = board->getCellSprite(1, 0);
    // The cell holds its new colour at once, while the sprite starts invisible and fades in.
    EXPECT_EQ(thawed->getOpacity(), 0);
    stepSeconds(1.0f);
    EXPECT_EQ(thawed->getOpacity(), 255);
    EXPECT_FLOAT_EQ(thawed->getScale(), 1.0f);
}

TEST_F(BoardTransformingTest, AWoodGearTurnsItsRingOnePlaceClockwise) {
    // The gear at (2, 4): a rocket to its north-west, an empty cell to its west.
    PlayBoard* board = specialBoard({kFull, "333g8333333", "3330l733333", "33356333333"});
    // Both sprites are taken before the turn, since afterwards these cells hold other sprites: the
    // rocket moves to (1, 4) and the 7 to (3, 4).
    engine::RefPtr<engine::Sprite> rocket = board->getCellSprite(1, 3);
    engine::RefPtr<engine::Sprite> colour = board->getCellSprite(2, 5);
    board->afterShot(2, 4);
    // The empty cell travels like a bubble: west to north-west, leaving (1, 3) vacant, while the 5
    // from the south-west fills (2, 3).
    EXPECT_EQ(text(board, 4), (Rows{kFull, "3330g333333", "3335l833333", "33367333333"}));
    EXPECT_EQ(timesPlayed("audio/woodgear.ogg"), 1);
    stepSeconds(0.55f);
    EXPECT_EQ(rocket->getPosition(), board->getCellPosition(1, 4));
    EXPECT_FLOAT_EQ(rocket->getRotation(), 0) << "a rocket keeps pointing its way";
    EXPECT_FLOAT_EQ(rocket->getChildByTag(15)->getRotation(), -90);
    // One place in a ring of six is 60 degrees; the child turns back by as much.
    EXPECT_FLOAT_EQ(colour->getRotation(), 60);
    EXPECT_FLOAT_EQ(colour->getChildByTag(1)->getRotation(), -60) << "its shine stays upright";
    EXPECT_FLOAT_EQ(colour->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(board->getCellSprite(2, 4)->getRotation(), 60);
}

TEST_F(BoardTransformingTest, AGearAtTheEdgeTurnsTheCellsItHasAndAMonsterJamsIt) {
    struct Case {
        const char* name;
        Rows rows;
        CellIndex gear;
        Rows after;
    };
    // The gear at (0, 0) has just two neighbours, (0, 1) and (1, 0), so one place round is a swap.
    // A triangle is written as a single x but read back as an x in each cell it covers, hence the
    // two in the row below.
    const Case cases[] = {
        {"corner: east and south-east swap",
         {"l4333333333", "53333333333"},
         {0, 0},
         {"l5333333333", "43333333333"}},
        {"a triangle in the ring",
         {kFull, "333l3x33333", "33333000000"},
         {1, 3},
         {kFull, "333l3x33333", "33333xx0000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayBoard* board = specialBoard(c.rows);
        board->afterShot(c.gear.row, c.gear.col);
        EXPECT_EQ(text(board, static_cast<int>(c.after.size())), c.after);
        board->removeFromParent();
    }
}

TEST_F(BoardTransformingTest, APoppedColourfulBubbleRecoloursOnlyNeighboursOfOtherColours) {
    // Around the colourful bubble (1, 2): two of the shot's colour (0, 3), (2, 3), three others.
    PlayBoard* board = specialBoard({"33343333333", "33c53333333", "00640000000"});
    // Holding the old sprite keeps its address from being reused, so the pointer comparison below
    // proves that it was not replaced.
    engine::RefPtr<engine::Sprite> same = board->getCellSprite(0, 3);
    engine::RefPtr<engine::Sprite> other = board->getCellSprite(0, 2);
    board->setLastShotCode(colourOf(board, '4'));
    board->createClearAction(1, 2, 0.1f, 10);
    // The cells (0, 2), (1, 1), (1, 3) and (2, 2) turn to 4, and the popped cell is left empty.
    EXPECT_EQ(text(board, 3), (Rows{"33443333333", "34043333333", "00440000000"}));
    EXPECT_EQ(board->getCellSprite(0, 3), same.get()) << "a bubble of the shot's colour stays as it is";
    stepSeconds(0.15f);
    EXPECT_EQ(other->getParent(), nullptr);
    const std::vector<engine::Node*> bursts = animationsShown(board, "colorful");
    // An ASSERT, as bursts[0] is read next and an empty list must end the test here.
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getPosition(), board->getCellPosition(1, 2));
    EXPECT_FLOAT_EQ(bursts[0]->getScale(), 2.0f);
    EXPECT_EQ(timesPlayed("audio/winbom.ogg"), 1);
}

}  // namespace
}  // namespace game::testing
