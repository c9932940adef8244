#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Steps every running action once per frame.
///
/// Actions wait while their node is paused or outside the running scene. Stopping actions
/// from inside an action (a call-back that removes its own node, say) is safe: the node and
/// the action being stepped are held until the step returns.
class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts `action` on `target`.
    void addAction(Action* action, Node* target);
    /// Stops one action of `target`.
    void removeAction(Action* action);
    /// Stops the first action of `target` with this tag.
    void removeActionByTag(int tag, Node* target);
    /// Stops every action of `target`.
    void removeAllActionsFromTarget(Node* target);
    /// Stops every action of `target` and forgets it; called when the node is destroyed.
    void removeTarget(Node* target);
    /// The first running action of `target` with this tag, or nullptr.
    Action* getActionByTag(int tag, const Node* target) const;
    /// Number of actions running on `target`.
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    /// How much further the running actions of `target` will move it before they end.
    Vec2 getRemainingMove(const Node* target) const;

    /// Advances every action of every active node by `dt` seconds.
    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;
        std::vector<RefPtr<Action>> actions;  // stopped slots become empty until compacted
        bool hasGaps = false;
    };

    Entry* findEntry(const Node* target) const;
    void stopSlot(Entry& entry, std::size_t index);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> byTarget_;
    bool needsCompact_ = false;
};

}  // namespace engine
