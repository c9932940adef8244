/*
 * Shows the level under edit as a real game board scaled into a box, and turns world points into
 * cells or rows and back. A call to show builds everything anew from the editor's state: the board
 * and its marks go into one scaled holder, while the fill buttons are children of the view and
 * keep their size. The queries use the board, shape and row count the last show left, so they
 * answer for what is on screen.
 */
#include "tools/leveleditor/EditorBoardView.h"

#include <algorithm>
#include <cmath>

#include "board/BubbleClear.h"
#include "board/CellCode.h"
#include "engine/core/Random.h"
#include "engine/core/Sprite.h"
#include "tools/assetgen/Palette.h"
#include "tools/leveleditor/EditorPictures.h"
#include "tools/leveleditor/LevelEditor.h"

namespace {

// Every board of the editor draws its colours from this seed, so a slot keeps its colour
// from one stroke to the next (and matches the palette's).
constexpr std::uint32_t kColourSeed = 7;
constexpr float kDotSize = 60;

}  // namespace

EditorBoardView* EditorBoardView::create(engine::Rect box) {
    return engine::createAndInit<EditorBoardView>(box);
}

bool EditorBoardView::init(engine::Rect area) {
    if (!Node::init())
        return false;
    box = area;
    return true;
}

void EditorBoardView::show(const LevelEditor& editor, const std::vector<LevelFinding>& findings) {
    if (holder)
        holder->removeFromParent();
    for (engine::Node* button : fillButtons)
        button->removeFromParent();
    fillButtons.clear();
    board = nullptr;

    shape = editor.shape();
    const int written = static_cast<int>(editor.state().drawing.rowsToWrite(shape).size());
    // A classic board shows two rows more than are written, within its limits: 3 written rows show
    // 9, 10 show 12, and 13 show 14. A hexagon shows all its rows.
    rows = shape.hexagon ? shape.rows : std::clamp(written + 2, kFewestRows, kMostRows);

    // Seeded right before the board is made; a random draw in between would shift the colours.
    engine::Random::seed(kColourSeed);
    board = editor.createBoard();
    if (!board)
        return;
    holder = engine::Node::create();
    addChild(holder);
    const float radius = BoardGeometry::kBubbleRadius;
    const engine::Size content = board->getContentSize();
    const float shownHeight = BoardGeometry::contentHeight(rows, radius);
    const float width = box.size.width - kFillColumn;
    // The smaller ratio lets the board fit both ways, so one direction may have space left over.
    const float scale = std::min(width / content.width, box.size.height / shownHeight);
    holder->setScale(scale);
    // The holder's origin lies on the box's top edge, and the board hangs down from it by its full
    // height. Rows past the shown ones thus fall below the box.
    holder->setPosition({box.origin.x + kFillColumn + (width - content.width * scale) / 2, box.getMaxY()});
    board->setAnchorPoint({0, 0});
    board->setPosition({0, -content.height});
    holder->addChild(board);

    const LevelDrawing& drawing = editor.state().drawing;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < shape.columns; ++col) {
            if (!shape.contains(row, col))
                continue;
            // Marks are children of the holder, not of the board, so the board's own offset is
            // added.
            const engine::Vec2 at = board->getPosition() + board->getCellPosition(row, col);
            if (CellCode::isVacant(board->getCellCode(row, col))) {
                engine::Sprite* dot = editor_pictures::cellDot(static_cast<int>(kDotSize));
                dot->setPosition(at);
                holder->addChild(dot, -1);
            }
            if (drawing.at(row, col) == CellCode::kRandomColour) {
                engine::Sprite* mark = editor_pictures::text("?", 34);
                mark->setPosition(at);
                holder->addChild(mark, 2);
            }
        }
    }
    for (const LevelFinding& finding : findings) {
        for (CellIndex cell : finding.cells) {
            if (cell.row >= rows)
                continue;
            engine::Sprite* ring = editor_pictures::ring(80, assetgen::palette::kRed, 7);
            ring->setPosition(board->getPosition() + board->getCellPosition(cell.row, cell.col));
            holder->addChild(ring, 3);
        }
    }
    for (int row = 0; row < rows; ++row) {
        // Narrow rows of a hexagon may lack column 0, so the middle column is tried first.
        if (!shape.contains(row, shape.columns / 2) && !shape.contains(row, 0))
            continue;
        engine::Sprite* button = editor_pictures::button("fill", 52, 34, assetgen::palette::kPurple);
        addChild(button);
        // The button is outside the scaled holder, so the row's height goes through world space to
        // reach the view's coordinates.
        button->setPosition({box.origin.x + kFillColumn / 2, convertToNodeSpace(worldOfCell({row, 0})).y});
        // The tag holds the row that fillButtonAt and worldOfFillButton look for.
        button->setTag(row);
        fillButtons.push_back(button);
    }
}

engine::Vec2 EditorBoardView::worldOfCell(CellIndex cell) const {
    if (!board)
        return {};
    return board->convertToWorldSpace(board->getCellPosition(cell.row, cell.col));
}

engine::Vec2 EditorBoardView::worldOfFillButton(int row) const {
    for (engine::Node* button : fillButtons) {
        if (button->getTag() == row)
            return convertToWorldSpace(button->getPosition());
    }
    return {};
}

std::optional<CellIndex> EditorBoardView::cellAt(engine::Vec2 world) const {
    if (!board)
        return std::nullopt;
    const engine::Vec2 local = board->convertToNodeSpace(world);
    std::optional<CellIndex> nearest;
    // Measured in the board's own units, so the view's scale does not matter. The slack of 5
    // percent catches points just outside a bubble, and where two circles overlap the nearer
    // centre wins.
    float best = BoardGeometry::kBubbleRadius * 1.05f;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < shape.columns; ++col) {
            if (!shape.contains(row, col))
                continue;
            const engine::Vec2 centre = board->getCellPosition(row, col);
            const float distance = std::hypot(centre.x - local.x, centre.y - local.y);
            if (distance < best) {
                best = distance;
                nearest = CellIndex{row, col};
            }
        }
    }
    return nearest;
}

std::optional<int> EditorBoardView::fillButtonAt(engine::Vec2 world) const {
    for (engine::Node* button : fillButtons) {
        if (button->getBoundingBox().containsPoint(convertToNodeSpace(world)))
            return button->getTag();
    }
    return std::nullopt;
}
