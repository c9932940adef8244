#pragma once

#include "board/BoardRules.h"
#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"

/// Shows a bubble that is new in its cell (hatched, thawed, frozen, recoloured, painted, a
/// fish swimming in) growing in from `startScale` by `steps`. The action carries the board's
/// grow-in tag, which a fall stops, so a bubble that falls before it has grown falls at its
/// full size.
inline void growIn(engine::Sprite* bubble, float startScale, engine::FiniteTimeAction* steps) {
    bubble->setScale(startScale);
    bubble->runAction(steps)->setTag(BoardRules::kGrowInActionTag);
}
