/*
 * Shows the cell codes on a small game board and keeps track of the one chosen. During init the
 * rows of layout are written out as a level, BubbleClear builds it, and the result is scaled into
 * the box; the marks and the ring are children of that board. Finding the code at a point, and
 * placing the ring round one, both go by the rows of layout.
 */
#include "tools/leveleditor/EditorPalette.h"

#include <algorithm>
#include <cmath>

#include "board/BubbleClear.h"
#include "board/CellCode.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Sprite.h"
#include "tools/assetgen/Palette.h"
#include "tools/leveleditor/EditorPictures.h"

namespace {

constexpr std::uint32_t kColourSeed = 7;  // the board view's, so the colours agree
constexpr const char* kPaletteFile = "levels/bubbleclear.xml";
constexpr int kPaletteLevel = 1;

// Each row of layout must be as long as the columns given here, 15.
std::string paletteLevelFile() {
    std::string text = "<levels><level number=\"1\" bubbles=\"20\" columns=\"15\" colours=\"6\">";
    for (const std::string& row : EditorPalette::layout())
        text += "<row>" + row + "</row>";
    return text + "</level></levels>";
}

}  // namespace

const std::vector<std::string>& EditorPalette::layout() {
    // The colours and the plain codes first, the specials after, the large creatures last.
    static const std::vector<std::string> kRows = {
        "013456782abcdfg", "hijklprsuvw0000", "0x000y000z00000", "000000000000000", "000000000000000",
    };
    return kRows;
}

EditorPalette* EditorPalette::create(engine::Rect box) {
    return engine::createAndInit<EditorPalette>(box);
}

bool EditorPalette::init(engine::Rect area) {
    if (!Node::init())
        return false;
    box = area;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The replacement is in place just while the board is created and is cleared before the null
    // test, so a failed creation does not leave it behind.
    files->setReplacement(kPaletteFile, paletteLevelFile());
    engine::Random::seed(kColourSeed);
    board = BubbleClear::create(kPaletteLevel);
    files->clearReplacement(kPaletteFile);
    if (!board)
        return false;
    // The scale goes by the height of layout's rows rather than by the board's whole content
    // height.
    const float rowsHigh =
        BoardGeometry::contentHeight(static_cast<int>(layout().size()), BoardGeometry::kBubbleRadius);
    const engine::Size content = board->getContentSize();
    const float scale = std::min(box.size.width / content.width, box.size.height / rowsHigh);
    board->setAnchorPoint({0, 0});
    board->setScale(scale);
    board->setPosition({box.origin.x + (box.size.width - content.width * scale) / 2,
                        box.getMaxY() - content.height * scale});
    addChild(board);
    // The frame along a board's top edge belongs to a level, not to the palette.
    for (engine::Node* child : board->getChildren()) {
        // Runs before the marks and the ring are added, so just the board's own children are
        // tested.
        if (child->getPosition().y >= content.height - 1)
            child->setVisible(false);
    }
    for (int row = 0; row < static_cast<int>(layout().size()); ++row) {
        const std::string& codes = layout()[static_cast<std::size_t>(row)];
        for (int col = 0; col < static_cast<int>(codes.size()); ++col) {
            const char code = codes[static_cast<std::size_t>(col)];
            if (code != CellCode::kEmpty && code != CellCode::kRandomColour)
                continue;
            // Zeros also fill the gaps in the layout; the one in the first cell stands for the
            // eraser.
            if (code == CellCode::kEmpty && !(row == 0 && col == 0))
                continue;
            engine::Sprite* mark = code == CellCode::kEmpty
                                       ? editor_pictures::ring(66, assetgen::palette::kWhite, 5)
                                       : editor_pictures::text("?", 40);
            mark->setPosition(board->getCellPosition(row, col));
            board->addChild(mark, 3);
        }
    }
    ring = editor_pictures::ring(84, assetgen::palette::kGold, 8);
    board->addChild(ring, 4);
    // Needs the board and the ring, so it comes last; the ring starts on '3', the third cell of
    // the first row.
    choose(chosenCode);
    return true;
}

std::optional<char> EditorPalette::codeAt(engine::Vec2 world) const {
    const engine::Vec2 local = board->convertToNodeSpace(world);
    for (int row = 0; row < static_cast<int>(layout().size()); ++row) {
        const std::string& codes = layout()[static_cast<std::size_t>(row)];
        for (int col = 0; col < static_cast<int>(codes.size()); ++col) {
            const engine::Vec2 centre = board->getCellPosition(row, col);
            if (std::hypot(centre.x - local.x, centre.y - local.y) > BoardGeometry::kBubbleRadius)
                continue;
            // A large creature's lower cells choose it too; the other empty cells choose nothing.
            const char code = codes[static_cast<std::size_t>(col)];
            if (code != CellCode::kEmpty || (row == 0 && col == 0))
                return code;
            // The layout has a gap here, but the board may have put part of a creature in it: a
            // cell below the 'x' of the third row can belong to that creature, and its code is
            // then returned.
            const char covered = board->getCellCode(row, col);
            return covered == CellCode::kEmpty ? std::nullopt : std::optional<char>(covered);
        }
    }
    return std::nullopt;
}

engine::Vec2 EditorPalette::worldOfCode(char code) const {
    for (int row = 0; row < static_cast<int>(layout().size()); ++row) {
        // Takes the first match, so '0' leads to the eraser in the first cell and 'x' to the third
        // row, second column. A code that layout lacks gives the zero point.
        const std::size_t col = layout()[static_cast<std::size_t>(row)].find(code);
        if (col != std::string::npos)
            return board->convertToWorldSpace(board->getCellPosition(row, static_cast<int>(col)));
    }
    return {};
}

void EditorPalette::choose(char code) {
    chosenCode = code;
    // The ring is a child of the board, so the world point is turned back into the board's units.
    ring->setPosition(board->convertToNodeSpace(worldOfCode(code)));
}
