/*
 * Passes the requests of the special families on to one BubbleClear, through a pointer that every
 * copy of the view shares. Nothing is stored here, so a change made through one copy shows in all
 * the others at once. Most methods forward to a board method, while a few read or write the
 * board's fields directly and so bypass whatever its methods would do. The view does not own the
 * board and must not be used after it is gone.
 */
#include "board/specials/SpecialBoard.h"

#include <algorithm>

#include "board/BubbleClear.h"

bool SpecialBoard::isInGrid(int row, int col) const {
    return board->isInGrid(row, col);
}

char SpecialBoard::codeAt(int row, int col) const {
    return board->getCellCode(row, col);
}

const CellTraits& SpecialBoard::traitsAt(int row, int col) const {
    return board->traitsAt(row, col);
}

engine::Sprite* SpecialBoard::nodeAt(int row, int col) const {
    return board->getCellSprite(row, col);
}

engine::Vec2 SpecialBoard::positionOf(int row, int col) const {
    return board->getCellPosition(row, col);
}

bool SpecialBoard::isBreakable(int row, int col) const {
    return board->isBreakableBubble(row, col);
}

bool SpecialBoard::isColour(int row, int col) const {
    return board->isColorfulBubble(row, col);
}

// The code goes straight into the array with no range check, so the cell must lie in the grid. As
// the node stays, launchRocket can empty the code first and still find its sprite for the flight.
void SpecialBoard::setCode(int row, int col, char code) {
    board->cellCode[row][col] = code;
}

// The node that was in the cell is only overwritten, not taken off the board; the caller has to
// keep track of it.
void SpecialBoard::setCell(int row, int col, char code, engine::Sprite* node) {
    board->cellCode[row][col] = code;
    board->cellSprite[row][col] = node;
}

// Callers that still need the sprite fetch it with nodeAt first, as the paint pen and the rockets
// do.
void SpecialBoard::vacate(int row, int col) {
    board->vacateCell(row, col);
}

void SpecialBoard::placeBubble(int row, int col, char code) {
    board->initBubbles(row, col, code);
}

void SpecialBoard::placeEmptyBubble(int row, int col) {
    board->initEmptyBubble(row, col);
}

engine::Sprite* SpecialBoard::addPicture(int row, int col, char pictureCode) {
    return board->addCellPicture(row, col, pictureCode);
}

engine::Sprite* SpecialBoard::addNode(int row, int col, char code) {
    return board->addCellNode(row, col, code);
}

// Rows count from 0, so row 11 makes at least 12 rows. The count never shrinks here, and a row
// past the grid leaves it alone.
void SpecialBoard::keepRowInUse(int row) {
    if (row < BubbleClear::kMaxRows)
        board->rowCount = std::max(board->rowCount, row + 1);
}

void SpecialBoard::setSpiderCell(int row, int col) {
    board->spiderRow = row;
    board->spiderCol = col;
}

int SpecialBoard::rowCount() const {
    return board->rowCount;
}

int SpecialBoard::firstRowOnScreen() const {
    return board->rowOffset;
}

int SpecialBoard::columnCount() const {
    return board->columnCount;
}

float SpecialBoard::bubbleRadius() const {
    return board->bubbleRadius;
}

float SpecialBoard::screenWidth() const {
    return board->visibleSize.width;
}

int SpecialBoard::cellIndex(int row, int col) const {
    return board->cellIndex(row, col);
}

// Undoes cellIndex while the column count stays the same: with 11 columns, 25 gives row 2, column
// 3. A negative index names no cell (−1 would give column −1), so callers test for it first.
CellIndex SpecialBoard::cellOf(int index) const {
    return {index / board->columnCount, index % board->columnCount};
}

char SpecialBoard::lastShotCode() const {
    return board->lastShotCode;
}

// One negative coordinate is enough to mean that no cell was chosen.
std::optional<CellIndex> SpecialBoard::dockCell() const {
    if (board->dockRow < 0 || board->dockCol < 0)
        return std::nullopt;
    return CellIndex{board->dockRow, board->dockCol};
}

std::optional<CellIndex> SpecialBoard::nearestTouchedCell(engine::Vec2 point) const {
    return board->nearestTouchedCell(point);
}

void SpecialBoard::breakBubble(int row, int col) {
    board->breakBubble(row, col);
}

void SpecialBoard::breakCarried(engine::Node* carrier) {
    board->delayToBreakBubble(carrier);
}

void SpecialBoard::pop(int row, int col, float delay, int score) {
    board->createClearAction(row, col, delay, score);
}

void SpecialBoard::drop(int row, int col, float delay) {
    board->dropBubble(row, col, delay);
}

void SpecialBoard::cutOff(int row, int col, int order) {
    board->filterFallBubble(row, col, order);
}

void SpecialBoard::countFalling(int cells) {
    *board->getFallNum() += cells;
}

void SpecialBoard::fallAll() {
    board->fallAllBubble();
}

void SpecialBoard::win() {
    board->gameWin();
}

bool SpecialBoard::countForTarget(char code) {
    return board->countForTarget(code);
}

void SpecialBoard::showScore(engine::Vec2 point, int score) {
    board->createShowScore(point, score);
}

// A count rather than a flag, so row clears may overlap: after two holds, one release still leaves
// the check waiting.
void SpecialBoard::holdConnectionCheck() {
    ++board->pendingLineClears;
}

// Stops at zero, so a release without a hold cannot cancel out the next hold.
void SpecialBoard::releaseConnectionCheck() {
    board->pendingLineClears = std::max(board->pendingLineClears - 1, 0);
}

void SpecialBoard::addChild(engine::Node* child, int zOrder) {
    board->addChild(child, zOrder);
}

// Cell positions are in board coordinates, so a touch point has to pass through here before it is
// compared with them.
engine::Vec2 SpecialBoard::toBoard(engine::Vec2 worldPoint) const {
    return board->convertToNodeSpace(worldPoint);
}

engine::Node* SpecialBoard::playAnimation(const std::string& name, engine::Vec2 point, int zOrder,
                                          float seconds) {
    return board->playBoardAnimation(name, point, zOrder, seconds);
}

engine::Node* SpecialBoard::addCarrier(engine::Vec2 point, int tag, float delay,
                                       std::function<void(engine::Node*)> then) {
    return board->addCarrierNode(point, tag, delay, std::move(then));
}
