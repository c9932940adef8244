#pragma once

#include "board/BubbleClear.h"

/// The slide board: it rises into view, then creeps down on its own for the rest of the
/// level, and scrolls only down to bring its lowest row back to 0.8 of the screen height.
class SlideBubble : public BubbleClear {
public:
    /// A slide board for `level` of "slidebubble.xml"; yields nothing on failure.
    static SlideBubble* create(int level);

    /// Sets the slide level file.
    void initXMLfilename() override;
    /// Rises in 2 s until the lowest row reaches 0.8 of the screen height, waits 1 s, then creeps.
    float locatePosition() override;
    /// Comes down when the lowest row is more than three rows above its line; never goes up.
    void relocatePosition(float dt) override;
    /// Starts the creep: one screen height down every two minutes, for ever.
    void beginfall();
};
