#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

/// Base of the listeners the event dispatcher calls.
class EventListener : public Ref {
public:
    /// A disabled listener hears nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// The node whose place in the drawing orders the listener (nullptr for fixed priority).
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

private:
    friend class EventDispatcher;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

/// Hears one touch at a time: began, then moved and ended if it claimed the touch.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    /// Return true to claim the touch and hear its moves and end.
    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    /// A swallowing listener hides the touches it claims from the listeners behind it.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

private:
    bool swallow_ = false;
};

/// Hears key presses and releases (the back key).
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;

    /// A swallowing listener keeps the keys it hears from the listeners behind it (a popup
    /// takes the back key from the screen under it).
    void setSwallowKeys(bool swallow) { swallow_ = swallow; }
    bool isSwallowKeys() const { return swallow_; }

private:
    bool swallow_ = false;
};

}  // namespace engine
