// The board's cell pictures: bubbles with their shine or glass, and the special cells
// a level file places (light bubbles, rockets, creatures, the spider and the spin centre).
#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "engine/armature/Armature.h"

namespace {

constexpr int kEmptyBubbleFrame = 50;  // the hollow glass, the picture of code "2"
constexpr int kRocketArrowFrame = 103;
constexpr int kRocketArrowTag = 15;
constexpr int kRocketGlassTag = 20;
constexpr int kGlassZOrder = 5;
constexpr int kShineZOrder = 1;
constexpr int kSpiderFrame = 117;
constexpr engine::Vec2 kSpiderAnchor{0.5f, 0.0796253f};
constexpr int kSpinCentreFrame = 118;
constexpr int kTriangleFrame = 120;
constexpr int kRhombusFrame = 121;
constexpr int kHexagonFrame = 122;
constexpr float kTriangleCentreDrop = 42.147804f;
constexpr engine::Vec2 kTriangleAnchor{0.5f, 0.4226485f};
constexpr const char* kShineFrame = "bubblelight.png";
constexpr const char* kTopFrame = "bubbleframe.png";
constexpr engine::Vec2 kTopFrameAnchor{0.4690265f, 0.2195122f};
constexpr int kTopFramePieces = 7;  // 7 × 120 units span an 11-column board
constexpr float kTopFrameFirstX = 60;
constexpr float kTopFrameStep = 120;
constexpr const char* kPinkSkillFrame = "btn_cat_skill1.png";
constexpr const char* kHammerFrame = "hammer.png";

// A loose bubble's tag: a cell index below the grid, so it never names a board cell.
constexpr int kLooseBubbleRowTag = 100;

float rocketAngle(char code) {
    switch (code) {
        case CellCode::kRocketLeft:
            return -90;
        case CellCode::kRocketUpLeft:
            return -30;
        case CellCode::kRocketUpRight:
            return 30;
        default:
            return 90;
    }
}

}  // namespace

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

engine::Sprite* BubbleClear::addCellPicture(int row, int col, int frameValue) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(CellCode::frameName(frameValue));
    if (!sprite)
        return nullptr;
    sprite->setPosition(cellPosition[row][col]);
    addChild(sprite);
    return sprite;
}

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
    engine::Sprite* sprite = addCellPicture(row, col, static_cast<unsigned char>(code));
    if (!sprite)
        return;  // a code without a picture leaves the cell empty (the engine logged it)
    sprite->setAnchorPoint(kBubbleAnchor);
    cellCode[row][col] = code;
    cellSprite[row][col] = sprite;
    if (code == CellCode::kFish || code == CellCode::kPeas || code == CellCode::kClock) {
        addEmptyBubble(row, col);
    } else {
        addBubbleLight(row, col);
    }
}

void BubbleClear::addEmptyBubble(int row, int col) {
    const char code = getCellCode(row, col);
    engine::Sprite* parent = getCellSprite(row, col);
    if (!parent || (code != CellCode::kFish && code != CellCode::kPeas && code != CellCode::kClock))
        return;
    engine::Sprite* glass = engine::Sprite::createWithSpriteFrameName(CellCode::frameName(kEmptyBubbleFrame));
    if (!glass)
        return;
    glass->setAnchorPoint(kBubbleAnchor);
    const engine::Size size = parent->getContentSize();
    glass->setPosition(size.width / 2, size.height / 2);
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

void BubbleClear::initSpecialBubble(int row, int col, char code) {
    switch (code) {
        case CellCode::kLightBubble:
            initLightBubble(row, col, code);
            break;
        case CellCode::kRocketLeft:
        case CellCode::kRocketUpLeft:
        case CellCode::kRocketUpRight:
        case CellCode::kRocketRight:
            initRocket(row, col, code);
            break;
        case CellCode::kSpider:
            initSpider(row, col, code);
            break;
        case CellCode::kSpinCentre:
            initSpinCenters(row, col, code);
            break;
        case CellCode::kMonster1:
            initMonster1(row, col, code);
            break;
        case CellCode::kMonster3:
            initMonster3(row, col, code);
            break;
        case CellCode::kMonster4:
            initMonster4(row, col, code);
            break;
        case CellCode::kMonster7:
            initMonster7(row, col, code);
            break;
        default:
            break;  // not a special cell: stays empty
    }
}

// The "light_bubble" animation is added to the node once armatures can be created.
void BubbleClear::initLightBubble(int row, int col, char code) {
    addCellNode(row, col, code);
}

void BubbleClear::initRocket(int row, int col, char code) {
    engine::Sprite* node = addCellNode(row, col, code);
    if (engine::Sprite* arrow =
            engine::Sprite::createWithSpriteFrameName(CellCode::frameName(kRocketArrowFrame))) {
        arrow->setAnchorPoint(kBubbleAnchor);
        arrow->setRotation(rocketAngle(code));
        node->addChild(arrow, 0, kRocketArrowTag);
    }
    if (engine::Sprite* glass =
            engine::Sprite::createWithSpriteFrameName(CellCode::frameName(kEmptyBubbleFrame))) {
        glass->setAnchorPoint(kBubbleAnchor);
        node->addChild(glass, kGlassZOrder, kRocketGlassTag);
    }
}

void BubbleClear::addCreatureAnimation(engine::Node* node, const char* name, int zOrder) {
    engine::Armature* animation = engine::Armature::create(name);
    if (!animation)
        return;  // the engine logged the missing animation; the creature shows its frame alone
    node->addChild(animation, zOrder, BoardRules::kCreatureAnimationTag);
    animation->getAnimation()->playWithIndex(0);  // the idle movement, which loops
}

// The rabbit sits under the glass that a passing shot breaks.
void BubbleClear::initMonster1(int row, int col, char code) {
    engine::Sprite* node = addCellNode(row, col, code);
    addCreatureAnimation(node, BoardRules::kRabbitAnimation, 0);
    if (engine::Sprite* glass =
            engine::Sprite::createWithSpriteFrameName(CellCode::frameName(kEmptyBubbleFrame))) {
        glass->setAnchorPoint(kBubbleAnchor);
        node->addChild(glass, kGlassZOrder, BoardRules::kCreatureFrameTag);
    }
}

bool BubbleClear::cellsAreFree(const std::vector<CellIndex>& cells) const {
    return std::all_of(cells.begin(), cells.end(), [this](CellIndex cell) {
        return getCellCode(cell.row, cell.col) == CellCode::kEmpty;
    });
}

void BubbleClear::placeLargeMonster(int row, int col, char code, const std::vector<CellIndex>& cells,
                                    engine::Vec2 position, int frameValue, const char* animation) {
    if (!cellsAreFree(cells)) {
        initEmptyBubble(row, col);
        return;
    }
    engine::Sprite* node = engine::Sprite::create();
    node->setPosition(position);
    node->setTag(row * columnCount + col);
    addChild(node);
    // The hexagon's figure lies over its frame; the smaller monsters' frames lie over theirs.
    const bool frameOnTop = code != CellCode::kMonster7;
    if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(CellCode::frameName(frameValue))) {
        if (code == CellCode::kMonster3)
            frame->setAnchorPoint(kTriangleAnchor);
        node->addChild(frame, frameOnTop ? kGlassZOrder : 0, BoardRules::kCreatureFrameTag);
    }
    addCreatureAnimation(node, animation, frameOnTop ? 0 : kGlassZOrder);
    for (CellIndex cell : cells) {
        cellCode[cell.row][cell.col] = code;
        cellSprite[cell.row][cell.col] = node;
    }
}

