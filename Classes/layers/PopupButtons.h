#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

/// The press convention of a popup's buttons. A touch that begins on a button shrinks the
/// first one under it (in press order) and plays the click; the release restores the first
/// pressed button (in release order; pressed means scaled below the release threshold) and
/// runs its action only when the release lies on it. A button is hit inside its bounding
/// box, whether shown or hidden, wherever it sits in the layout.
class PopupButtons {
public:
    /// A button and what releasing on it does.
    using ButtonAction = std::pair<engine::Node*, std::function<void()>>;
    /// What a release did.
    enum class Release {
        None,       ///< no button was pressed (or the buttons are disabled)
        Acted,      ///< the pressed button was released on, and acted
        Cancelled,  ///< the pressed button was released elsewhere, and only restored
    };

    /// Buttons that rest at `restScale`, shrink to `pressScale` and count as pressed below
    /// `releaseThreshold`.
    PopupButtons(float pressScale, float releaseThreshold, float restScale = 1.0f);

    /// The buttons rest, shrink and count as pressed at other scales (the screen changed shape).
    void setScales(float pressScale, float releaseThreshold, float restScale);
    /// The buttons a touch may press, in the order they are tried (missing ones are skipped).
    void setPressOrder(std::vector<engine::Node*> buttons);
    /// The buttons a release is checked against, in order, with their actions.
    void setReleaseOrder(std::vector<ButtonAction> buttons);
    /// Off: presses do nothing and releases only restore (the popup is on its way out).
    void setEnabled(bool on) { enabled = on; }
    /// False once the popup's way out was chosen.
    bool isEnabled() const { return enabled; }

    /// A touch began at a world point: shrinks and clicks the first button under it.
    /// Returns that button, or nullptr.
    engine::Node* press(engine::Vec2 worldPoint) const;
    /// A touch ended at a world point: restores the first pressed button and acts if the
    /// point lies on it.
    Release release(engine::Vec2 worldPoint) const;
    /// Restores every pressed button without acting (a touch taken away by the system).
    void restoreAll() const;

    /// True when a world point lies in the button's bounding box (tested in its parent's space).
    static bool contains(const engine::Node* button, engine::Vec2 worldPoint);
    /// Gives `popup` a one-touch-at-a-time listener that claims and swallows every touch, so
    /// nothing under the popup hears one while it is up.
    static void listen(engine::Node* popup, std::function<void(engine::Touch*)> began,
                       std::function<void(engine::Touch*)> ended,
                       std::function<void(engine::Touch*)> cancelled);
    /// Gives `popup` the back key: a release of it runs `back` (which closes the popup) and
    /// the screens under the popup do not hear it.
    static void listenForBack(engine::Node* popup, std::function<void()> back);
    /// Gives `popup` every touch (`began`, `ended`); a touch the system takes away restores
    /// these buttons. These buttons must live as long as the popup.
    void listenForTouches(engine::Node* popup, std::function<void(engine::Touch*)> began,
                          std::function<void(engine::Touch*)> ended);
    /// Gives `popup` what a popup hears: every touch, as listenForTouches, and the back key,
    /// which plays the click and runs `back`. These buttons must live as long as the popup.
    void listenFor(engine::Node* popup, std::function<void(engine::Touch*)> began,
                   std::function<void(engine::Touch*)> ended, std::function<void()> back);

private:
    bool isPressed(const engine::Node* button) const;

    float pressScale;
    float releaseThreshold;
    float restScale;
    bool enabled = true;
    std::vector<engine::Node*> pressOrder;  // nodes of the popup's layout; the scene graph owns them
    std::vector<ButtonAction> releaseOrder;
};
