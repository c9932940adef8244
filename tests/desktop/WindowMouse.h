#pragma once

#include <SDL.h>

#include <cmath>

#include "engine/core/Director.h"

namespace engine::testing {

/// Pushes one mouse event of `button` at a world point into SDL's queue, as the window would.
inline void pushMouse(Uint32 type, Vec2 world, Uint8 button = SDL_BUTTON_LEFT) {
    const Vec2 pixel = Director::getInstance()->convertToUI(world);
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<int>(std::lround(pixel.x));
        event.motion.y = static_cast<int>(std::lround(pixel.y));
    } else {
        event.button.button = button;
        event.button.x = static_cast<int>(std::lround(pixel.x));
        event.button.y = static_cast<int>(std::lround(pixel.y));
    }
    SDL_PushEvent(&event);
}

}  // namespace engine::testing
