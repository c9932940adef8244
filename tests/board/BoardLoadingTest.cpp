// A board filled from its level file: header start values, row lengths, every level
// character, the palette and its colour slots, the hexagonal outline and bad files.
#include <algorithm>
#include <set>

#include "BoardFixture.h"
#include "board/ClassicalBubble.h"
#include "board/SpinBubble.h"
#include "board/SwingBubble.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"

namespace game::testing {
namespace {

// Each test writes a level file through the fixture, creates a board from it and reads the outcome
// back through cell codes, cell sprites, counts and log lines. A cell code says what the cell
// holds, while its sprite is the node that shows it, so many tests check both. Order matters
// throughout: the file, and any random seed or removed animation data, must be in place before
// `create`, because the cells are filled during that call.
class BoardLoadingTest : public BoardFixture {
protected:
    // The base fixture is set up first, then the animation data is loaded, so that it is
    // registered before a test creates a board. Without it, loading a level with creatures would
    // log a line for each missing animation and break the checks for an empty log.
    void SetUp() override {
        BoardFixture::SetUp();
        loadBoardAnimations();
    }

    // Every call overwrites the same level file, so `levels` must contain the level that `number`
    // asks for. The new board joins the scene, and boards from earlier calls stay there until a
    // test removes them.
    ClassicalBubble* loadClassic(const std::string& levels, int number = 1) {
        writeLevels("classicalbubble.xml", levels);
        ClassicalBubble* board = ClassicalBubble::create(number);
        scene->addChild(board);
        return board;
    }

