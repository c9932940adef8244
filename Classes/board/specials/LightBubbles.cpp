// Light bubbles: a bubble of light that, once broken, clears its whole row.
#include "board/BubbleClear.h"

// The "light_bubble" animation is added to the node once armatures can be created.
void BubbleClear::initLightBubble(int row, int col, char code) {
    addCellNode(row, col, code);
}
