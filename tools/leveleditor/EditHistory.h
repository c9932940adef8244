#pragma once

#include <vector>

/// Undo and redo over whole states of the editor: a state is kept before each change.
template <typename State>
class EditHistory {
public:
    /// Most states kept for undo; the oldest go first.
    static constexpr std::size_t kMostStates = 500;

    /// Keeps `before`, the state an edit is about to change; what was undone can no longer be redone.
    void changed(const State& before) {
        undone.push_back(before);
        if (undone.size() > kMostStates)
            undone.erase(undone.begin());
        redone.clear();
    }
    bool canUndo() const { return !undone.empty(); }
    bool canRedo() const { return !redone.empty(); }
    /// The state before the last change, keeping `current` for redo. Call only when canUndo.
    State undo(const State& current) {
        redone.push_back(current);
        State previous = undone.back();
        undone.pop_back();
        return previous;
    }
    /// The state the last undo left, keeping `current` for undo. Call only when canRedo.
    State redo(const State& current) {
        undone.push_back(current);
        State next = redone.back();
        redone.pop_back();
        return next;
    }

private:
    std::vector<State> undone;
    std::vector<State> redone;
};
