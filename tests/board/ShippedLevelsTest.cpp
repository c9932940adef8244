// Every level the game ships loads cleanly on its board kind: nothing logged, bubbles of
// the level's colours, creatures where the file places them, and the anchor the spin and
// swing boards hang on.
#include <tinyxml2.h>

#include <functional>

#include "BoardFixture.h"
#include "board/BubbleClear.h"
#include "board/ClassicalBubble.h"
#include "board/SingleScreen.h"
#include "board/SlideBubble.h"
#include "board/SpinBubble.h"
#include "board/SwingBubble.h"

namespace game::testing {
namespace {

struct Kind {
    const char* file;
    std::function<BubbleClear*(int)> create;
    int minimumLevels;
    char anchor;  // a code the board must hold at its anchor cell, or 0
};

const Kind kKinds[] = {
    {"classicalbubble.xml", [](int n) { return ClassicalBubble::create(n); }, 5, 0},
    {"slidebubble.xml", [](int n) { return SlideBubble::create(n); }, 1, 0},
    {"spinbubble.xml", [](int n) { return SpinBubble::create(n); }, 1, CellCode::kSpinCentre},
    {"swingbubble.xml", [](int n) { return SwingBubble::create(n); }, 1, CellCode::kSpider},
    {"singlescreen.xml", [](int n) { return SingleScreen::create(n); }, 1, 0},
    {"bubbleclear.xml", [](int n) { return BubbleClear::create(n); }, 1, 0},
};

class ShippedLevelsTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::FileUtils::getInstance()->setAssetRoot(PAWPOP_SOURCE_ASSETS);
        loadBoardAnimations();
    }

    // The level numbers and row texts of a shipped file, read independently of the board.
    static std::vector<std::pair<int, std::vector<std::string>>> levelsOf(const std::string& file) {
        tinyxml2::XMLDocument document;
        EXPECT_EQ(document.LoadFile((std::string(PAWPOP_SOURCE_ASSETS) + "/levels/" + file).c_str()),
                  tinyxml2::XML_SUCCESS);
        std::vector<std::pair<int, std::vector<std::string>>> levels;
        if (!document.RootElement())
            return levels;
        for (auto* element = document.RootElement()->FirstChildElement(); element;
             element = element->NextSiblingElement()) {
            std::vector<std::string> rows;
            for (auto* row = element->FirstChildElement(); row; row = row->NextSiblingElement()) {
                rows.emplace_back(row->GetText() ? row->GetText() : "");
            }
            levels.emplace_back(element->FirstAttribute()->IntValue(), rows);
        }
        return levels;
    }
};

TEST_F(ShippedLevelsTest, EveryLevelLoadsCleanlyOnItsBoard) {
    for (const Kind& kind : kKinds) {
        const auto levels = levelsOf(kind.file);
        EXPECT_GE(static_cast<int>(levels.size()), kind.minimumLevels) << kind.file;
        int expectedNumber = 1;
        for (const auto& [number, rows] : levels) {
            SCOPED_TRACE(::testing::Message() << kind.file << " level " << number);
            EXPECT_EQ(number, expectedNumber++);  // numbered 1, 2, 3 … in order
            clearLog();
            BubbleClear* board = kind.create(number);
            ASSERT_NE(board, nullptr);
            scene->addChild(board);
            EXPECT_TRUE(logLines.empty()) << logLines.front();
            EXPECT_EQ(board->getColumnCount(), 11);
            EXPECT_GE(board->getColourCount(), 3);
            EXPECT_GE(board->getTotalBubbles(), 20);
            for (std::size_t row = 0; row < rows.size(); ++row) {
                EXPECT_EQ(rows[row].size(), 11u) << "row " << row;
            }

            int colourBubbles = 0;
            for (int row = 0; row < board->getRowCount(); ++row) {
                for (int col = 0; col < 11; ++col) {
                    colourBubbles += board->isColorfulBubble(row, col);
                    // A creature the file places must not have been turned into an empty bubble.
                    const char written =
                        row < static_cast<int>(rows.size()) && col < static_cast<int>(rows[row].size())
                            ? rows[row][static_cast<std::size_t>(col)]
                            : '0';
                    if (written == 'x' || written == 'y' || written == 'z') {
                        EXPECT_EQ(board->getCellCode(row, col), written) << row << "," << col;
                    }
                    // The classic boards hang from their top row, which never comes loose: a
                    // large monster there could never be cut free.
                    const char code = board->getCellCode(row, col);
                    if (row == 0 && kind.anchor == 0 && (code == 'x' || code == 'y' || code == 'z')) {
                        ADD_FAILURE() << "a large monster in the top row at column " << col;
                    }
                }
            }
            EXPECT_GT(colourBubbles, 20);
            if (kind.anchor == CellCode::kSpinCentre)
                EXPECT_EQ(board->getCellCode(5, 5), kind.anchor);
            if (kind.anchor == CellCode::kSpider) {
                EXPECT_EQ(board->getSpiderRow(), 0);
                EXPECT_EQ(board->getCellCode(0, board->getSpiderCol()), kind.anchor);
            }
            board->locatePosition();
            board->removeFromParent();
        }
    }
}

TEST_F(ShippedLevelsTest, LevelsKeepToTheColoursTheyDeclare) {
    for (const Kind& kind : kKinds) {
        for (const auto& [number, rows] : levelsOf(kind.file)) {
            SCOPED_TRACE(::testing::Message() << kind.file << " level " << number);
            BubbleClear* board = kind.create(number);
            if (std::string(kind.file) == "classicalbubble.xml") {
                EXPECT_GE(board->getColourCount(), 4);
                EXPECT_LE(board->getColourCount(), 6);
            }
            // A slot beyond the colour count would bring in a colour the level does not declare.
            for (const std::string& row : rows) {
                for (char c : row) {
                    if (CellCode::isColour(c))
                        EXPECT_LT(c - '3', board->getColourCount()) << row;
                }
            }
        }
    }
}

}  // namespace
}  // namespace game::testing
