#pragma once

#include "engine/core/Scene.h"

namespace engine {
class Touch;
}

/// The full-screen display of a prize won (the lucky wheel, the map's booster gifts): the
/// prize's picture over a turning light. A touch takes it away.
class ShowBonus : public engine::LayerColor {
public:
    /// The display of picture 1 … 8 of the wheel's segments; nothing for another index.
    static ShowBonus* create(int picture);
    using LayerColor::init;
    /// Builds the display and plays its sound.
    bool init(int picture);
    /// The picture of display 1 … 8 (nullptr for another index).
    static const char* pictureOf(int picture);
    /// Sets the prize on a card of its own with a line (the label picture `caption`) above it
    /// and "Tap to continue" under it; a missing picture is left out.
    void addCard(const char* caption);
};
