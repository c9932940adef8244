#pragma once

#include <map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

/// Delivers touches and keys to listeners.
///
/// Listeners tied to a node are asked front to back, in the order the nodes are drawn;
/// listeners with a negative fixed priority come before them and positive ones after.
/// A listener whose node is paused, hidden (or has a hidden ancestor) or outside the
/// running scene hears nothing: a touch it claimed before is taken away from it (its
/// onTouchCancelled) when its node is paused or leaves the running scene, or at the touch's
/// next move or end, and it hears no more of that touch.
class EventDispatcher {
public:
    /// Ties a listener to a node: it is ordered by the node's place in the drawing.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// Adds a listener with a fixed place: negative before the scene's nodes, positive after.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    /// Removes one listener.
    void removeEventListener(EventListener* listener);
    /// Removes every listener tied to `node` (called when the node is destroyed).
    void removeEventListenersForTarget(Node* node);
    /// Removes every listener.
    void removeAllEventListeners();

    /// A touch began at `location` (world coordinates).
    void dispatchTouchBegan(int id, Vec2 location);
    /// A claimed touch moved.
    void dispatchTouchMoved(int id, Vec2 location);
    /// A claimed touch ended.
    void dispatchTouchEnded(int id, Vec2 location);
    /// A claimed touch was taken away (the app went to the background).
    void dispatchTouchCancelled(int id, Vec2 location);
    /// Takes every held touch away from the listeners tied to `node` (it was paused, or left
    /// the running scene): each hears onTouchCancelled and nothing more of the touch.
    void cancelTouchesOf(const Node* node);
    /// A key went down or up.
    void dispatchKey(KeyCode key, bool pressed);

private:
    struct ActiveTouch {
        Touch touch{0, {}};
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimants;
    };

    bool canHear(const EventListener* listener) const;
    std::vector<RefPtr<EventListener>> listenersInOrder() const;
    void finishTouch(int id, Vec2 location, bool cancelled);
    /// Takes the touch away from the claimants of `active` that can no longer hear it.
    void takeAwayFromDeaf(ActiveTouch& active);

    std::vector<RefPtr<EventListener>> listeners_;
    std::map<int, ActiveTouch> activeTouches_;
};

}  // namespace engine
