#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class ActionTimeline;
class Node;
}  // namespace engine

/// The layout a popup shows: the node tree of a "csb/" file, centred on the visible area (and
/// kept there when the area changes size), with the layout's timeline running on it, and the
/// lookups of its named nodes.
class PopupLayout {
public:
    /// What every popup dims the screen with: black at opacity 100 of 255.
    static constexpr engine::Color4B kDimColor{0, 0, 0, 100};

    /// Builds `file` and its timeline and adds the tree to `popup`, anchored at its centre on
    /// the centre of the visible area, at `scale`. False (logged) when the file cannot be built.
    bool load(engine::Node* popup, const std::string& file, float scale);
    /// Builds `file` as the small popups (quit, rate) show theirs: at 0.8 of the screen's
    /// height scale, its lower-left corner at 5 % of the visible width and 10 % of its height.
    bool loadSmall(engine::Node* popup, const std::string& file);
    /// The layout's root (nullptr before a successful load).
    engine::Node* getRoot() const { return root; }
    /// The layout's timeline, or nullptr when the file gave none.
    engine::ActionTimeline* getTimeline() const { return timeline; }
    /// The node of this name anywhere in the layout; nullptr, with one log line naming the
    /// layout and the node, when it has none.
    engine::Node* find(const std::string& name) const;
    /// Plays one of the timeline's animations once (nothing without a timeline).
    void play(const std::string& animation) const;

    /// Where `node` stands, given in the space of `space` (the two may sit at any depth of
    /// one tree); the origin of `space` when `node` is missing.
    static engine::Vec2 positionIn(const engine::Node* node, const engine::Node* space);
    /// The layout scale of the popups that follow the screen's height: visible height / 1280.
    static float heightScale();

private:
    std::string file;
    engine::Node* root = nullptr;                // a child of the popup
    engine::ActionTimeline* timeline = nullptr;  // runs on the root, which keeps it
};
