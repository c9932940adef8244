// Rockets: an arrow under a hollow glass that, once set off, clears the line of cells it
// points along.
#include "board/BubbleClear.h"

namespace {

constexpr int kArrowFrame = 103;  // one picture, pointing up; each kind turns it
constexpr int kArrowTag = 15;
constexpr int kGlassTag = 20;

// Degrees (clockwise) the arrow of each rocket kind is turned by.
float arrowAngle(char code) {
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

void BubbleClear::initRocket(int row, int col, char code) {
    engine::Sprite* node = addCellNode(row, col, code);
    if (engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName(CellCode::frameName(kArrowFrame))) {
        arrow->setAnchorPoint(kBubbleAnchor);
        arrow->setRotation(arrowAngle(code));
        node->addChild(arrow, 0, kArrowTag);
    }
    if (engine::Sprite* glass = engine::Sprite::createWithSpriteFrameName(CellCode::frameName(kGlassFrame))) {
        glass->setAnchorPoint(kBubbleAnchor);
        node->addChild(glass, kGlassZOrder, kGlassTag);
    }
}