    // The text is as long as the board's column count, not the level's row string. A short row
    // therefore shows its padding as '0', and cells beyond the last column have to be checked
    // separately.
    static std::string rowText(BubbleClear* board, int row) {
        std::string text;
        for (int col = 0; col < board->getColumnCount(); ++col)
            text += board->getCellCode(row, col);
        return text;
    }
};

// The header values are positional: level number, bubbles, columns, colours. Whatever is left out
// keeps its start value (100, 12, 6), and a fifth value such as "77" changes nothing.
TEST_F(BoardLoadingTest, MissingHeaderNumbersKeepTheirStartValues) {
    struct Case {
        std::vector<std::string> attributes;
        int bubbles, columns, colours;
    };
    const Case cases[] = {
        {{"1"}, 100, 12, 6},
        {{"1", "30"}, 30, 12, 6},
        {{"1", "30", "9"}, 30, 9, 6},
        {{"1", "30", "9", "4"}, 30, 9, 4},
        {{"1", "30", "9", "8"}, 30, 9, 6},  // at most six colours
        {{"1", "30", "9", "4", "77"}, 30, 9, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes.size());
        BubbleClear* board = loadClassic(level(c.attributes, {"3"}));
        EXPECT_EQ(board->getTotalBubbles(), c.bubbles);
        EXPECT_EQ(board->getColumnCount(), c.columns);
        EXPECT_EQ(board->getColourCount(), c.colours);
        EXPECT_EQ(board->getRowCount(), 1);
        EXPECT_EQ(board->getLevelFileName(), "classicalbubble.xml");
    }
    // Neither missing values nor the cut from 8 colours to 6 counts as an error, so nothing is
    // logged.
    EXPECT_TRUE(logLines.empty());
}

// With five columns, "aa" is padded to "aa000" and the nine-character row is cut to "aaaaa". The
// empty row still takes up a row, which keeps "0a0a0" at row 3.
TEST_F(BoardLoadingTest, RowsShorterOrLongerThanTheColumnCount) {
    BubbleClear* board = loadClassic(level({"1", "50", "5"}, {"aa", "aaaaaaaaa", "", "0a0a0"}));
    EXPECT_EQ(board->getRowCount(), 4);  // row elements, the empty one included
    EXPECT_EQ(rowText(board, 0), "aa000");
    EXPECT_EQ(rowText(board, 1), "aaaaa");
    EXPECT_EQ(board->getCellCode(1, 5), CellCode::kOutsideBoard);  // beyond the level's columns
    EXPECT_EQ(rowText(board, 2), "00000");
    EXPECT_EQ(rowText(board, 3), "0a0a0");
    // An empty cell has no node at all, whereas a filled one has a sprite that is a direct child
    // of the board.
    EXPECT_EQ(board->getCellSprite(0, 2), nullptr);
    ASSERT_NE(board->getCellSprite(1, 4), nullptr);
    EXPECT_EQ(board->getCellSprite(1, 4)->getParent(), board);
}

// Character '1' draws a random colour from the first slots of the palette. With the colour count
// raised from 0 to 1 just the first slot is left, so the otherwise random row becomes predictable:
// fifteen times `palette[0]`.
TEST_F(BoardLoadingTest, TooManyColumnsAreLimitedToFifteenAndTooFewColoursToOne) {
    BubbleClear* board = loadClassic(level({"1", "50", "20", "0"}, {"11111111111111111111"}));
    EXPECT_EQ(board->getColumnCount(), 15);
    EXPECT_EQ(board->getColourCount(), 1);
    EXPECT_EQ(rowText(board, 0), std::string(15, board->getPalette()[0]));
    // One line is for the columns and one for the colours. The assertion stops the test before
    // `logLines[0]` could be read from an empty list.
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("20 columns"), std::string::npos);
}

// The digits '1' and '3' to '8' are not in this table because their result depends on the shuffled
// palette; other tests cover them. The number in a picture name is the character's own code: '2'
// is 50, giving bubble050.png, and 'a' is 97, giving bubble097.png.
TEST_F(BoardLoadingTest, EveryLevelCharacterReachesItsBuilder) {
    // Each character goes alone into cell (0, 1) of a roomy board.
    struct Case {
        char character;
        char code;            // what the cell holds afterwards
        const char* picture;  // the picture the cell's node shows; "" for a node without one
    };
    const Case cases[] = {
        {'0', '0', nullptr},
        {'2', '2', "bubble050.png"},
        {'9', '9', "bubble057.png"},
        {'a', 'a', "bubble097.png"},
        {'b', 'b', "bubble098.png"},
        {'c', 'c', "bubble099.png"},
        {'d', 'd', "bubble100.png"},
        {'e', 'e', "bubble101.png"},
        {'k', 'k', "bubble107.png"},
        {'l', 'l', "bubble108.png"},
        {'p', 'p', "bubble112.png"},
        {'r', 'r', "bubble114.png"},
        {'s', 's', "bubble115.png"},
        {'A', 'A', "bubble065.png"},
        {'f', 'f', ""},
        {'g', 'g', ""},
        {'h', 'h', ""},
        {'i', 'i', ""},
        {'j', 'j', ""},
        {'u', 'u', "bubble117.png"},
        {'v', 'v', "bubble118.png"},
        {'w', 'w', ""},
        {'x', 'x', ""},
        {'y', 'y', ""},
        {'z', 'z', ""},
        {'m', '0', nullptr},
        {'n', '0', nullptr},
        {'o', '0', nullptr},
        {'q', '0', nullptr},
        {'t', '0', nullptr},
        {'{', '0', nullptr},
        {'~', '0', nullptr},
    };
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.character));
        // The leading '0' moves the character to column 1. A large monster needs this: a triangle
        // at (0, 0) would reach for (1, -1) and be turned into a plain bubble, while at (0, 1) it
        // covers (1, 0) and (1, 1).
        BubbleClear* board = loadClassic(level({"1", "50", "11", "6"}, {std::string("0") + c.character}));
        EXPECT_EQ(board->getCellCode(0, 1), c.code);
        engine::Sprite* node = board->getCellSprite(0, 1);
        // A null picture means that no node may exist, which differs from "", where a node exists
        // without a sprite frame of its own. Leaving the round here also keeps `*c.picture` below
        // from reading a null pointer.
        if (!c.picture) {
            EXPECT_EQ(node, nullptr);
            continue;
        }
        ASSERT_NE(node, nullptr);
        // Frames are compared by pointer, so the node must show the very frame object held in the
        // cache, not an equal copy.
        EXPECT_EQ(node->getSpriteFrame(), *c.picture ? cache->getSpriteFrameByName(c.picture) : nullptr);
    }
    EXPECT_TRUE(logLines.empty());
}

