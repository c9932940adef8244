// Where the special bubbles join a shot. The flow of docking, clearing and falling calls
// each of these at its place; a code's family (board/specials/) gives them their effects.
#include "board/BubbleClear.h"
#include "board/specials/SpecialEffects.h"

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

float BubbleClear::bubbleTransform(int row, int col) {
    if (auto touched = specialEffectsOf(getCellCode(row, col)).touched)
        return (this->*touched)(row, col);
    return 0;
}

// Will fade the ice cake out and grow a bubble of the shot's colour in its cell.
void BubbleClear::iceCakeToBubble(int, int, float) {}

// Will move the contents of the gear's six neighbours one place clockwise.
void BubbleClear::woodGearRotate(int, int, float) {}

// Will mark the colour bubble nearest the pen's tip and light its row.
bool BubbleClear::underPen(engine::Vec2) {
    return false;
}

// Will turn every colour bubble of the marked row into the marked bubble's colour.
void BubbleClear::paintBubble() {}
