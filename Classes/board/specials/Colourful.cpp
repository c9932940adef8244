// The colourful bubble: it joins the group of any colour, and when a clear pops it, it turns
// its neighbours to the shot's colour and bursts in that colour.
#include "board/BubbleClear.h"

void BubbleClear::recolourAroundColourful(int row, int col, float delay) {
    for (CellIndex next : BoardGeometry::neighbours(row, col))
        changeBubbleColorByClearColorful(next.row, next.col, delay);
    addCarrierNode(cellPosition[row][col], lastShotCode - CellCode::kFirstColour, delay,
                   [this](engine::Node* carrier) { playColorfulAnimation(carrier); });
}

// Will replace a colour bubble of another colour by one of the shot's colour.
void BubbleClear::changeBubbleColorByClearColorful(int, int, float) {}

// Will show the "colorful" burst of the carrier's colour slot before the carrier goes.
void BubbleClear::playColorfulAnimation(engine::Node* node) {
    node->removeFromParent();
}