// The blank rows leave space for the cells that large monsters cover below their top cell: the
// rhombus from row 2 reaches row 4, and the hexagon from row 5 reaches row 7.
TEST_F(BoardLoadingTest, SpecialCellsAreBuiltWithTheirParts) {
    BubbleClear* board = loadClassic(level({"1", "50", "11", "6"}, {"0g0j00u", "", "00x00y", "", "", "z"}));
    // Rockets: the arrow turned towards their side under a hollow glass.
    engine::Node* left = board->getCellSprite(0, 1);
    ASSERT_NE(left->getChildByTag(15), nullptr);
    EXPECT_FLOAT_EQ(left->getChildByTag(15)->getRotation(), -90);
    EXPECT_FLOAT_EQ(board->getCellSprite(0, 3)->getChildByTag(15)->getRotation(), 90);
    ASSERT_NE(left->getChildByTag(20), nullptr);
    EXPECT_EQ(left->getChildByTag(20)->getLocalZOrder(), 5);
    // The spider is remembered for the swing board.
    EXPECT_EQ(board->getSpiderRow(), 0);
    EXPECT_EQ(board->getSpiderCol(), 6);
    // A triangle at (2, 2) covers (3, 1) and (3, 2) with one node tagged with its top cell.
    engine::Sprite* triangle = board->getCellSprite(2, 2);
    ASSERT_NE(triangle, nullptr);
    // The tag is row × columns + column, here 2 × 11 + 2 = 24. All cells of a monster share one
    // node, so the tag leads from any of them back to the top cell.
    EXPECT_EQ(triangle->getTag(), 2 * 11 + 2);
    EXPECT_EQ(board->getCellSprite(3, 1), triangle);
    EXPECT_EQ(board->getCellSprite(3, 2), triangle);
    EXPECT_EQ(board->getCellCode(3, 1), 'x');
    // The node sits below its top cell by about 73 / 1.732, which is the distance from a corner to
    // the middle of an equilateral triangle whose side is one bubble diameter (73).
    EXPECT_NEAR(triangle->getPositionY(), board->getCellPosition(2, 2).y - 42.147804f, 1e-3f);
    // A rhombus at (2, 5) covers (3, 4), (3, 5) and (4, 5) and sits between its middle pair.
    engine::Sprite* rhombus = board->getCellSprite(2, 5);
    EXPECT_EQ(board->getCellSprite(4, 5), rhombus);
    EXPECT_EQ(board->getCellCode(3, 4), 'y');
    // Row 3 is odd, so columns 4 and 5 have their centres at 10 and 12 radii. The middle, 11
    // radii, is also the x of the top cell (2, 5).
    EXPECT_FLOAT_EQ(rhombus->getPositionX(),
                    (board->getCellPosition(3, 4).x + board->getCellPosition(3, 5).x) / 2);
    // A hexagon at (5, 0), an odd row: it covers seven cells around (6, 1).
    engine::Sprite* hexagon = board->getCellSprite(5, 0);
    // These are the centre (6, 1) and its six neighbours. Row 6 is even, so its neighbours in rows
    // 5 and 7 are in columns 0 and 1.
    const CellIndex covered[] = {{5, 0}, {5, 1}, {6, 0}, {6, 1}, {6, 2}, {7, 0}, {7, 1}};
    for (CellIndex cell : covered)
        EXPECT_EQ(board->getCellSprite(cell.row, cell.col), hexagon);
    EXPECT_EQ(hexagon->getPosition(), board->getCellPosition(6, 1));
}

/// The creature animation under a creature's node, or nullptr.
engine::Armature* figureOf(const engine::Node* node) {
    // Tag 1 is not reserved for creatures: coloured bubbles keep their shine there and some others
    // their glass. The cast turns such a child, or a missing one, into nullptr.
    return node ? dynamic_cast<engine::Armature*>(node->getChildByTag(1)) : nullptr;
}

// Children with a higher z-order are drawn later, so the first three figures (0) lie beneath their
// glass or frame (5). The hexagon is the other way round, with its figure at 5 above a frame at 0.
TEST_F(BoardLoadingTest, CreaturesPlayTheirIdleMovementUnderOrOverTheirFrames) {
    BubbleClear* board = loadClassic(level({"1", "50", "11", "6"}, {"w0x00y", "", "", "", "", "z"}));
    struct Case {
        CellIndex cell;
        const char* animation;
        int animationZ;
        int frameZ;  // the glass of the rabbit, the frame of the others (tag 2)
    };
    const Case cases[] = {
        {{0, 0}, "rabbit_sprite", 0, 5},
        {{0, 2}, "triangle_sprite", 0, 5},
        {{0, 5}, "rhombus_sprite", 0, 5},
        {{5, 0}, "hexagon_sprite", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        engine::Sprite* node = board->getCellSprite(c.cell.row, c.cell.col);
        engine::Armature* figure = figureOf(node);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->getArmatureData().name, c.animation);
        EXPECT_EQ(figure->getLocalZOrder(), c.animationZ);
        EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), "play");
        EXPECT_TRUE(figure->getAnimation()->isPlaying());
        ASSERT_NE(node->getChildByTag(2), nullptr);
        EXPECT_EQ(node->getChildByTag(2)->getLocalZOrder(), c.frameZ);
    }
    EXPECT_TRUE(logLines.empty());
}

