/*
 * Advances a shot in a straight line and folds any overshoot back inside the side walls.
 */
#include "board/ShotPath.h"

void ShotPath::step(FlyingShot& shot, float length) const {
    shot.position = shot.position + shot.direction * length;
    if (shot.position.x < walls.left) {
        // With the left wall at 10, x = 7 folds to 13.
        shot.position.x = walls.left + (walls.left - shot.position.x);
        shot.direction.x = -shot.direction.x;
    } else if (shot.position.x > walls.right) {
        shot.position.x = walls.right - (shot.position.x - walls.right);
        shot.direction.x = -shot.direction.x;
    }
}
