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
    /// Writes a line (a label picture) above the prize; nothing when the picture is missing.
    void addCaption(const char* frame);
};