TEST_F(BoardLoadingTest, CreaturesWithoutTheirAnimationsStillLoad) {
    // The data has to go before the board is loaded, since the figures are created along with the
    // cells. `SetUp` loads it again for the next test.
    engine::ArmatureDataManager::getInstance()->removeAll();
    BubbleClear* board = loadClassic(level({"1", "50", "11", "6"}, {"w0x00y", "", "", "", "", "z"}));
    for (CellIndex cell : {CellIndex{0, 0}, CellIndex{0, 2}, CellIndex{0, 5}, CellIndex{5, 0}}) {
        engine::Sprite* node = board->getCellSprite(cell.row, cell.col);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(figureOf(node), nullptr);
        EXPECT_NE(node->getChildByTag(2), nullptr) << "the frame still shows";
    }
    // A missing animation affects the figure alone: the rhombus still claims the cells it covers,
    // such as (1, 4).
    EXPECT_EQ(board->getCellCode(1, 4), 'y');
    EXPECT_EQ(logLines.size(), 4u) << "one line for each missing animation";
}

// Placement is all or nothing. In "00yx" the rhombus at (2, 2) is built first and takes (3, 1),
// (3, 2) and (4, 2). The triangle at (2, 3) then finds (3, 2) taken, so its own cell becomes '2'
// and (3, 3), which was free, stays '0' instead of being half claimed.
TEST_F(BoardLoadingTest, LargeMonsterWithoutRoomBecomesAnEmptyBubble) {
    // (0, 0): the triangle would need (1, -1). (2, 3): the triangle would need (3, 2), which
    // the rhombus placed just before it already covers.
    BubbleClear* board = loadClassic(level({"1", "50", "11", "6"}, {"x", "", "00yx", "", ""}));
    EXPECT_EQ(board->getCellCode(0, 0), '2');
    EXPECT_EQ(board->getCellCode(1, 0), '0');
    EXPECT_EQ(board->getCellCode(2, 2), 'y');
    EXPECT_EQ(board->getCellCode(2, 3), '2');
    EXPECT_EQ(board->getCellCode(3, 2), 'y');
    EXPECT_EQ(board->getCellCode(3, 3), '0');
}

// The three characters stand for three cases: '3' has a shine just above the bubble (z 1), 's' has
// glass further up (z 5), and 'a' has no children. Shine and glass share tag 1, so the z-order and
// position tell them apart.
TEST_F(BoardLoadingTest, BubblesCarryTheirShineOrGlass) {
    BubbleClear* board = loadClassic(level({"1", "50", "11", "6"}, {"3sa"}));
    engine::Sprite* colour = board->getCellSprite(0, 0);
    EXPECT_EQ(colour->getAnchorPoint(), BubbleClear::kBubbleAnchor);
    EXPECT_EQ(colour->getPosition(), board->getCellPosition(0, 0));
    engine::Node* shine = colour->getChildByTag(1);
    ASSERT_NE(shine, nullptr);
    EXPECT_EQ(shine->getLocalZOrder(), 1);
    EXPECT_EQ(shine->getPosition(), engine::Vec2(37, 40));
    engine::Node* glass = board->getCellSprite(0, 1)->getChildByTag(1);
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->getLocalZOrder(), 5);
    EXPECT_EQ(glass->getPosition(), engine::Vec2(79 / 2.0f, 77 / 2.0f));
    EXPECT_EQ(board->getCellSprite(0, 2)->getChildrenCount(), 0u);
}

