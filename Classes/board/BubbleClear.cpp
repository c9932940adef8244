// The board's creation, level reading, colours and collaborators. Cell pictures are in
// BubbleClearSprites.cpp, placement and scrolling in BubbleClearScrolling.cpp, the special
// bubbles' effects in specials/.
#include "board/BubbleClear.h"

#include <algorithm>
#include <cstdlib>

#include "board/LevelFile.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "targets/TaskManager.h"

namespace {

constexpr const char* kBaseLevelFile = "bubbleclear.xml";
constexpr float kTopLineWidthFraction = 0.5f;
constexpr float kTopLineHeightFraction = 0.89f;

}  // namespace

BubbleClear* BubbleClear::create(int level) {
    return engine::createAndInit<BubbleClear>(level);
}

bool BubbleClear::init(int levelNumber) {
    if (!Sprite::init())
        return false;
    initGameData(levelNumber);
    return true;
}

// The order of the calls at the end matters: the file name must be set before the file is read,
// the column count known before the cells are laid out, and both the empty cells and the palette
// ready before the level's characters are placed.
void BubbleClear::initGameData(int newLevel) {
    level = newLevel;
    physicsWorld = nullptr;
    bubbleRadius = BoardGeometry::kBubbleRadius;
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    // For a visible size of 800 × 1280 this gives (400, 1139.2).
    topLine = {kTopLineWidthFraction * visibleSize.width, kTopLineHeightFraction * visibleSize.height};
    roundOver = true;
    dockBusy = false;
    scoreNumber = nullptr;
    rowOffset = 0;
    spiderRow = spiderCol = 0;
    // −1 stands for no cell, since 0, 0 would name the top-left one.
    selectedRow = selectedCol = -1;
    pen = PaintPen{};
    gameTask = nullptr;

    scheduleUpdate();
    initXMLfilename();
    initMapData();
    initContent();
    disorganizeColors();
    loadXMLData();
}

void BubbleClear::initXMLfilename() {
    levelFileName = kBaseLevelFile;
}

// Old contents are cleared first, so a level that fails to load leaves an empty header and no rows
// instead of those of the level before.
void BubbleClear::readLevelFile() {
    header.clear();
    levelRows.clear();
    if (auto definition = LevelFile::load(levelFileName, level)) {
        header = std::move(definition->header);
        levelRows = std::move(definition->rows);
    }
}

int BubbleClear::limitBubbles(int declared) const {
    if (declared >= kFewestBubbles)
        return declared;
    engine::log("BubbleClear: %s level %d gives %d bubbles; the shooter gets %d", levelFileName.c_str(),
                level, declared, kFewestBubbles);
    return kFewestBubbles;
}

// The cell arrays have a fixed width, so a larger count would index past a row's end; at least one
// column is kept.
int BubbleClear::limitColumns(int declared) const {
    const int limited = std::clamp(declared, 1, kMaxColumns);
    if (limited != declared) {
        engine::log("BubbleClear: %s level %d declares %d columns; the board uses %d", levelFileName.c_str(),
                    level, declared, limited);
    }
    return limited;
}

// The count is a divisor when colours are drawn, so it must never be 0. Too large a value is
// lowered without a log line; only one below 1 is reported.
int BubbleClear::limitColours(int declared) const {
    const int limited = std::clamp(declared, 1, CellCode::kColourCount);
    if (declared < 1) {
        engine::log("BubbleClear: %s level %d declares %d colours; the board uses %d", levelFileName.c_str(),
                    level, declared, limited);
    }
    return limited;
}

// The starting values go in before the file is read, and each header number replaces its own only
// if present: a header with two numbers sets bubbles and columns and leaves the colour count at
// its default.
void BubbleClear::initMapData() {
    rowCount = 0;
    totalBubbles = kStartTotalBubbles;
    columnCount = kStartColumnCount;
    colourCount = kStartColourCount;
    readLevelFile();
    const std::vector<int>& numbers = levelHeader();
    if (!numbers.empty())
        totalBubbles = limitBubbles(numbers[0]);
    if (numbers.size() > 1)
        columnCount = limitColumns(numbers[1]);
    if (numbers.size() > 2)
        colourCount = limitColours(numbers[2]);
    rowCount = std::min(levelRowCount(), kMaxRows);
}

void BubbleClear::setDefaultVal() {
    defaultCellCode = CellCode::kEmpty;
}

void BubbleClear::initContent() {
    const float height = BoardGeometry::contentHeight(kMaxRows, bubbleRadius);
    // The odd rows' shift needs one radius more than the columns themselves: 11 columns take 23
    // radii, or 839.5 units at radius 36.5. The height covers the full row capacity, not the
    // level's rows, so cell positions don't depend on the level's length.
    setContentSize({bubbleRadius * static_cast<float>(2 * columnCount + 1), height});
    addTopFrame();
    initStatus(height);
}

