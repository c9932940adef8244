#pragma once

namespace engine {
class Node;
}

/// A small note that floats up from a button the player pressed and fades, so a button that
/// cannot act here never looks dead: one that asks for the phone's own services where no
/// phone answers, or one that is still locked.
namespace button_note {

/// After a press of `button` that asked the platform for one of the phone's own services
/// (the rating page, more games, the leaderboard, sharing): "On the phone" over the button
/// when the platform cannot open it; nothing on a phone.
void showIfNoPhone(engine::Node* button);
/// "Opens at level N" over a locked `button`.
void showOpensAt(engine::Node* button, int level);

}  // namespace button_note
