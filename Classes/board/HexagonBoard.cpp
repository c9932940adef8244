/*
 * Runs a board that hangs from a single anchor cell instead of its top row. The level header fixes
 * an odd square size, the cells are built, and a level whose anchor does not stand in its place is
 * emptied again. From then on the connection search starts at the anchor, and its marks decide
 * whether anything else still hangs, which is how the win is found. Derived boards supply the
 * anchor's cell, its code and how it is counted.
 */
#include "board/HexagonBoard.h"

#include <algorithm>
#include <string>

#include "board/BoardRules.h"
#include "board/CellTraits.h"
#include "engine/core/Log.h"
#include "utility/FunnyNumber.h"

// Defaults are set before the level file is read, and each header number replaces its default only
// if present, so a short header still gives a usable board.
void HexagonBoard::initMapData() {
    rowCount = kStartSize;
    totalBubbles = kStartTotalBubbles;
    columnCount = kStartSize;
    colourCount = kStartColourCount;
    readLevelFile();
    const std::vector<int>& numbers = levelHeader();
    if (!numbers.empty())
        totalBubbles = limitBubbles(numbers[0]);
    if (numbers.size() > 1) {
        // A size of 8 becomes 9. The limit may turn an odd size even again, so parity is checked a
        // second time: 16 goes to 15.
        int size = numbers[1] % 2 == 0 ? numbers[1] + 1 : numbers[1];
        size = limitColumns(size);
        if (size % 2 == 0)
            --size;  // 15 is the widest odd size the grid holds
        columnCount = rowCount = size;
    }
    if (numbers.size() > 2)
        colourCount = limitColours(numbers[2]);
}

void HexagonBoard::setDefaultVal() {
    defaultCellCode = CellCode::kOutsideBoard;
}

void HexagonBoard::initContent() {
    const float height = BoardGeometry::contentHeight(rowCount, bubbleRadius);
    setContentSize({bubbleRadius * 2 * static_cast<float>(columnCount), height});
    initStatus(height);
    initStatusHexagon();
}

void HexagonBoard::loadXMLData() {
    BubbleClear::loadXMLData();
    if (levelRowCount() == 0)
        return;  // no level to read: the level file has said so already
    const CellIndex anchor = anchorCell();
    // Checked on the built cells, not on the level text, since a cell built later can cover the
    // anchor.
    anchorPlaced = getCellCode(anchor.row, anchor.col) == anchorCode();
    if (anchorPlaced)
        return;
    const char* name = CellTraits::of(anchorCode()).name;
    if (anchorIsWritten()) {
        engine::log(
            "BubbleClear: %s level %d: its %s is covered by another cell; the level is refused and its "
            "board stays empty",
            getLevelFileName().c_str(), level, name);
    } else {
        const std::string where = anchorCellIsFixed()
                                      ? " in its middle cell (row " + std::to_string(anchor.row) +
                                            ", column " + std::to_string(anchor.col) + ")"
                                      : "";
        engine::log("BubbleClear: %s level %d has no %s%s; the level is refused and its board stays empty",
                    getLevelFileName().c_str(), level, name, where.c_str());
    }
    emptyTheBoard();
}

// Reads the level's text rather than the board, so loadXMLData can tell an anchor that was covered
// from one that was never written.
bool HexagonBoard::anchorIsWritten() const {
    if (anchorCellIsFixed()) {
        const CellIndex anchor = anchorCell();
        return levelCharacterAt(anchor.row, anchor.col) == anchorCode();
    }
    for (int row = 0; row < levelRowCount(); ++row) {
        for (int col = 0; col < columnCount; ++col) {
            if (levelCharacterAt(row, col) == anchorCode())
                return true;
        }
    }
    return false;
}

// Sprites are detached while cellSprite still points to them; only then is the grid's state set up
// afresh, with rowCount back to the square's side.
void HexagonBoard::emptyTheBoard() {
    for (int row = 0; row < kMaxRows; ++row) {
        for (int col = 0; col < columnCount; ++col) {
            // A large monster's one node stands in several cells; it goes with the first.
            if (engine::Sprite* sprite = cellSprite[row][col])
                sprite->removeFromParent();
        }
    }
    rowCount = columnCount;
    initStatus(getContentSize().height);
    initStatusHexagon();
}

void HexagonBoard::refreshRowOffset() {
    rowOffset = 0;
}

void HexagonBoard::relocatePosition(float) {
    roundOver = true;
}

void HexagonBoard::update(float dt) {
    BubbleClear::update(dt);
    // Cancels the board's turn: at 30 degrees the shine is set to -30. The colour test below keeps
    // the glass of hollow bubbles, which has the same tag, from being turned.
    const float upright = -getRotation();
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < columnCount; ++col) {
            if (!CellCode::isColour(cellCode[row][col]) || !cellSprite[row][col])
                continue;
            if (engine::Node* shine = cellSprite[row][col]->getChildByTag(kOverlayTag))
                shine->setRotation(upright);
        }
    }
}

std::vector<CellIndex> HexagonBoard::connectionAnchors(const BoardGrid&) const {
    return {anchorCell()};
}

void HexagonBoard::specialWinOrLose() {
    // Once the win is reported, later calls do nothing, so an empty shooter can no longer ask for
    // bubbles.
    if (anchorFreed)
        return;
    // The win is tested before the bubble count, so a last shot that clears the board wins.
    // Without anchorPlaced, a refused level's empty board would pass as cleared.
    if (anchorPlaced && !hasRemainderBubbles()) {
        anchorFreed = true;
        countAnchorFreed();
        gameWin();
        return;
    }
    if (remainderNumber && remainderNumber->getNumber() <= 0)
        outofbubbles();
}

bool HexagonBoard::hasRemainderBubbles() {
    // Relies on the marks in clearMark, so the connection check must have run since the cells last
    // changed.
    const std::vector<CellIndex> hanging =
        BoardSearch::cellsMarked(getGrid(), clearMark, BoardRules::kMarkInGroup);
    return std::any_of(hanging.begin(), hanging.end(), [this](CellIndex cell) {
        const char code = cellCode[cell.row][cell.col];
        return code != anchorCode() && !CellCode::isVacant(code);
    });
}

DockChoice HexagonBoard::chooseDock(const BoardGrid& grid, engine::Vec2 contact) const {
    return {contact, BoardSearch::nearestFreeCell(grid, contact)};
}