// Fills every row of the capacity, so cells below the level's last row also have a position and a
// code. The default code decides what the level can fill later, as loadXMLData writes only to
// cells that are empty.
void BubbleClear::initStatus(float contentHeight) {
    setDefaultVal();
    for (int row = 0; row < kMaxRows; ++row) {
        for (int col = 0; col < columnCount; ++col) {
            cellSprite[row][col] = nullptr;
            cellCode[row][col] = defaultCellCode;
            cellPosition[row][col] = BoardGeometry::cellCentre(row, col, bubbleRadius, contentHeight);
        }
    }
}

// Opens the cells inside the outline and leaves the others with the default code. It has an effect
// only where that default is not the empty code, and must run after initStatus, which would
// overwrite it, and before loadXMLData.
void BubbleClear::initStatusHexagon() {
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < columnCount; ++col) {
            if (BoardGeometry::insideHexagon(row, col, rowCount, columnCount))
                cellCode[row][col] = CellCode::kEmpty;
        }
    }
}

// Shuffles the colours by drawing each slot again until its value differs from those in the slots
// before it: after 2 and 0, another 2 is thrown away and 4 is kept. The palette must not have more
// slots than there are colours, or the loop would never end.
void BubbleClear::disorganizeColors() {
    for (std::size_t slot = 0; slot < palette.size(); ++slot) {
        int drawn = 0;
        bool taken = true;
        while (taken) {
            drawn = engine::Random::next() % CellCode::kColourCount;
            taken =
                std::find(palette.begin(), palette.begin() + static_cast<std::ptrdiff_t>(slot),
                          static_cast<char>(drawn)) != palette.begin() + static_cast<std::ptrdiff_t>(slot);
        }
        palette[slot] = static_cast<char>(drawn);
    }
    // The slots hold plain numbers from 0 while they are drawn and become cell codes only here,
    // once all are filled.
    for (char& colour : palette)
        colour = static_cast<char>(colour + CellCode::kFirstColour);
}

void BubbleClear::loadXMLData() {
    const int rows = std::min(levelRowCount(), kMaxRows);
    for (int row = 0; row < rows; ++row) {
        const std::string& text = levelRows[static_cast<std::size_t>(row)];
        const int cells = std::min(static_cast<int>(text.size()), columnCount);
        for (int col = 0; col < cells; ++col) {
            // A cell that already has another code, from the default fill or from an earlier
            // character, is left as it is. Characters past the last column are ignored, and a
            // short row leaves its remaining cells untouched.
            if (cellCode[row][col] == CellCode::kEmpty)
                applyLevelCharacter(row, col, text[static_cast<std::size_t>(col)]);
        }
    }
}