void BubbleClear::initMonster3(int row, int col, char code) {
    const int odd = row % 2;
    const std::vector<CellIndex> cells = {{row, col}, {row + 1, col + odd - 1}, {row + 1, col + odd}};
    const engine::Vec2 position = getCellPosition(row, col) - engine::Vec2{0, kTriangleCentreDrop};
    placeLargeMonster(row, col, code, cells, position, kTriangleFrame, BoardRules::kTriangleAnimation);
}

void BubbleClear::initMonster4(int row, int col, char code) {
    const int odd = row % 2;
    const std::vector<CellIndex> cells = {
        {row, col}, {row + 1, col + odd - 1}, {row + 1, col + odd}, {row + 2, col}};
    const engine::Vec2 position =
        (getCellPosition(row + 1, col + odd - 1) + getCellPosition(row + 1, col + odd)) * 0.5f;
    placeLargeMonster(row, col, code, cells, position, kRhombusFrame, BoardRules::kRhombusAnimation);
}

void BubbleClear::initMonster7(int row, int col, char code) {
    const int odd = row % 2;
    const std::vector<CellIndex> cells = {
        {row, col},           {row, col + 1},           {row + 1, col + odd - 1},
        {row + 1, col + odd}, {row + 1, col + odd + 1}, {row + 2, col},
        {row + 2, col + 1}};
    placeLargeMonster(row, col, code, cells, getCellPosition(row + 1, col + odd), kHexagonFrame,
                      BoardRules::kHexagonAnimation);
}

void BubbleClear::initEmptyBubble(int row, int col) {
    initBubbles(row, col, CellCode::kEmptyBubble);
}

void BubbleClear::initSpider(int row, int col, char code) {
    engine::Sprite* sprite = addCellPicture(row, col, kSpiderFrame);
    if (!sprite)
        return;
    sprite->setAnchorPoint(kSpiderAnchor);
    cellCode[row][col] = code;
    cellSprite[row][col] = sprite;
    spiderRow = row;
    spiderCol = col;
}

void BubbleClear::initSpinCenters(int row, int col, char code) {
    engine::Sprite* sprite = addCellPicture(row, col, kSpinCentreFrame);
    if (!sprite)
        return;
    cellCode[row][col] = code;
    cellSprite[row][col] = sprite;
}

engine::Sprite* BubbleClear::initBubbles(char code, engine::Vec2 worldPoint) {
    std::string frame = code == CellCode::kPinkSkill    ? kPinkSkillFrame
                        : code == CellCode::kHammerItem ? kHammerFrame
                                                        : CellCode::frameName(code);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite)
        return nullptr;
    sprite->setPosition(convertToNodeSpace(worldPoint));
    addChild(sprite);
    if (CellCode::isColour(code)) {
        sprite->setAnchorPoint(kBubbleAnchor);
        addBubbleLight(sprite);
    }
    sprite->setTag(columnCount * kLooseBubbleRowTag + 1);
    createBodyForFallBubble(sprite);
    return sprite;
}
