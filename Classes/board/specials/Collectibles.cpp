// What hollow bubbles hold under their glass: peas, clocks and fish, set free when the bubble
// breaks.
#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "board/specials/SpecialBoard.h"
#include "board/specials/SpecialEffects.h"
#include "engine/actions/Actions.h"

namespace {

// The glass goes, the rest grows, fades and goes.
void releaseContent(SpecialBoard& board, int row, int col) {
    engine::Sprite* node = board.nodeAt(row, col);
    if (!node)
        return;
    node->removeChildByTag(BubbleClear::kOverlayTag);
    node->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(BoardRules::kCollectSeconds, BoardRules::kCollectScale),
                              engine::FadeOut::create(BoardRules::kCollectSeconds)),
        engine::RemoveSelf::create()));
}

void gotPeas(SpecialBoard& board, int row, int col) {
    releaseContent(board, row, col);
}

void gotClock(SpecialBoard& board, int row, int col) {
    releaseContent(board, row, col);
}

void gotFish(SpecialBoard& board, int row, int col) {
    const char code = board.codeAt(row, col);
    releaseContent(board, row, col);
    if (board.countForTarget(code))
        board.win();
}

}  // namespace

namespace specials {

const SpecialEffects peas{.released = gotPeas};
const SpecialEffects clock{.released = gotClock};
const SpecialEffects fish{.released = gotFish};

}  // namespace specials