// The zero character answers for any place the level text does not reach, including columns past
// the end of a short row.
char BubbleClear::levelCharacterAt(int row, int col) const {
    if (row < 0 || row >= levelRowCount() || col < 0)
        return '\0';
    const std::string& text = levelRows[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(col) < text.size() ? text[static_cast<std::size_t>(col)] : '\0';
}

void BubbleClear::applyLevelCharacter(int row, int col, char character) {
    switch (CellTraits::of(character).fromLevel) {
        case LevelMeaning::Nothing:
            break;
        case LevelMeaning::RandomColour:
            // Only the first colourCount slots take part, so a level with 3 colours draws from
            // slots 0 to 2 of the shuffled palette.
            initBubbles(row, col, palette[static_cast<std::size_t>(engine::Random::next() % colourCount)]);
            break;
        case LevelMeaning::ColourSlot:
            // The character picks a slot, not a colour: the third colour character gives
            // palette[2]. Equal characters therefore share a colour and the level's pattern holds,
            // whichever colours the shuffle put there. The slot is not checked against
            // colourCount.
            initBubbles(row, col, palette[static_cast<std::size_t>(character - CellCode::kFirstColour)]);
            break;
        case LevelMeaning::Special:
            initSpecialBubble(row, col, character);
            break;
        case LevelMeaning::Plain:
            initBubbles(row, col, character);
            break;
    }
}

char BubbleClear::getColorVal() {
    // The board may have moved since the last search (the rise at the start, a scroll).
    refreshRowOffset();
    // Each coloured cell is entered, repeats included, so a colour's chance follows its share of
    // the board: with six cells of one and two of another, the first comes up about three times in
    // four.
    std::vector<char> onBoard;
    // Both ends are held to the array's rows, because the offset and the row count are used as
    // indices below.
    const int firstRow = std::clamp(rowOffset, 0, kMaxRows);
    const int endRow = std::clamp(rowCount, 0, kMaxRows);
    for (int row = firstRow; row < endRow; ++row) {
        for (int col = 0; col < columnCount; ++col) {
            if (CellCode::isColour(cellCode[row][col]))
                onBoard.push_back(cellCode[row][col]);
        }
    }
    // Drawn before the test for an empty list, so both outcomes use up one random number here.
    // With no colour left on the board, the palette's first colourCount slots serve instead.
    const std::int32_t drawn = engine::Random::next();
    if (!onBoard.empty())
        return onBoard[static_cast<std::size_t>(drawn) % onBoard.size()];
    return palette[static_cast<std::size_t>(drawn % colourCount)];
}

// Lists each colour once. Unlike getColorVal it does not refresh the row offset, so it sees the
// rows that were on screen at the last refresh.
std::string BubbleClear::coloursOnBoard() const {
    std::string colours;
    const int firstRow = std::clamp(rowOffset, 0, kMaxRows);
    const int endRow = std::clamp(rowCount, 0, kMaxRows);
    for (int row = firstRow; row < endRow; ++row) {
        for (int col = 0; col < columnCount; ++col) {
            const char code = cellCode[row][col];
            if (CellCode::isColour(code) && colours.find(code) == std::string::npos)
                colours += code;
        }
    }
    // Sorting makes the result depend only on which colours are present, not on where they lie.
    std::sort(colours.begin(), colours.end());
    return colours;
}

// A callback may be empty: gameWin, gameLose and outofbubbles test theirs before calling it.
void BubbleClear::registerCallBackFunctions(FunnyNumber* remainder, engine::Node* target, Callback win,
                                            Callback lose, Callback outOfBubbles) {
    remainderNumber = remainder;
    callbackTarget = target;
    winCallback = std::move(win);
    loseCallback = std::move(lose);
    outOfBubblesCallback = std::move(outOfBubbles);
}

void BubbleClear::gameWin() {
    if (winCallback)
        winCallback();
}

void BubbleClear::gameLose() {
    if (loseCallback)
        loseCallback();
}

// The result is true whether or not a callback was there to run.
bool BubbleClear::outofbubbles() {
    if (outOfBubblesCallback)
        outOfBubblesCallback();
    return true;
}

// The counter is made on first request and shared from then on, so whoever holds the pointer sees
// the same number and keeps it alive even after the board has gone.
std::shared_ptr<int> BubbleClear::getFallNum() {
    if (!fallNum)
        fallNum = std::make_shared<int>(0);
    return fallNum;
}

// Rows are tested against the capacity, not against rowCount, so the free rows below the lowest
// bubble count as part of the grid.
bool BubbleClear::isInGrid(int row, int col) const {
    return row >= 0 && row < kMaxRows && col >= 0 && col < columnCount;
}

// The codes are referred to, so later changes to cells show through, but the row count, offset and
// sizes are copies. Take a new grid after the board scrolls or gains rows, and don't keep one
// longer than the board.
BoardGrid BubbleClear::getGrid() const {
    return {.codes = &cellCode,
            .rowCount = rowCount,
            .columnCount = columnCount,
            .rowOffset = rowOffset,
            .radius = bubbleRadius,
            .contentHeight = getContentSize().height};
}

char BubbleClear::getCellCode(int row, int col) const {
    return isInGrid(row, col) ? cellCode[row][col] : CellCode::kOutsideBoard;
}

engine::Sprite* BubbleClear::getCellSprite(int row, int col) const {
    return isInGrid(row, col) ? cellSprite[row][col] : nullptr;
}

engine::Vec2 BubbleClear::getCellPosition(int row, int col) const {
    return isInGrid(row, col) ? cellPosition[row][col] : engine::Vec2{};
}

// Only the board's own record is cleared: the sprite stays wherever it is attached, so a caller
// that still needs it must fetch it first. The indices are not checked, and rowCount is left as it
// was.
void BubbleClear::vacateCell(int row, int col) {
    cellSprite[row][col] = nullptr;
    cellCode[row][col] = CellCode::kEmpty;
}

// The cell's traits decide which of the task's counters is asked. Without a task, or for a code
// that counts towards nothing, the answer is false.
bool BubbleClear::countForTarget(char code) {
    if (!gameTask)
        return false;
    const CellTraits& traits = CellTraits::of(code);
    switch (traits.counts) {
        case TargetCount::Animal:
            return gameTask->getAnimal(traits.animalKind);
        case TargetCount::Monster:
            return gameTask->getMonster();
        case TargetCount::Fish:
            return gameTask->getFish();
        case TargetCount::Nothing:
            return false;
    }
    return false;
}

bool BubbleClear::isFrangibleBubble(int row, int col) const {
    return traitsAt(row, col).frangible;
}

bool BubbleClear::isBreakableBubble(int row, int col) const {
    return traitsAt(row, col).breakable;
}

bool BubbleClear::isColorfulBubble(int row, int col) const {
    return traitsAt(row, col).colour;
}
