#pragma once

#include <string>

#include "engine/core/Sprite.h"

/// One dot of the aiming line: a small bubble picture that knows how far along the aiming
/// path it is. The game scene moves the dots outward a little every frame, folds them off
/// the walls and hides those past the first bubble the line touches.
class AimingPoint : public engine::Sprite {
public:
    /// A dot with no picture; yields nothing on failure.
    static AimingPoint* create();
    /// A dot of a whole picture file; yields nothing when the picture cannot be loaded.
    static AimingPoint* create(const std::string& filename);
    /// A dot of a sprite frame; yields nothing when the frame is null.
    static AimingPoint* createWithSpriteFrame(engine::SpriteFrame* frame);
    /// A dot of a registered frame; logs "Invalid spriteFrameName: NAME" and yields nothing
    /// when no sheet has it.
    static AimingPoint* createWithSpriteFrameName(const std::string& name);

    /// How far along the aiming path the dot is, in scene units.
    float getDistance() const { return distance; }
    /// Puts the dot at a distance along the path.
    void setDistance(float value) { distance = value; }

private:
    float distance = 0;
};
