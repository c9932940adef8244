#pragma once

namespace engine {
class Sprite;
}

/// The picture of what a level's target asks for, as the board shows it. The creatures are
/// their own figures, a still of the animation the board plays for them, so the rabbit, the
/// two creatures and the monster look in the target exactly as they do on the board; "any
/// animal" shows the three together. Fish, the spinning animal and the spider are their
/// pictures "task_tag%d.png", which are drawn as the board's. A creature whose animation is
/// not loaded falls back to its picture too.
namespace target_picture {

/// The picture for target picture number 1 … 8 (1 … 4 the animals, 4 any animal, 5 the
/// monster, 6 fish, 7 the spinning animal, 8 the spider), centred on its node's position
/// and about the size of the target frame; nullptr (logged) when nothing can show it.
engine::Sprite* create(int number);

}  // namespace target_picture
