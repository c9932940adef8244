#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// One finger (or the mouse) on the screen, in world coordinates (design units, y up).
class Touch {
public:
    /// A touch of finger `id` that begins at `location`.
    Touch(int id, Vec2 location) : id_(id), start_(location), previous_(location), location_(location) {}

    /// Which finger: the host's pointer id.
    int getId() const { return id_; }
    /// Where the touch is now.
    Vec2 getLocation() const { return location_; }
    /// Where it was at the previous event.
    Vec2 getPreviousLocation() const { return previous_; }
    /// Where it began.
    Vec2 getStartLocation() const { return start_; }
    /// How far it moved since the previous event.
    Vec2 getDelta() const { return location_ - previous_; }

    /// Moves the touch to a new location (the dispatcher calls it).
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

/// Keys the game listens to.
enum class KeyCode {
    Back,   ///< the phone's back key (Escape or Backspace on the desktop)
    Other,  ///< anything else
};

}  // namespace engine
