#pragma once

#include "engine/core/Geometry.h"

/// The side walls a shot folds off: the lowest and the highest x its centre may take (each
/// wall's edge, one shot radius in), in the game scene's coordinates.
struct ShotWalls {
    float left = 0;
    float right = 0;
};

/// A shot on its way: its centre and the direction it heads (a unit vector), in the game
/// scene's coordinates.
struct FlyingShot {
    engine::Vec2 position;
    engine::Vec2 direction;
};

/// The one path of a shot, which the flight, the aiming line and the level bot all follow: a
/// straight line walked in sub-steps of at most 0.4 of the shot's radius, each mirrored off the
/// side wall it crosses, so that no sub-step can pass through a bubble.
///
/// The path runs in the scene's frame, where the walls stand. What the shot meets is the
/// caller's test after each sub-step, which takes the point into the board's own frame (the
/// board node's transform, turned on a board that turns) and may turn the shot's direction (a
/// board that throws shots back from the top). So a board that turns changes nothing here.
class ShotPath {
public:
    /// No sub-step is longer than this share of the shot's radius.
    static constexpr float kMaxStepRadii = 0.4f;

    /// The path between `walls` of a shot of `shotRadius`.
    ShotPath(ShotWalls walls, float shotRadius) : walls(walls), longestStep(shotRadius * kMaxStepRadii) {}

    /// The longest sub-step, in scene units.
    float maxStep() const { return longestStep; }
    /// Moves the shot by `length` along its direction (one sub-step) and mirrors it off the
    /// wall it crossed, turning its direction back.
    void step(FlyingShot& shot, float length) const;
    /// Moves the shot on by `distance` in sub-steps of at most maxStep, the last one taking
    /// what is left (a distance of 0 still makes one sub-step, of no length). After each,
    /// `arrived(shot, length)` says whether the shot stops there; it may turn the shot's
    /// direction. True when it stopped.
    template <class Arrived>
    bool fly(FlyingShot& shot, float distance, Arrived&& arrived) const {
        float remaining = distance;
        do {
            float length = remaining;
            if (remaining > longestStep) {
                length = longestStep;
                remaining -= longestStep;
            } else {
                remaining = -1;
            }
            step(shot, length);
            if (arrived(shot, length))
                return true;
        } while (remaining > 0);
        return false;
    }

private:
    ShotWalls walls;
    float longestStep;
};
