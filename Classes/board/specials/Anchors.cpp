// What two board kinds hang from: the spider of the swing board and the centre the spin
// board turns around.
#include "board/BubbleClear.h"

namespace {

constexpr int kSpiderFrame = 117;
constexpr engine::Vec2 kSpiderAnchor{0.5f, 0.0796253f};  // the body, at the foot of its thread
constexpr int kSpinCentreFrame = 118;

}  // namespace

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
