/*
 * Handles touches and the back key for the popups' buttons. A touch that begins on a button
 * shrinks it, and the release restores it and runs its action if the finger is still on it. No
 * field records which button is down: it is read back from the button's scale, so the scales
 * passed in decide whether this works.
 */
#include "layers/PopupButtons.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "utility/AudioMgr.h"

// The threshold has to lie above the press scale and not above the resting scale. With 0.9 and
// 0.95, a button at 0.9 counts as pressed and one at 1 does not.
PopupButtons::PopupButtons(float pressScale, float releaseThreshold, float restScale)
    : pressScale(pressScale), releaseThreshold(releaseThreshold), restScale(restScale) {}

void PopupButtons::setScales(float press, float threshold, float rest) {
    pressScale = press;
    releaseThreshold = threshold;
    restScale = rest;
}

// Where buttons overlap, the first in this list wins. A button listed here also belongs in the
// release order, because release() and restoreAll() look there alone; otherwise it would stay
// small.
void PopupButtons::setPressOrder(std::vector<engine::Node*> buttons) {
    pressOrder = std::move(buttons);
}

void PopupButtons::setReleaseOrder(std::vector<ButtonAction> buttons) {
    releaseOrder = std::move(buttons);
}

engine::Node* PopupButtons::press(engine::Vec2 worldPoint) const {
    if (!enabled)
        return nullptr;
    for (engine::Node* button : pressOrder) {
        if (button && contains(button, worldPoint)) {
            button->setScale(pressScale);
            AudioMgr::playBubbleDockSound();
            return button;
        }
    }
    return nullptr;
}

PopupButtons::Release PopupButtons::release(engine::Vec2 worldPoint) const {
    for (const auto& [button, action] : releaseOrder) {
        if (!button || !isPressed(button))
            continue;
        // The size is restored before the enabled test, so a button held while the popup is
        // disabled does not stay shrunk.
        button->setScale(restScale);
        if (!enabled)
            return Release::None;
        if (!contains(button, worldPoint))
            return Release::Cancelled;
        // An action may remove the popup that owns these buttons, so no member is read after it.
        if (action)
            action();
        return Release::Acted;
    }
    return Release::None;
}

// Used when the system cancels a touch: pressed buttons grow back and no action runs.
void PopupButtons::restoreAll() const {
    for (const auto& [button, action] : releaseOrder) {
        if (button && isPressed(button))
            button->setScale(restScale);
    }
}

bool PopupButtons::contains(const engine::Node* button, engine::Vec2 worldPoint) {
    const engine::Node* parent = button->getParent();
    // The bounding box is in the parent's coordinates, so the point is converted to that space
    // first.
    const engine::Vec2 local = parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
    return button->getBoundingBox().containsPoint(local);
}

void PopupButtons::listen(engine::Node* popup, std::function<void(engine::Touch*)> began,
                          std::function<void(engine::Touch*)> ended,
                          std::function<void(engine::Touch*)> cancelled) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [began = std::move(began)](engine::Touch* touch) {
        began(touch);
        return true;  // a popup claims every touch, on a button or not
    };
    listener->onTouchEnded = std::move(ended);
    listener->onTouchCancelled = std::move(cancelled);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  popup);
}

void PopupButtons::listenForBack(engine::Node* popup, std::function<void()> back) {
    auto* listener = engine::EventListenerKeyboard::forBackKey(std::move(back), true);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  popup);
}

void PopupButtons::listenForTouches(engine::Node* popup, std::function<void(engine::Touch*)> began,
                                    std::function<void(engine::Touch*)> ended) {
    // The listener keeps a pointer to this object, which therefore has to live as long as the
    // popup listens.
    listen(popup, std::move(began), std::move(ended), [this](engine::Touch*) { restoreAll(); });
}

void PopupButtons::listenFor(engine::Node* popup, std::function<void(engine::Touch*)> began,
                             std::function<void(engine::Touch*)> ended, std::function<void()> back) {
    listenForTouches(popup, std::move(began), std::move(ended));
    // The click and the action run here without a look at the enabled state; a popup that needs
    // that test registers its own handler through listenForBack().
    listenForBack(popup, [back = std::move(back)] {
        AudioMgr::playBubbleDockSound();
        back();
    });
}

bool PopupButtons::isPressed(const engine::Node* button) const {
    // The horizontal scale alone decides, so another animation that takes a button below the
    // threshold would make it count as pressed.
    return button->getScaleX() < releaseThreshold;
}
