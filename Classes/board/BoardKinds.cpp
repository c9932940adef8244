/*
 * Chooses, by mode number, the board class that plays a kind, and hands the new board back as the
 * shared base type; a mode outside the four cases gives nullptr.
 */
#include "board/BoardKinds.h"

#include "board/ClassicalBubble.h"
#include "board/SlideBubble.h"
#include "board/SpinBubble.h"
#include "board/SwingBubble.h"

BubbleClear* BoardKind::create(int level) const {
    switch (mode) {
        case BoardKinds::kClassic:
            return ClassicalBubble::create(level);
        case BoardKinds::kSlide:
            return SlideBubble::create(level);
        case BoardKinds::kSpin:
            return SpinBubble::create(level);
        case BoardKinds::kSwing:
            return SwingBubble::create(level);
        default:
            return nullptr;
    }
}
