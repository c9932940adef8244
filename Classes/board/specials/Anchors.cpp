// What two board kinds hang from: the spider of the swing board and the centre the spin
// board turns around.
#include "board/specials/SpecialBoard.h"
#include "board/specials/SpecialEffects.h"
#include "engine/core/Sprite.h"

namespace {

constexpr engine::Vec2 kSpiderAnchor{0.5f, 0.0796253f};  // the body, at the foot of its thread

void initSpider(SpecialBoard& board, int row, int col, char code) {
    engine::Sprite* sprite = board.addPicture(row, col, code);
    if (!sprite)
        return;
    sprite->setAnchorPoint(kSpiderAnchor);
    board.setCell(row, col, code, sprite);
    board.setSpiderCell(row, col);
}

void initSpinCenters(SpecialBoard& board, int row, int col, char code) {
    if (engine::Sprite* sprite = board.addPicture(row, col, code))
        board.setCell(row, col, code, sprite);
}

}  // namespace

namespace specials {

const SpecialEffects spider{.build = initSpider};
const SpecialEffects spinCentre{.build = initSpinCenters};

}  // namespace specials
