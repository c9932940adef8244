#pragma once

#include "engine/core/Node.h"

namespace engine {

/// A node with a size that groups others, optionally filled with a plain colour drawn at
/// the node's opacity. Its opacity is its fill's alone: it never fades its children.
class Panel : public Node {
public:
    /// An empty, unfilled panel.
    static Panel* create();

    /// Fills the panel with a colour (drawn at the panel's opacity).
    void setBackgroundColor(Color3B color);
    /// Stops filling the panel.
    void clearBackgroundColor() { filled_ = false; }
    /// True when the panel draws a fill.
    bool hasBackgroundColor() const { return filled_; }
    Color3B getBackgroundColor() const { return fill_; }

    void draw(RenderQueue& queue, const AffineTransform& nodeToWorld, std::uint8_t opacity,
              Color3B color) override;

private:
    bool filled_ = false;
    Color3B fill_;
};

}  // namespace engine
