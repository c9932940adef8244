/*
 * Delivers touches and keys to registered listeners. For a new touch or a key, listenersInOrder
 * ranks the listeners by fixed priority and by how far in front their nodes are drawn, and they
 * are asked in turn until one swallows the event. A listener that accepts the beginning of a touch
 * becomes a claimant in activeTouches_, and the later moves and the end go to the claimants alone.
 * If a claimant's node has meanwhile been paused, hidden or taken off the screen, the listener
 * gets a cancel instead. Handlers may change listeners and touches while they run, so the loops
 * work on copies that hold references.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Assert.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Numbers every visible node of the tree in drawing order (back to front).
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, int>& order, int& counter) {
    // A hidden node cuts off its whole subtree: nothing below it gets a number, so listeners on
    // those nodes are left out of the ranking.
    if (!node->isVisible())
        return;
    const auto& children = node->getSortedChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], order, counter);
    }
    // Children with a negative z-order are drawn behind their parent and so are numbered before
    // it. With childless children at z -1, 0 and 2, the first gets 0, the parent 1 and the others
    // 2 and 3.
    order[node] = counter++;
    for (; i < children.size(); ++i)
        numberInDrawOrder(children[i], order, counter);
}

/// Tells `listener` that `touch` was taken away from it.
void cancelFor(EventListenerTouchOneByOne& listener, Touch touch) {
    if (listener.onTouchCancelled) {
        auto cancelled = listener.onTouchCancelled;  // the handler may replace itself
        cancelled(&touch);
    }
}

}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::forBackKey(std::function<void()> back, bool swallow) {
    auto* listener = create();
    // Swallowing applies to whatever key reaches this listener, not just Back: dispatchKey checks
    // the flag without looking at the key.
    listener->setSwallowKeys(swallow);
    listener->onKeyReleased = [back = std::move(back)](KeyCode key) {
        if (key == KeyCode::Back)
            back();
    };
    return listener;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    PAWPOP_ASSERT(!listener || !listener->registered_, "a listener added twice");
    if (!listener || !node || listener->registered_)
        return;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    PAWPOP_ASSERT(!listener || !listener->registered_, "a listener added twice");
    if (!listener || listener->registered_)
        return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority == 0 ? 1 : priority;  // 0 is the scene graph's own place
    listener->registered_ = true;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener)
        return;
    // Holds the listener past the erase, so that its destructor, and those of whatever its
    // handlers captured, cannot run while listeners_ is being rearranged.
    RefPtr<EventListener> keep(listener);
    // A touch it has claimed may still hold it; the cleared flag makes later dispatches pass it
    // over, without a cancel.
    listener->registered_ = false;
    std::erase_if(listeners_, [&](const auto& l) { return l.get() == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    for (auto& listener : listeners_) {
        if (listener->node_ == node) {
            listener->registered_ = false;
            // The listener may outlive this call, held by a touch or by other code, while node_ is
            // a plain pointer to a node that may be going away.
            listener->node_ = nullptr;
        }
    }
    std::erase_if(listeners_, [](const auto& l) { return !l->registered_; });
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& listener : listeners_)
        listener->registered_ = false;
    listeners_.clear();
    // Touches in progress are dropped without a cancel, and their later moves and ends find no
    // entry.
    activeTouches_.clear();
}

bool EventDispatcher::canHear(const EventListener* listener) const {
    if (!listener->registered_ || !listener->enabled_)
        return false;
    const Node* node = listener->node_;
    // A fixed-priority listener has no node, so being registered and enabled is enough.
    if (!node)
        return true;
    if (!node->isRunning() || node->isPaused())
        return false;
    // The node's own flag is not enough: a hidden ancestor hides it too.
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible())
            return false;
    }
    return true;
}

std::vector<RefPtr<EventListener>> EventDispatcher::listenersInOrder() const {
    // Numbered afresh for each call, so a change of z-order or visibility counts from the next
    // touch or key.
    std::unordered_map<const Node*, int> drawOrder;
    int counter = 0;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        numberInDrawOrder(scene, drawOrder, counter);

    struct Ranked {
        RefPtr<EventListener> listener;
        int group;  // 0 fixed negative, 1 scene graph, 2 fixed positive
        int rank;   // smaller is asked first
        std::size_t added;
    };
    std::vector<Ranked> ranked;
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        EventListener* l = listeners_[i].get();
        if (l->node_) {
            auto it = drawOrder.find(l->node_);
            if (it == drawOrder.end())
                continue;  // not drawn: hidden or not in the running scene
            // The drawing number is negated so that the node in front is asked first: one numbered
            // 7 ranks -7, ahead of one numbered 3 at -3.
            ranked.push_back({l, 1, -it->second, i});
        } else {
            // Priorities -5 and -1 are asked in that order before the scene graph, 1 and 10 after
            // it.
            ranked.push_back({l, l->fixedPriority_ < 0 ? 0 : 2, l->fixedPriority_, i});
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.rank != b.rank)
            return a.rank < b.rank;
        // This also settles ties between fixed listeners of equal priority.
        return a.added > b.added;  // the later listener of the same node is asked first
    });
    std::vector<RefPtr<EventListener>> ordered;
    ordered.reserve(ranked.size());
    for (auto& r : ranked)
        ordered.push_back(std::move(r.listener));
    return ordered;
}

void EventDispatcher::dispatchTouchBegan(int id, Vec2 location) {
    // A finger that begins again without having ended: the old touch is taken away first.
    if (auto held = activeTouches_.find(id); held != activeTouches_.end()) {
        // Claimants and touch are taken out and the entry erased before a handler runs, because a
        // handler may change activeTouches_ itself.
        auto claimants = std::move(held->second.claimants);
        const Touch touch = held->second.touch;
        activeTouches_.erase(held);
        for (auto& listener : claimants) {
            if (listener->registered_)
                cancelFor(*listener, touch);
        }
    }
    // Held here until every listener was asked: a handler may end or take away other touches.
    ActiveTouch active;
    active.touch = Touch(id, location);
    for (auto& listener : listenersInOrder()) {
        auto* touchListener = dynamic_cast<EventListenerTouchOneByOne*>(listener.get());
        // Checked here although the ranking has just been made: a handler earlier in this loop may
        // have removed, disabled or hidden this listener.
        if (!touchListener || !touchListener->onTouchBegan || !canHear(touchListener))
            continue;
        auto began = touchListener->onTouchBegan;  // the handler may replace itself
        if (!began(&active.touch))
            continue;
        active.claimants.emplace_back(touchListener);
        // Reached after an acceptance, so a swallowing listener that refuses the touch lets it
        // pass to those behind.
        if (touchListener->isSwallowTouches())
            break;
    }
    // A touch nobody claimed is not stored, so its moves and its end are ignored.
    if (!active.claimants.empty())
        activeTouches_[id] = std::move(active);
}

void EventDispatcher::takeAwayFromDeaf(ActiveTouch& active) {
    std::vector<RefPtr<EventListenerTouchOneByOne>> deaf;
    std::erase_if(active.claimants, [&](const RefPtr<EventListenerTouchOneByOne>& listener) {
        // Removed listeners stay in the list and get no cancel; the callers skip them by the same
        // flag.
        if (!listener->registered_ || canHear(listener.get()))
            return false;
        deaf.push_back(listener);
        return true;
    });
    // Copied before the first handler runs, since that handler may erase the entry that active
    // refers to.
    const Touch touch = active.touch;
    for (auto& listener : deaf)
        cancelFor(*listener, touch);
}

void EventDispatcher::cancelTouchesOf(const Node* node) {
    // A null node would match the fixed-priority listeners, whose node_ is null as well.
    if (!node)
        return;
    // Collected first: a handler may begin, end or cancel touches of its own.
    std::vector<std::pair<RefPtr<EventListenerTouchOneByOne>, Touch>> taken;
    for (auto it = activeTouches_.begin(); it != activeTouches_.end();) {
        auto& claimants = it->second.claimants;
        const std::size_t claimed =
            std::erase_if(claimants, [&](const RefPtr<EventListenerTouchOneByOne>& listener) {
                if (listener->node_ != node)
                    return false;
                taken.emplace_back(listener, it->second.touch);
                return true;
            });
        // The entry goes when this call took its last claimant; a touch also claimed by another
        // node's listener lives on for that one.
        it = claimed > 0 && claimants.empty() ? activeTouches_.erase(it) : std::next(it);
    }
    for (auto& [listener, touch] : taken) {
        // A handler called earlier in this loop may have removed this listener.
        if (listener->registered_)
            cancelFor(*listener, touch);
    }
}

void EventDispatcher::dispatchTouchMoved(int id, Vec2 location) {
    auto it = activeTouches_.find(id);
    if (it == activeTouches_.end())
        return;
    it->second.touch.moveTo(location);
    takeAwayFromDeaf(it->second);  // a handler may end touches: look the touch up again
    it = activeTouches_.find(id);
    if (it == activeTouches_.end())
        return;
    // With the last claimant gone the touch is forgotten, so the finger's further moves and its
    // end reach nobody.
    if (it->second.claimants.empty()) {
        activeTouches_.erase(it);
        return;
    }
    auto claimants = it->second.claimants;  // a handler may end or remove listeners
    Touch touch = it->second.touch;
    for (auto& listener : claimants) {
        // Tested for each listener because an earlier handler in this loop may have removed or
        // disabled it.
        if (!listener->registered_ || !listener->isEnabled() || !listener->onTouchMoved)
            continue;
        auto moved = listener->onTouchMoved;
        moved(&touch);
    }
}

void EventDispatcher::dispatchTouchEnded(int id, Vec2 location) {
    finishTouch(id, location, false);
}

void EventDispatcher::dispatchTouchCancelled(int id, Vec2 location) {
    finishTouch(id, location, true);
}

void EventDispatcher::finishTouch(int id, Vec2 location, bool cancelled) {
    auto it = activeTouches_.find(id);
    if (it == activeTouches_.end())
        return;
    Touch touch = it->second.touch;
    touch.moveTo(location);
    auto claimants = std::move(it->second.claimants);
    // Erased before the handlers run, so one that begins a touch with the same id gets a fresh
    // entry that nothing here removes.
    activeTouches_.erase(it);
    for (auto& listener : claimants) {
        if (!listener->registered_ || !listener->isEnabled())
            continue;
        if (!canHear(listener.get())) {
            // Its node was paused, hidden or taken off the screen while the finger was down:
            // the touch is taken away, it does not end there.
            cancelFor(*listener, touch);
            continue;
        }
        // A platform cancel falls back to onTouchEnded when the listener has no cancel handler.
        // cancelFor has no such fallback: there a listener without one hears nothing.
        auto handler =
            cancelled && listener->onTouchCancelled ? listener->onTouchCancelled : listener->onTouchEnded;
        if (handler)
            handler(&touch);
    }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    // Keys have no claimants: press and release are ranked separately, so a release can reach a
    // different listener than its press did.
    for (auto& listener : listenersInOrder()) {
        auto* keyListener = dynamic_cast<EventListenerKeyboard*>(listener.get());
        if (!keyListener || !canHear(keyListener))
            continue;
        auto handler = pressed ? keyListener->onKeyPressed : keyListener->onKeyReleased;
        if (handler)
            handler(key);
        // The key stops here even if the listener has no handler for this direction.
        if (keyListener->isSwallowKeys())
            break;
    }
}

}  // namespace engine
