#pragma once

#include "board/HexagonBoard.h"

/// The swing board: a hexagonal web hanging from a spider, swinging like a pendulum.
class SwingBubble : public HexagonBoard {
public:
    /// A swing board for `level` of "swingbubble.xml"; yields nothing on failure.
    static SwingBubble* create(int level);

    /// Sets the swing level file.
    void initXMLfilename() override;
    /// Hangs the web from a pivot just above the screen and swings it for ever.
    float locatePosition() override;
};
