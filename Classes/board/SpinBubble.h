#pragma once

#include "board/HexagonBoard.h"

/// The spin board: a hexagonal cluster around a spin centre that turns when it is hit.
class SpinBubble : public HexagonBoard {
public:
    /// A spin board for `level` of "spinbubble.xml"; yields nothing on failure.
    static SpinBubble* create(int level);

    /// Sets the spin level file.
    void initXMLfilename() override;
    /// Pivots on the centre cell at 0.65 of the screen height and spins in over 2 s.
    float locatePosition() override;
};
