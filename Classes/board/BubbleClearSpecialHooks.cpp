// Where the special bubbles join a shot. The flow of docking, clearing and falling calls
// each of these at its place; a code's family (board/specials/) gives them their effects.
#include "board/BubbleClear.h"
#include "board/specials/SpecialEffects.h"

float BubbleClear::bubbleTransform(int row, int col) {
    if (auto touched = specialEffectsOf(getCellCode(row, col)).touched)
        return (this->*touched)(row, col);
    return 0;
}