// The second row lists the slots in reverse, so each slot is used in both rows and in different
// columns. A colour chosen per cell or per row would not match the palette at all 24 cells.
TEST_F(BoardLoadingTest, ColourSlotsKeepOneColourWithinAPlayAndChangeBetweenPlays) {
    const std::string levels = level({"1", "50", "12", "6"}, {"345678345678", "876543876543"});
    std::set<std::string> palettes;
    for (std::uint32_t play = 0; play < 8; ++play) {
        // The seed is set before loading because the palette is shuffled while the board is
        // created. Fixed seeds make the eight plays repeatable.
        engine::Random::seed(1000 + play);
        BubbleClear* board = loadClassic(levels);
        const auto& palette = board->getPalette();
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 12; ++col) {
                // Slot characters start at '3', so '3' is palette index 0 and '8' is index 5.
                const char slot = row == 0 ? "345678345678"[col] : "876543876543"[col];
                EXPECT_EQ(board->getCellCode(row, col), palette[static_cast<std::size_t>(slot - '3')]);
            }
        }
        palettes.insert(std::string(palette.begin(), palette.end()));
    }
    // Two seeds may well give the same order, so the test asks for more than one palette rather
    // than eight.
    EXPECT_GT(palettes.size(), 1u);
}

// The colour count limits random draws, not slots named in the level. With a count of 4, '1' draws
// from indexes 0 to 3, yet '7' and '8' still give indexes 4 and 5.
TEST_F(BoardLoadingTest, RandomColourUsesOnlyTheFirstColourCountSlots) {
    BubbleClear* board = loadClassic(level({"1", "50", "15", "4"}, rows(20, "111111111111111")) +
                                     level({"2", "50", "15", "4"}, {"78"}));
    const auto& palette = board->getPalette();
    std::set<char> drawn;
    for (int row = 0; row < 20; ++row) {
        for (int col = 0; col < 15; ++col)
            drawn.insert(board->getCellCode(row, col));
    }
    // Equal sets check both directions: no colour outside the four appears, and each of the four
    // does. With 300 draws, missing one by chance is practically impossible.
    EXPECT_EQ(drawn, (std::set<char>{palette[0], palette[1], palette[2], palette[3]}));

    BubbleClear* slots = loadClassic(level({"2", "50", "15", "4"}, {"78"}), 2);
    EXPECT_EQ(slots->getCellCode(0, 0), slots->getPalette()[4]);
    EXPECT_EQ(slots->getCellCode(0, 1), slots->getPalette()[5]);
}

// Sorting removes the order and keeps the contents, so a lost or repeated colour would show up as
// a string other than "345678".
TEST_F(BoardLoadingTest, PaletteIsAlwaysAPermutationOfTheSixColours) {
    BubbleClear* board = loadClassic(level({"1"}, {}));
    for (std::uint32_t seed = 0; seed < 500; ++seed) {
        engine::Random::seed(seed);
        board->disorganizeColors();
        std::string palette(board->getPalette().begin(), board->getPalette().end());
        std::sort(palette.begin(), palette.end());
        ASSERT_EQ(palette, "345678") << seed;
    }
}

// In the first board '4' is the one colour present, as 'a' and '0' give none, so every draw must
// return `palette[1]`. The second board has no coloured bubble at all, and the draw falls back to
// the first three palette slots, following its colour count of 3.
TEST_F(BoardLoadingTest, ShooterColoursComeFromTheVisibleBoardOrThePalette) {
    // Placed in the game scene, as boards are: only the rows on screen give colours.
    BubbleClear* board = loadClassic(level({"1", "50", "11", "3"}, {"0a0", "404"}));
    board->locatePosition();
    const char four = board->getPalette()[1];
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_EQ(board->getColorVal(), four);

    BubbleClear* bare = loadClassic(level({"1", "50", "11", "3"}, {"aaa", "222"}));
    bare->locatePosition();
    const auto& palette = bare->getPalette();
    std::set<char> drawn;
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(bare->getColorVal());
    EXPECT_EQ(drawn, (std::set<char>{palette[0], palette[1], palette[2]}));
}

