// The board's cell pictures: bubbles with their shine or glass, and the loose bubble of a shot
// that came back down.
#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "utility/CatTable.h"

namespace {

// Drawn above the ball it is added to. The glass and the shine are both children of the bubble's
// sprite, so they move and leave the board with it.
constexpr int kShineZOrder = 1;
constexpr const char* kShineFrame = "bubblelight.png";
constexpr const char* kTopFrame = "bubbleframe.png";
constexpr engine::Vec2 kTopFrameAnchor{0.4690265f, 0.2195122f};
constexpr int kTopFramePieces = 7;  // 7 × 120 units span an 11-column board
constexpr float kTopFrameFirstX = 60;
constexpr float kTopFrameStep = 120;

// A loose bubble's tag: a cell index below the grid, so it never names a board cell.
constexpr int kLooseBubbleRowTag = 100;

}  // namespace

// The pieces stand at x = 60, 180 and so on up to 780, on the top edge of the content box, so the
// content size must be set before this runs.
void BubbleClear::addTopFrame() {
    for (int piece = 0; piece < kTopFramePieces; ++piece) {
        engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(kTopFrame);
        if (!frame)
            return;
        frame->setAnchorPoint(kTopFrameAnchor);
        frame->setPosition(kTopFrameFirstX + kTopFrameStep * static_cast<float>(piece),
                           getContentSize().height);
        addChild(frame);
    }
}

// Makes and places the picture but records nothing: the caller writes cellCode and cellSprite. On
// null the cell is unchanged.
engine::Sprite* BubbleClear::addCellPicture(int row, int col, char pictureCode) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(CellCode::frameName(pictureCode));
    if (!sprite)
        return nullptr;
    sprite->setPosition(cellPosition[row][col]);
    addChild(sprite);
    return sprite;
}

// Uses a sprite with no picture as a holder and records it with its code in one step. Neither the
// range nor an earlier sprite in the cell is checked, so pass a free cell inside the grid.
engine::Sprite* BubbleClear::addCellNode(int row, int col, char code) {
    engine::Sprite* node = engine::Sprite::create();
    node->setPosition(cellPosition[row][col]);
    addChild(node);
    cellCode[row][col] = code;
    cellSprite[row][col] = node;
    return node;
}

void BubbleClear::initBubbles(int row, int col, char code) {
    if (code == CellCode::kEmpty || !isInGrid(row, col))
        return;
    engine::Sprite* sprite = addCellPicture(row, col, code);
    if (!sprite)
        return;  // a code without a picture leaves the cell empty (the engine logged it)
    sprite->setAnchorPoint(kBubbleAnchor);
    // Code and sprite are recorded before the overlay is added, because addEmptyBubble reads both
    // back from the cell.
    cellCode[row][col] = code;
    cellSprite[row][col] = sprite;
    if (CellTraits::of(code).hollow()) {
        addEmptyBubble(row, col);
    } else {
        addBubbleLight(row, col);
    }
}

void BubbleClear::addEmptyBubble(int row, int col) {
    engine::Sprite* parent = getCellSprite(row, col);
    if (!parent || !traitsAt(row, col).hollow())
        return;
    engine::Sprite* glass = engine::Sprite::createWithSpriteFrameName(CellCode::frameName(kGlassFrame));
    if (!glass)
        return;
    glass->setAnchorPoint(kBubbleAnchor);
    const engine::Size size = parent->getContentSize();
    glass->setPosition(size.width / 2, size.height / 2);
    // Glass and shine share kOverlayTag, so code that looks a child up by this tag must check the
    // cell's code to know which it has.
    parent->addChild(glass, kGlassZOrder, kOverlayTag);
}

void BubbleClear::addBubbleLight(int row, int col) {
    if (isColorfulBubble(row, col))
        addBubbleLight(getCellSprite(row, col));
}

void BubbleClear::addBubbleLight(engine::Node* node) {
    if (!node)
        return;
    engine::Sprite* shine = engine::Sprite::createWithSpriteFrameName(kShineFrame);
    if (!shine)
        return;
    shine->setAnchorPoint(kBubbleAnchor);
    shine->setPosition(kBallCentre);
    node->addChild(shine, kShineZOrder, kOverlayTag);
}

void BubbleClear::initEmptyBubble(int row, int col) {
    initBubbles(row, col, CellCode::kEmptyBubble);
}

// The sprite is handed back without being entered in cellCode or cellSprite, so the grid does not
// know of it.
engine::Sprite* BubbleClear::initBubbles(char code, engine::Vec2 worldPoint) {
    // The pink cat's skill shows its cat's skill button.
    const std::string frame = code == CellCode::kPinkSkill
                                  ? cat_table::nameOf(cat_table::kSkillButtonPicture, cat_table::kPinkCat)
                                  : CellCode::frameName(code);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite)
        return nullptr;
    sprite->setPosition(convertToNodeSpace(worldPoint));
    addChild(sprite);
    // Only the six colours take the bubble anchor and the shine; other pictures keep the sprite's
    // own anchor.
    if (CellCode::isColour(code)) {
        sprite->setAnchorPoint(kBubbleAnchor);
        addBubbleLight(sprite);
    }
    // With 11 columns the tag is 1101, which delayToBreakBubble's division would read as row 100,
    // column 1.
    sprite->setTag(columnCount * kLooseBubbleRowTag + 1);
    createBodyForFallBubble(sprite);
    return sprite;
}
