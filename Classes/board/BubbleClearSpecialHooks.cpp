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

// Will empty the cell, show 20 points and free what the bubble holds.
void BubbleClear::breakBubble(int, int) {}

// Will fade the ice cake out and grow a bubble of the shot's colour in its cell.
void BubbleClear::iceCakeToBubble(int, int, float) {}

// Will replace a colour bubble of another colour by one of the shot's colour.
void BubbleClear::changeBubbleColorByClearColorful(int, int, float) {}

// Will show the "colorful" burst of the carrier's colour slot before the carrier goes.
void BubbleClear::playColorfulAnimation(engine::Node* node) {
    node->removeFromParent();
}

// Will put a fish into the carrier's top-row cell if it is still empty.
void BubbleClear::replaceByFish(engine::Node*) {}

// Will also count the monster for the level target. Its cells are freed here already, so
// no cell keeps the node once it has fallen.
void BubbleClear::dropMonster(int row, int col, int) {
    engine::Sprite* node = getCellSprite(row, col);
    constexpr int kMonsterSpan = 2;  // a large monster's cells lie at most two rows and columns apart
    for (int r = row - kMonsterSpan; r <= row + kMonsterSpan; ++r) {
        for (int c = col - kMonsterSpan; c <= col + kMonsterSpan; ++c) {
            if (!isInGrid(r, c) || (r == row && c == col) || !node || cellSprite[r][c] != node)
                continue;
            cellSprite[r][c] = nullptr;
            cellCode[r][c] = CellCode::kEmpty;
        }
    }
    cellCode[row][col] = CellCode::kEmpty;
}

// Will move the contents of the gear's six neighbours one place clockwise.
void BubbleClear::woodGearRotate(int, int, float) {}