TEST_F(BoardLoadingTest, TheFirstColoursOfALevelComeFromTheRowsOnScreenOnly) {
    // Twenty rows: once risen, the top eight lie above the screen. They hold only the colour of
    // slot "3", the rows on screen only that of slot "4".
    std::vector<std::string> rows(8, "33333333333");
    // `resize` keeps the first eight rows and appends twelve new ones, so rows 8 to 19 hold slot
    // "4".
    rows.resize(20, "44444444444");
    ClassicalBubble* board = loadClassic(level({"1", "50", "11", "6"}, rows));
    board->locatePosition();
    // The rise takes 2 seconds; the extra tenth makes sure that it has ended. The lowest row then
    // stands at 704, and with about 54.2 between rows the top row is near 1734. That is 8.4 rows
    // above the screen's edge at 1280, which gives a row offset of 8.
    stepSeconds(2.1f);
    ASSERT_EQ(board->getRowOffset(), 0) << "no search has run since the board rose";
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_EQ(board->getColorVal(), board->getPalette()[1]) << draw;
    // Nothing but colour draws has happened since the offset was 0, so drawing a colour must
    // itself bring the offset up to date. With the old value the hidden rows would have supplied
    // slot "3".
    EXPECT_EQ(board->getRowOffset(), 8);
}

// The last case is 2^32 + 11. Cut down to 32 bits it would pass as a plausible 11, so the expected
// 100 shows that the value was rejected, not wrapped.
TEST_F(BoardLoadingTest, ABubbleCountBelowTwoBecomesTwoAndIsLogged) {
    struct Case {
        const char* declared;
        int bubbles;
        bool logged;
    };
    const Case cases[] = {
        {"2", 2, false},
        {"1", 2, true},
        {"0", 2, true},
        {"-5", 2, true},
        // Too large to be a number: the header stops there and the start value stands.
        {"4294967307", 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declared);
        // The log is emptied for each case because the count below covers exactly two boards, one
        // classic and one spin, with one line each when the value is refused.
        logLines.clear();
        BubbleClear* classic = loadClassic(level({"1", c.declared, "11", "6"}, {"3"}));
        EXPECT_EQ(classic->getTotalBubbles(), c.bubbles);
        writeLevels("spinbubble.xml", level({"1", c.declared, "11", "6"}, {}));
        SpinBubble* spin = SpinBubble::create(1);
        EXPECT_EQ(spin->getTotalBubbles(), c.bubbles);
        EXPECT_EQ(logLines.size(), c.logged ? 2u : 0u);
        // The rejected number is logged too, but with the start value kept, so the text about 2
        // bubbles is expected just for the raised counts.
        if (c.logged && c.bubbles == 2)
            EXPECT_NE(logLines[0].find("the shooter gets 2"), std::string::npos) << logLines[0];
    }
}

