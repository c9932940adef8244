// Where the special bubbles join a shot. The flow of docking, clearing and falling calls
// each of these at its place; the special bubbles give them their effects.
#include "board/BubbleClear.h"

// Will drop every cell within five radii of the blast.
float BubbleClear::specialClear1(engine::Vec2) {
    return 0;
}

// Will drop every cell within three radii of the blast along both axes.
float BubbleClear::specialClear2(engine::Vec2) {
    return 0;
}

float BubbleClear::specialClear3(engine::Vec2) {
    return 0;
}

// Will clear the row of the chosen docking cell outwards from it.
float BubbleClear::specialClear4(engine::Vec2) {
    return 0;
}

// Will hatch eggs, light and set off bombs, launch rockets and crack ice cakes.
float BubbleClear::bubbleTransform(int, int) {
    return 0;
}

// Will fade the ice cake out and grow a bubble of the shot's colour in its cell.
void BubbleClear::iceCakeToBubble(int, int, float) {}

// Will replace a colour bubble of another colour by one of the shot's colour.
void BubbleClear::changeBubbleColorByClearColorful(int, int, float) {}

// Will show the "colorful" burst of the carrier's colour slot before the carrier goes.
void BubbleClear::playColorfulAnimation(engine::Node* node) {
    node->removeFromParent();
}

// Will move the contents of the gear's six neighbours one place clockwise.
void BubbleClear::woodGearRotate(int, int, float) {}

// Will mark the colour bubble nearest the pen's tip and light its row.
bool BubbleClear::underPen(engine::Vec2) {
    return false;
}

// Will turn every colour bubble of the marked row into the marked bubble's colour.
void BubbleClear::paintBubble() {}
