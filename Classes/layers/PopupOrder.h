#pragma once

#include <functional>
#include <vector>

namespace engine {
class Node;
}

/// One popup in front at a time: what opens from a popup, or comes with one, waits its turn.
namespace popup_order {

/// Runs `then` once `popup`, already on a screen, is taken off that screen while the screen
/// stays up (not when the whole screen goes).
void afterClose(engine::Node* popup, std::function<void()> then);

/// Hides `covered` while `popup` is up and shows it again when `popup` closes, so the two
/// never show their ribbons and close buttons one over the other.
void hideUntilClosed(engine::Node* covered, engine::Node* popup);

/// Adds `popups` to `screen` at z-order `z` one after another, each once the one before has
/// closed, then runs `then` (at once when there are none).
void showInTurn(engine::Node* screen, std::vector<engine::Node*> popups, int z, std::function<void()> then);

}  // namespace popup_order