// The monster's top cell is in row 1, an odd row, so the cells below it shift right: the triangle
// covers (2, 4) and (2, 5). That makes 3 rows in use although the level lists 2. The rhombus and
// the hexagon reach row 3 and make it 4.
TEST_F(BoardLoadingTest, ALargeMonsterInTheLastRowsCountsItsCellsAsRowsInUse) {
    struct Case {
        const char* name;
        std::string lastRow;
        int rowCount;
        CellIndex lowestCell;
    };
    const Case cases[] = {
        {"a triangle", "0000x000000", 3, {2, 4}},
        {"a rhombus", "0000y000000", 4, {3, 4}},
        {"a hexagon", "0000z000000", 4, {3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClassicalBubble* board = loadClassic(level({"1", "50", "11", "6"}, {"33333333333", c.lastRow}));
        board->locatePosition();
        EXPECT_EQ(board->getRowCount(), c.rowCount);
        // The first count comes from loading; this one is taken again from the cells. Both must
        // include the covered cells, or the board would place itself by a row that is too high.
        board->refreshMaxRow();
        EXPECT_EQ(board->getRowCount(), c.rowCount) << "its lowest cell is the lowest row in use";
        // A shot coming up under the monster's lowest cell meets it there.
        const engine::Vec2 under = board->getCellPosition(c.lowestCell.row, c.lowestCell.col) -
                                   engine::Vec2{0, 1.2f * BoardGeometry::kBubbleRadius};
        // The direction is straight up. The test point is 1.2 radii below the cell's centre, well
        // within one bubble diameter, and is converted because `touchedBubble` takes scene
        // coordinates while cell positions are the board's own.
        float vx = 0, vy = 1;
        EXPECT_TRUE(board->touchedBubble(board->convertToWorldSpace(under), vx, vy, true));
        // The board leaves the scene so that the next case starts without it.
        board->removeFromParent();
    }
}

TEST_F(BoardLoadingTest, MissingOrBrokenFileGivesAnEmptyBoardAndOneLine) {
    // The missing file must come first: the later cases write to the same path and nothing in the
    // loop deletes it again.
    const std::pair<const char*, const char*> cases[] = {{"missing", nullptr},
                                                         {"not XML", "<levels><level a=\"1\"><row>333</row>"},
                                                         {"binary", "\x01\xff\xfe"}};
    for (auto [name, content] : cases) {
        SCOPED_TRACE(name);
        clearLog();
        if (content)
            writeAsset("levels/classicalbubble.xml", content);
        ClassicalBubble* board = ClassicalBubble::create(1);
        // A bad file still yields a board, with the start values 100 and 12 and no rows, so
        // callers get an object they can place and scroll.
        ASSERT_NE(board, nullptr);
        scene->addChild(board);
        EXPECT_EQ(board->getRowCount(), 0);
        EXPECT_EQ(board->getTotalBubbles(), 100);
        EXPECT_EQ(board->getColumnCount(), 12);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("levels/classicalbubble.xml"), std::string::npos);
        EXPECT_EQ(board->locatePosition(), 2.0f);  // an empty board still places itself
        // Scrolling an empty board must still end the round, and at once: no time is stepped
        // before the check.
        board->relocatePosition(0);
        EXPECT_TRUE(board->getRoundOver());
    }
}

// The level gives 12 full rows, but a board of side 11 keeps 11, and row 11 counts as outside. In
// row 0, six cells are filled and five are outside.
TEST_F(BoardLoadingTest, HexagonalOutlineKeepsOutsideCellsOffTheBoard) {
    // Every cell filled, the spin centre in the middle, where a spin level must have it.
    std::vector<std::string> full = rows(12, "33333333333");
    full[5] = "33333v33333";
    writeLevels("spinbubble.xml", level({"1", "60", "11", "5"}, full));
    SpinBubble* board = SpinBubble::create(1);
    scene->addChild(board);
    EXPECT_EQ(board->getRowCount(), 11);
    EXPECT_EQ(board->getColumnCount(), 11);
    const int cellsPerRow[] = {6, 8, 8, 9, 9, 11, 9, 9, 8, 8, 6};
    for (int row = 0; row < 11; ++row) {
        int filled = 0;
        int outside = 0;
        for (int col = 0; col < 11; ++col) {
            const char code = board->getCellCode(row, col);
            filled += CellCode::isColour(code) || code == CellCode::kSpinCentre;
            outside += code == CellCode::kOutsideBoard;
        }
        EXPECT_EQ(filled, cellsPerRow[row]) << row;
        // Since every cell was given a bubble, each one must be either filled or outside. A
        // smaller sum would mean that a cell inside the outline had been left empty.
        EXPECT_EQ(filled + outside, 11) << row;
    }
    for (int col = 0; col < 11; ++col)
        EXPECT_EQ(board->getCellCode(11, col), CellCode::kOutsideBoard);
    EXPECT_EQ(board->getCellCode(0, 2), CellCode::kOutsideBoard);
    EXPECT_TRUE(CellCode::isColour(board->getCellCode(0, 3)));
    // The width is 11 diameters, without the extra radius that a classic board adds for its
    // shifted odd rows. The height is ten row steps between 11 rows plus one diameter, about 705.
    EXPECT_FLOAT_EQ(board->getContentSize().width, 36.5f * 22);
    EXPECT_FLOAT_EQ(board->getContentSize().height, 36.5f * 1.732f * 10 + 73);
}

// An even size goes up to the next odd one (10 becomes 11), but 15 is the limit, so 16 ends at 15.
// The row count equals the side even though the level lists a single row.
TEST_F(BoardLoadingTest, SpinAndSwingSizesAreSquareAndOdd) {
    const std::pair<std::string, int> sizes[] = {{"10", 11}, {"11", 11}, {"7", 7}, {"15", 15}, {"16", 15}};
    for (const auto& [declared, side] : sizes) {
        SCOPED_TRACE(declared);
        writeLevels("swingbubble.xml", level({"4", "40", declared, "6"}, {"u"}));
        SwingBubble* board = SwingBubble::create(4);
        EXPECT_EQ(board->getColumnCount(), side);
        EXPECT_EQ(board->getRowCount(), side);
        EXPECT_EQ(board->getTotalBubbles(), 40);
    }
}

}  // namespace
}  // namespace game::testing
