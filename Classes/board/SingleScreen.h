#pragma once

#include "board/ClassicalBubble.h"

/// A board that fits one screen; it is placed and scrolls like the classic board.
class SingleScreen : public ClassicalBubble {
public:
    /// A single-screen board for `level` of "singlescreen.xml"; yields nothing on failure.
    static SingleScreen* create(int level);

    /// Sets the single-screen level file.
    void initXMLfilename() override;
};
