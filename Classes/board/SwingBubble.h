#pragma once

#include "board/HexagonBoard.h"

/// The swing board: a hexagonal web hanging from a spider, swinging like a pendulum.
class SwingBubble : public HexagonBoard {
public:
    /// The swing: four turns of this many degrees and seconds each, for ever.
    static constexpr float kSwingDegrees = 7.5f;
    static constexpr float kSwingSeconds = 1.5f;

    /// A swing board for `level` of "swingbubble.xml"; yields nothing on failure.
    static SwingBubble* create(int level);

    /// Sets the swing level file.
    void initXMLfilename() override;
    /// Hangs the web from a pivot just above the screen and swings it for ever.
    float locatePosition() override;
    /// The base per-frame work, and the swing's clock.
    void update(float dt) override;
    /// The web's frame as the swing will have turned it `seconds` from now.
    engine::AffineTransform worldToBoardIn(float seconds) const override;
    /// The spider's cell.
    CellIndex anchorCell() const override { return {spiderRow, spiderCol}; }
    char anchorCode() const override;
    bool anchorCellIsFixed() const override { return false; }

    /// The rotation the swing gives the web `seconds` after it began: +7.5° eased out, back
    /// eased in, −7.5° eased out, back eased in, 1.5 s each.
    static float swingAngleAt(double seconds);
    /// Seconds the web has swung so far.
    double getSwingSeconds() const { return swingSeconds; }

protected:
    void countAnchorFreed() override;

private:
    bool swinging = false;
    double swingSeconds = 0;
};
