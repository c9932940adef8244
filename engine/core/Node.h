#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class RenderQueue;

/// Called by the scheduler with the seconds since the previous call.
using ScheduleCallback = std::function<void(float dt)>;

/// A node of the scene graph: a transform, a colour, children, actions and schedules.
///
/// A parent holds a reference to each child. Removing a node from its parent stops its
/// actions and schedules. A node that removes itself from inside its own action or callback
/// stays alive until that call returns: whoever runs the call holds a reference meanwhile.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    /// An empty node with anchor (0, 0) and no content size.
    static Node* create();
    /// Sets the node up; subclasses call their parent's init first. False means failure.
    virtual bool init() { return true; }

    // ---- hierarchy -------------------------------------------------------------------

    /// Adds a child drawn at `localZOrder` (equal z keep the order they were added in).
    virtual void addChild(Node* child, int localZOrder = 0, int tag = kInvalidTag);
    /// Adds a child with a z-order and a name.
    void addChild(Node* child, int localZOrder, const std::string& name);
    /// The first direct child with this tag, or nullptr.
    Node* getChildByTag(int tag) const;
    /// The first direct child with this name, or nullptr.
    Node* getChildByName(const std::string& name) const;
    /// The first node of this name anywhere below this one (depth first), or nullptr.
    Node* findDescendantByName(const std::string& name) const;
    /// The children in the order they were added (not sorted by z).
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    /// Detaches this node from its parent; `cleanup` also stops its actions and schedules.
    void removeFromParent(bool cleanup = true);
    /// Detaches a child; `cleanup` also stops its actions and schedules.
    virtual void removeChild(Node* child, bool cleanup = true);
    /// Detaches the first child with this tag.
    void removeChildByTag(int tag, bool cleanup = true);
    /// Detaches every child.
    void removeAllChildren(bool cleanup = true);
    /// Stops every action and schedule of this node and its descendants.
    virtual void cleanup();

    // ---- properties ------------------------------------------------------------------

    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }

    /// The point of the content box that sits at the position, in fractions of the size.
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const {
        return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    }

    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }

    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    /// The x scale (use getScaleX and getScaleY when they differ).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    /// Rotation in degrees, clockwise positive.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    /// Draw order among siblings; equal values keep the order they were added in.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    /// When on, the children's opacity is multiplied by this node's displayed opacity.
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    /// When on, the children's colour is multiplied by this node's displayed colour.
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    /// The opacity the node is drawn with, after the cascade of its ancestors.
    std::uint8_t getDisplayedOpacity() const;
    /// The colour the node is drawn with, after the cascade of its ancestors.
    Color3B getDisplayedColor() const;

    /// A number no other node of this run has (the renderer tells nodes' drawing apart by it).
    std::uint64_t getSerial() const { return serial_; }

    /// Any pointer the game wants to keep with the node (not owned).
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // ---- transforms ------------------------------------------------------------------

    /// Maps this node's space into its parent's: position · rotation · scale · −anchor.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    /// Maps this node's space into the world (the running scene's space).
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    /// As convertToNodeSpace, but relative to the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    /// As convertToWorldSpace, but for a point relative to the anchor point.
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    /// The content box in the parent's space (the bounding box of its transformed corners).
    virtual Rect getBoundingBox() const;

    // ---- life cycle ------------------------------------------------------------------

    /// Called when the node joins the running scene; resumes its actions and schedules.
    virtual void onEnter();
    /// Called when the node leaves the running scene; pauses its actions and schedules, and
    /// takes away the touches its listeners hold.
    virtual void onExit();
    /// True while the node is part of the running scene.
    bool isRunning() const { return running_; }
    /// The visible area changed size (the window was resized): a node that places itself or
    /// its children from the visible size lays them out again for `visible`, then calls this
    /// base, which moves a pinned node (pinToVisibleArea) and passes it on to the children.
    virtual void onVisibleSizeChanged(const Size& visible);
    /// Places the node at `share` of the visible area (0 … 1 on each axis) plus `offset`, now
    /// and whenever the area changes size. For a node whose parent spans the visible area from
    /// its lower-left corner (a scene, a full-screen layer, a popup).
    void pinToVisibleArea(Vec2 share, Vec2 offset = {});

    // ---- actions ---------------------------------------------------------------------

    /// Starts an action on this node and returns it (so a tag can be set).
    Action* runAction(Action* action);
    /// Stops one running action.
    void stopAction(Action* action);
    /// Stops the first running action with this tag.
    void stopActionByTag(int tag);
    /// Stops every running action of this node.
    void stopAllActions();
    /// The first running action with this tag, or nullptr.
    Action* getActionByTag(int tag) const;
    /// Number of actions running on this node.
    std::size_t getNumberOfRunningActions() const;
    /// Where the node comes to rest once its running moves have ended (moves that never end
    /// are not counted): its position plus what they still have to go.
    Vec2 getSettledPosition() const;

    // ---- scheduling ------------------------------------------------------------------

    /// Calls `update(dt)` every frame from now on.
    void scheduleUpdate(int priority = 0);
    /// Stops calling `update`.
    void unscheduleUpdate();
    /// The per-frame work of a node that called scheduleUpdate.
    virtual void update(float dt) {}
    /// Calls `callback` every `interval` seconds (every frame for 0) until unscheduled.
    void schedule(ScheduleCallback callback, float interval, const std::string& key);
    /// Calls `callback` after `delay`, then every `interval` seconds, `repeat` more times.
    void schedule(ScheduleCallback callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    /// Calls `callback` once after `delay` seconds. A callback with the same key is replaced.
    void scheduleOnce(ScheduleCallback callback, float delay, const std::string& key);
    /// Cancels the callback with this key.
    void unschedule(const std::string& key);
    /// True while a callback with this key is pending.
    bool isScheduled(const std::string& key) const;
    /// Cancels every callback and the per-frame update.
    void unscheduleAllCallbacks();

    /// Pauses this node's actions, schedules and touch listeners; a touch its listeners hold
    /// is taken away (they hear it cancelled).
    void pause();
    /// Resumes what pause stopped.
    void resume();
    /// True after pause() until resume().
    bool isPaused() const { return paused_; }

    // ---- drawing ---------------------------------------------------------------------

    /// Draws the node, and its children with it, where it stood at most `seconds` ago: a
    /// slow, smooth motion (a swing) is shown at its own lower rate, and the frames between
    /// draw nothing new of it. What the children do shows at once. 0, the default: drawn
    /// where it is every frame.
    void setMotionDrawInterval(float seconds) {
        motionDrawInterval_ = seconds;
        drawnMotion_.reset();
    }
    /// Walks this node and its children in draw order into the render queue.
    virtual void visit(RenderQueue& queue, const AffineTransform& parentToWorld, std::uint8_t parentOpacity,
                       Color3B parentColor);
    /// Draws this node alone; the base node draws nothing.
    virtual void draw(RenderQueue& queue, const AffineTransform& nodeToWorld, std::uint8_t opacity,
                      Color3B color) {}

    /// Children sorted by z-order then arrival; the order in which they are drawn.
    const std::vector<Node*>& getSortedChildren() const;

    Node();

protected:
    ~Node() override;

private:
    void setParent(Node* parent) { parent_ = parent; }
    void markTransformDirty() { transformDirty_ = true; }

    std::uint64_t serial_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // each holds one reference
    mutable std::vector<Node*> sortedChildren_;
    mutable bool childrenOrderDirty_ = false;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float rotationCos_ = 1;  // cached: positions change every frame, rotations seldom
    float rotationSin_ = 0;
    int localZOrder_ = 0;
    std::uint32_t orderOfArrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    bool visible_ = true;
    Color3B color_;
    std::uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    void* userData_ = nullptr;
    struct VisiblePin {
        Vec2 share;
        Vec2 offset;
    };
    std::optional<VisiblePin> pin_;

    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    /// Where the node was last drawn, while its motion is drawn at a lower rate.
    struct DrawnMotion {
        AffineTransform toWorld;
        AffineTransform parentToWorld;
        double nextAt = 0;  // the director's time from which it is drawn where it is again
    };
    float motionDrawInterval_ = 0;
    std::optional<DrawnMotion> drawnMotion_;

    bool running_ = false;
    bool paused_ = false;
};

}  // namespace engine
