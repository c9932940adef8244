/*
 * Runs a square grid as a board that hangs from one cell, which a subclass names through
 * anchorCell(). That cell seeds the connection search, and hasRemainderBubbles() reads the marks
 * in clearMark, so specialWinOrLose() depends on marks that are up to date. Scrolling is switched
 * off: the row offset stays 0 and relocatePosition() only ends the round.
 */
#include "board/HexagonBoard.h"

#include <algorithm>

#include "board/BoardRules.h"
#include "utility/FunnyNumber.h"

void HexagonBoard::initMapData() {
    rowCount = kStartSize;
    totalBubbles = kStartTotalBubbles;
    columnCount = kStartSize;
    colourCount = kStartColourCount;
    readLevelFile();
    const std::vector<int>& numbers = levelHeader();
    // Each number is optional, so a header that stops early leaves the start values set above in
    // force.
    if (numbers.size() > 0)
        totalBubbles = limitBubbles(numbers[0]);
    if (numbers.size() > 1) {
        // An odd side leaves a single middle row and column: a 10 in the file becomes 11, whose
        // middle index is 5.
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

void HexagonBoard::refreshRowOffset() {
    rowOffset = 0;
}

void HexagonBoard::relocatePosition(float) {
    roundOver = true;
}

void HexagonBoard::update(float dt) {
    BubbleClear::update(dt);
    // Children turn with their parent, so the opposite angle cancels the board's turn: at 30
    // degrees the shine is set to -30.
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
    // Once the win is reported this also blocks the out-of-bubbles branch below.
    if (anchorFreed)
        return;
    if (!hasRemainderBubbles()) {
        anchorFreed = true;
        countAnchorFreed();
        gameWin();
        return;
    }
    if (remainderNumber && remainderNumber->getNumber() <= 0)
        outofbubbles();
}

bool HexagonBoard::hasRemainderBubbles() {
    const std::vector<CellIndex> hanging =
        BoardSearch::cellsMarked(getGrid(), clearMark, BoardRules::kMarkInGroup);
    // The anchor's own cell is passed over, because it would otherwise count as a remainder and
    // hold off the win.
    return std::any_of(hanging.begin(), hanging.end(), [this](CellIndex cell) {
        const char code = cellCode[cell.row][cell.col];
        return code != anchorCode() && !CellCode::isVacant(code);
    });
}

DockChoice HexagonBoard::chooseDock(const BoardGrid& grid, engine::Vec2 contact) const {
    return {contact, BoardSearch::nearestFreeCell(grid, contact)};
}
