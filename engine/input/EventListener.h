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
    /// False while the listener hears nothing.
    bool isEnabled() const { return enabled_; }
    /// The node whose place in the drawing orders the listener (nullptr for fixed priority).
    Node* getAssociatedNode() const { return node_; }
    /// The order of a listener without a node: lower is asked first.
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
    /// A listener with no callbacks, not yet added to the dispatcher.
    static EventListenerTouchOneByOne* create();

    /// Return true to claim the touch and hear its moves and end.
    std::function<bool(Touch*)> onTouchBegan;
    /// A claimed touch moved, ended, or was taken away by the system.
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    /// A swallowing listener hides the touches it claims from the listeners behind it.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    /// True when claimed touches stay with this listener.
    bool isSwallowTouches() const { return swallow_; }

private:
    bool swallow_ = false;
};

/// Hears key presses and releases (the back key).
class EventListenerKeyboard : public EventListener {
public:
    /// A listener with no callbacks, not yet added to the dispatcher.
    static EventListenerKeyboard* create();
    /// A listener that runs `back` when the phone's back key is released; a swallowing one
    /// keeps the key from the screens behind it (a popup over the screen that opened it).
    static EventListenerKeyboard* forBackKey(std::function<void()> back, bool swallow);

    /// A key went down, or came up.
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;

    /// A swallowing listener keeps the keys it hears from the listeners behind it (a popup
    /// takes the back key from the screen under it).
    void setSwallowKeys(bool swallow) { swallow_ = swallow; }
    /// True when the keys heard stay with this listener.
    bool isSwallowKeys() const { return swallow_; }

private:
    bool swallow_ = false;
};

}  // namespace engine
