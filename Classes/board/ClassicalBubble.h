#pragma once

#include "board/BubbleClear.h"

/// The classic board: it rises into view from below and scrolls down as it is cleared.
class ClassicalBubble : public BubbleClear {
public:
    /// A classic board for `level` of "classicalbubble.xml"; yields nothing on failure.
    static ClassicalBubble* create(int level);

    /// Sets the classic level file.
    void initXMLfilename() override;
    /// Puts the top row at the screen's bottom edge and rises in 2 s until the lowest row
    /// reaches 0.55 of the screen height, and at least until the top row reaches the top line.
    float locatePosition() override;
};
