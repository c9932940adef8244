/*
 * Keeps the running actions grouped by node and steps them from update, skipping nodes that are
 * paused or not running. A list owns the groups, and a map from node to group gives quick lookup.
 * Stopping an action only empties its slot, so code may stop or add actions while update is
 * walking the same lists. The empty slots and groups go in compact, which update calls at its end.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Assert.h"
#include "engine/core/Node.h"

namespace engine {

ActionManager::~ActionManager() = default;

ActionManager::Entry* ActionManager::findEntry(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target) {
    PAWPOP_ASSERT(!action || !action->getTarget(), "an action run on two nodes, or twice at once");
    PAWPOP_ASSERT(!target || target->getReferenceCount() > 0, "an action run on a node being destroyed");
    if (!action || !target)
        return;
    Entry* entry = findEntry(target);
    if (!entry) {
        // Each entry is allocated on its own, so the pointers in the map and in a running update
        // stay valid when the list grows.
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entry->target = target;
        byTarget_[target] = entry;
    }
    entry->actions.emplace_back(action);
    action->startWithTarget(target);
}

// The slot is emptied before stop runs, so a lookup made from within stop no longer finds the
// action. The local reference keeps the action alive until stop returns, and the slot itself stays
// so that later indices do not shift.
void ActionManager::stopSlot(Entry& entry, std::size_t index) {
    RefPtr<Action> action = std::move(entry.actions[index]);
    entry.actions[index].reset();
    entry.hasGaps = true;
    needsCompact_ = true;
    if (action)
        action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->getTarget())
        return;
    // The action's own target leads to its entry, so this must run before stop makes the action
    // forget its node.
    Entry* entry = findEntry(action->getTarget());
    if (!entry)
        return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i].get() == action) {
            stopSlot(*entry, i);
            break;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = findEntry(target);
    if (!entry)
        return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            stopSlot(*entry, i);
            break;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = findEntry(target);
    if (!entry)
        return;
    // The size is read again on each pass, so an action added to this node while another stops is
    // stopped too.
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i])
            stopSlot(*entry, i);
    }
}

void ActionManager::removeTarget(Node* target) {
    Entry* entry = findEntry(target);
    if (!entry)
        return;
    removeAllActionsFromTarget(target);
    byTarget_.erase(target);
    // The entry outlives its node until compact, since update may still hold a pointer to it; the
    // null target ends that loop.
    entry->target = nullptr;
    entry->actions.clear();
    needsCompact_ = true;
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Entry* entry = findEntry(target);
    if (!entry)
        return nullptr;
    for (const auto& action : entry->actions) {
        if (action && action->getTag() == tag)
            return action.get();
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = findEntry(target);
    if (!entry)
        return 0;
    // Slots emptied since the last sweep are not counted.
    return static_cast<std::size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](const auto& a) { return bool(a); }));
}

Vec2 ActionManager::getRemainingMove(const Node* target) const {
    Vec2 left;
    if (const Entry* entry = findEntry(target)) {
        for (const auto& action : entry->actions) {
            if (action)
                left += action->remainingMove();
        }
    }
    return left;
}

void ActionManager::update(float dt) {
    // Entries and actions added during the loop wait for the next frame.
    const std::size_t entryCount = entries_.size();
    for (std::size_t e = 0; e < entryCount; ++e) {
        Entry* entry = entries_[e].get();
        Node* target = entry->target;
        if (!target || entry->actions.empty() || !target->isRunning() || target->isPaused())
            continue;
        // Holds the node through its steps, as an action may drop the last other reference to it.
        RefPtr<Node> keepTarget(target);
        const std::size_t actionCount = entry->actions.size();
        for (std::size_t i = 0; i < actionCount && entry->target; ++i) {
            RefPtr<Action> action = entry->actions[i];
            if (!action)
                continue;
            action->step(dt);
            // The step may have stopped this action, or all of them.
            if (action->isDone() && i < entry->actions.size() && entry->actions[i].get() == action.get()) {
                stopSlot(*entry, i);
            }
        }
    }
    // Stopped actions leave empty slots; they are swept once a frame, not on every stop,
    // so tearing down a scene of thousands of nodes stays linear.
    if (needsCompact_)
        compact();
}

void ActionManager::compact() {
    for (auto& entry : entries_) {
        if (!entry->hasGaps)
            continue;
        std::erase_if(entry->actions, [](const auto& a) { return !a; });
        entry->hasGaps = false;
    }
    auto unused = [](const std::unique_ptr<Entry>& entry) { return entry->actions.empty(); };
    for (const auto& entry : entries_) {
        // The map entry must go before its group is freed, or it would dangle. A null target was
        // already unmapped by removeTarget.
        if (unused(entry) && entry->target)
            byTarget_.erase(entry->target);
    }
    std::erase_if(entries_, unused);
    needsCompact_ = false;
}

}  // namespace engine
