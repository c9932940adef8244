#pragma once

#include <functional>

#include "engine/core/Node.h"
#include "engine/input/EventListener.h"

namespace engine {

/// A vertical scroll view: a window of its content size onto a taller inner container.
/// Children added to it go into the inner container. It can be dragged (with inertia,
/// never past its ends), jumped or scrolled to a position, and draws its children clipped
/// to its own rectangle.
///
/// Positions: the inner container's y runs from view height − inner height (the top of the
/// content shown, 0 %) to 0 (the bottom shown, 100 %).
class ScrollView : public Node {
public:
    /// What the listener hears.
    enum class Event {
        Scrolling,        ///< the inner container moved (drag, inertia, scroll or jump)
        ScrollToTop,      ///< a move reached the top end
        ScrollToBottom,   ///< a move reached the bottom end
        AutoscrollEnded,  ///< a scrollTo… finished or the inertia died out
    };
    using EventCallback = std::function<void(ScrollView*, Event)>;

    /// Speed (units per second) that inertia loses per second of travel.
    static constexpr float kDeceleration = 2400;
    /// Inertia slower than this stops at once.
    static constexpr float kMinInertiaSpeed = 20;

    /// An empty scroll view.
    static ScrollView* create();
    bool init() override;

    /// Adds to the inner container.
    void addChild(Node* child, int localZOrder = 0, int tag = kInvalidTag) override;
    using Node::addChild;
    /// The node that holds the scrolled content.
    Node* getInnerContainer() const { return inner_; }
    /// Sizes the inner container (at least the view's size) and shows its top.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    /// Resizes the view; the inner container keeps at least this size.
    void setContentSize(Size size) override;

    /// Shows the bottom of the content at once.
    void jumpToBottom();
    /// Shows the top of the content at once.
    void jumpToTop();
    /// Shows a vertical position at once: 0 the top, 100 the bottom.
    void jumpToPercentVertical(float percent);
    /// Scrolls to a vertical position (0 top … 100 bottom) over `seconds`, slowing down
    /// towards the end when `attenuated`.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    /// The vertical position shown: 0 the top, 100 the bottom.
    float getScrolledPercentVertical() const;
    /// True while a scrollTo… or inertia moves the content.
    bool isAutoScrolling() const { return autoScrolling_ || inertiaSpeed_ != 0; }

    /// Called whenever the view scrolls (see Event).
    void addEventListener(EventCallback callback) { listener_ = std::move(callback); }
    /// Turns touch dragging on or off (on by default).
    void setTouchEnabled(bool enabled);

    void update(float dt) override;
    void visit(RenderQueue& queue, const AffineTransform& parentToWorld, std::uint8_t parentOpacity,
               Color3B parentColor) override;

    ScrollView();

private:
    float minY() const;
    /// Moves the inner container to `y` (kept within bounds) and reports it.
    void moveTo(float y);
    void send(Event event);
    bool containsWorldPoint(Vec2 point) const;
    void stopAutoScroll();

    Node* inner_ = nullptr;  // a child
    RefPtr<EventListenerTouchOneByOne> touchListener_;
    EventCallback listener_;

    bool autoScrolling_ = false;
    bool attenuated_ = false;
    float autoStartY_ = 0;
    float autoTargetY_ = 0;
    double autoDuration_ = 0;
    double autoElapsed_ = 0;

    bool dragging_ = false;
    float dragMovedThisFrame_ = 0;
    float dragVelocity_ = 0;
    float inertiaSpeed_ = 0;  // signed, units per second
};

}  // namespace engine
