/*
 * Scrolls an inner container vertically behind a clipped view. Drags, jumps, timed scrolls and
 * inertia all go through moveTo, which keeps the container's y between minY() (top showing) and 0
 * (bottom showing) and sends the scroll events. Touch callbacks move the container directly and
 * record how far; update then does one thing per frame: measure the drag, advance a timed scroll,
 * or let inertia run down.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

// Seconds are compared with this slack, so a 2 s scroll ends on frame 120 of 1/60 s.
constexpr double kTimeEpsilon = 1e-6;

// Fast at first, then slowing: t = 0.5 is already 0.875 of the way.
float easeOutCubic(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

}  // namespace

ScrollView::ScrollView() = default;

ScrollView* ScrollView::create() {
    return createAndInit<ScrollView>();
}

bool ScrollView::init() {
    if (!Node::init())
        return false;
    inner_ = Node::create();
    // Node's version is named because the view's own addChild puts children into inner_.
    Node::addChild(inner_);
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->onTouchBegan = [this](Touch* touch) {
        if (!containsWorldPoint(touch->getLocation()))
            return false;
        // A touch inside the view catches a running scroll, and no AutoscrollEnded is sent for it.
        stopAutoScroll();
        dragging_ = true;
        dragMovedThisFrame_ = 0;
        dragVelocity_ = 0;
        return true;
    };
    touchListener_->onTouchMoved = [this](Touch* touch) {
        const float dy = touch->getDelta().y;
        // Several moves may arrive in one frame, so they add up until update turns the sum into a
        // speed.
        dragMovedThisFrame_ += dy;
        moveTo(inner_->getPositionY() + dy);
    };
    auto release = [this](Touch*) {
        dragging_ = false;
        inertiaSpeed_ = std::abs(dragVelocity_) >= kMinInertiaSpeed ? dragVelocity_ : 0;
    };
    touchListener_->onTouchEnded = release;
    touchListener_->onTouchCancelled = release;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touchListener_.get(), this);
    scheduleUpdate();
    return true;
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    inner_->addChild(child, localZOrder, tag);
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    // inner_ is null until init has made it. Passing its size through again keeps it at least as
    // large as the new view.
    if (inner_)
        setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    // Never smaller than the view, so minY() is at most 0, as the clamp in moveTo requires. A view
    // 300 high with an inner height of 200 gets 300.
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    stopAutoScroll();
    // Goes back to the top without events, as it bypasses moveTo.
    inner_->setPositionY(minY());
}

Size ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

float ScrollView::minY() const {
    return getContentSize().height - inner_->getContentSize().height;
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchListener_->setEnabled(enabled);
}

void ScrollView::send(Event event) {
    if (!listener_)
        return;
    RefPtr<ScrollView> keepAlive(this);  // the listener may remove the view
    // Called through a copy, so the listener may replace itself while it runs.
    EventCallback callback = listener_;
    callback(this, event);
}

void ScrollView::moveTo(float y) {
    const float low = minY();
    const float clamped = std::clamp(y, low, 0.0f);
    const float before = inner_->getPositionY();
    // Pushing on against an edge changes nothing and so sends no events.
    if (clamped == before)
        return;
    inner_->setPositionY(clamped);
    send(Event::Scrolling);
    if (clamped == low)
        send(Event::ScrollToTop);
    if (clamped == 0)
        send(Event::ScrollToBottom);
}

void ScrollView::jumpToBottom() {
    jumpToPercentVertical(100);
}

void ScrollView::jumpToTop() {
    jumpToPercentVertical(0);
}

void ScrollView::jumpToPercentVertical(float percent) {
    stopAutoScroll();
    // For a view of 300 and an inner height of 1000, minY() is -700: 0 percent gives -700, 25
    // gives -525 and 100 gives 0.
    moveTo(minY() * (1 - std::clamp(percent, 0.0f, 100.0f) / 100));
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    stopAutoScroll();
    autoTargetY_ = minY() * (1 - std::clamp(percent, 0.0f, 100.0f) / 100);
    // Written this way to catch NaN as well as zero and negative times; the end event then comes
    // within this call.
    if (!(seconds > 0)) {
        moveTo(autoTargetY_);
        send(Event::AutoscrollEnded);
        return;
    }
    autoScrolling_ = true;
    attenuated_ = attenuated;
    autoStartY_ = inner_->getPositionY();
    autoDuration_ = seconds;
    autoElapsed_ = 0;
}

float ScrollView::getScrolledPercentVertical() const {
    const float low = minY();
    // With nothing to scroll this counts as the bottom, which also avoids dividing by zero below.
    if (low >= 0)
        return 100;
    return (1 - inner_->getPositionY() / low) * 100;
}

void ScrollView::stopAutoScroll() {
    autoScrolling_ = false;
    inertiaSpeed_ = 0;
}

void ScrollView::update(float dt) {
    if (dragging_) {
        // A smoothed speed of the finger over the last frames, for the inertia on release.
        if (dt > 0)
            dragVelocity_ = 0.5f * dragVelocity_ + 0.5f * dragMovedThisFrame_ / dt;
        // Cleared each frame, so a finger held still loses its speed by halves, 600, 300, 150, and
        // lifting it later gives little or no glide.
        dragMovedThisFrame_ = 0;
        return;
    }
    if (autoScrolling_) {
        autoElapsed_ += dt;
        const bool finished = autoElapsed_ + kTimeEpsilon >= autoDuration_;
        const float t = finished ? 1.0f : static_cast<float>(autoElapsed_ / autoDuration_);
        const float eased = attenuated_ ? easeOutCubic(t) : t;
        // Cleared before moveTo, because a listener called from there may start a new scroll that
        // must not be switched off.
        if (finished)
            autoScrolling_ = false;
        moveTo(autoStartY_ + (autoTargetY_ - autoStartY_) * eased);
        if (finished)
            send(Event::AutoscrollEnded);
        return;
    }
    if (inertiaSpeed_ != 0) {
        const float before = inner_->getPositionY();
        moveTo(before + inertiaSpeed_ * dt);
        const float slower = std::abs(inertiaSpeed_) - kDeceleration * dt;
        // No movement means the container is at an edge, so the glide ends there instead of
        // running down unseen.
        const bool blocked = inner_->getPositionY() == before;
        inertiaSpeed_ = slower < kMinInertiaSpeed || blocked ? 0 : std::copysign(slower, inertiaSpeed_);
        if (inertiaSpeed_ == 0)
            send(Event::AutoscrollEnded);
    }
}

bool ScrollView::containsWorldPoint(Vec2 point) const {
    const Vec2 local = convertToNodeSpace(point);
    const Size size = getContentSize();
    // Tested in the view's own space, edges included, so its position, scale and rotation are
    // accounted for.
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void ScrollView::visit(RenderQueue& queue, const AffineTransform& parentToWorld, std::uint8_t parentOpacity,
                       Color3B parentColor) {
    if (!isVisible())
        return;
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    // toWorld serves the clip alone; Node::visit is given the parent's transform. Each push needs
    // its pop, hence the visibility check comes first.
    queue.pushClip(toWorld.applyToRect(Rect({0, 0}, getContentSize())));
    Node::visit(queue, parentToWorld, parentOpacity, parentColor);
    queue.popClip();
}

}  // namespace engine
