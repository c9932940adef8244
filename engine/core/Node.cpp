/*
 * Keeps a tree of reference-counted nodes and walks it in draw order, handing each node's draw its
 * world transform, opacity and colour. The setters behind the transform store a value and mark the
 * cached matrix stale, and the next read rebuilds it; the sorted child list works the same way.
 * Being attached and being on stage are separate states: addChild and removeChild send onEnter and
 * onExit down only where the tree is running. Actions, schedules and touches live in the
 * Director's managers under the node's pointer, so cleanup and the destructor have to withdraw
 * them there.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Assert.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

// One counter serves all parents, since the numbers are compared only between siblings. It is not
// atomic, so nodes must not be added from two threads at once.
std::uint32_t nextOrderOfArrival() {
    static std::uint32_t counter = 0;
    return ++counter;
}

}  // namespace

Node::Node() {
    static std::atomic<std::uint64_t> nextSerial = 0;  // 0 stays for drawing of no node
    // The increment and the read are one atomic step, so nodes built on different threads still
    // get different numbers; the first is 1.
    serial_ = ++nextSerial;
}

Node::~Node() {
    Director* director = Director::getInstance();
    director->getActionManager()->removeTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    // A child may outlive this node if someone else holds a reference. Its parent pointer is
    // cleared first, because release may free the child and a survivor must not point at a dead
    // parent.
    for (Node* child : children_) {
        child->setParent(nullptr);
        child->release();
    }
}

Node* Node::create() {
    return createAndInit<Node>();
}

// ---- hierarchy -----------------------------------------------------------------------

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A missing child is a create() that failed on a bad file, already logged; not a misuse.
    PAWPOP_ASSERT(child != this, "a node added to itself");
    PAWPOP_ASSERT(!child || !child->parent_, "a node added twice, or to a second parent");
    // The asserted conditions are tested again, so the tree stays unchanged wherever the assertion
    // does not stop the program.
    if (!child || child == this || child->parent_)
        return;
    // This reference belongs to the list entry; removeChild, removeAllChildren or the destructor
    // gives it back.
    child->retain();
    children_.push_back(child);
    child->setParent(this);
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    // The default leaves an earlier tag alone: setTag(7) followed by addChild(child, 1) keeps 7.
    if (tag != kInvalidTag)
        child->tag_ = tag;
    childrenOrderDirty_ = true;
    // This comes last, so the child's onEnter already sees its parent, z-order and tag.
    if (running_)
        child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child)
        return;
    // Named before it is added, so the name is already in place when onEnter runs. The call below
    // goes through the virtual addChild, so a subclass override sees named children too.
    child->setName(name);
    addChild(child, localZOrder);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag)
            return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name)
            return child;
    }
    return nullptr;
}

Node* Node::findDescendantByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name)
            return child;
        // A whole branch is searched before the next sibling: with children A and "x", an "x"
        // below A is found before the direct child.
        if (Node* found = child->findDescendantByName(name))
            return found;
    }
    return nullptr;
}

void Node::removeFromParent(bool cleanupChild) {
    // The parent may hold the last reference, so the node can be gone when this call returns;
    // touch no member after it.
    if (parent_)
        parent_->removeChild(this, cleanupChild);
}

void Node::removeChild(Node* child, bool cleanupChild) {
    auto it = std::find(children_.begin(), children_.end(), child);
    PAWPOP_ASSERT(!child || it != children_.end(), "removeChild of a node that is not a child");
    if (it == children_.end())
        return;
    // Keep the child alive through onExit and cleanup: it may be inside its own callback.
    RefPtr<Node> keep(child);
    // Erased before any callback runs, because onExit or cleanup may change children_ and
    // invalidate the iterator.
    children_.erase(it);
    // The sorted copy holds bare pointers, so it must be rebuilt before its next use or it would
    // still list the removed child.
    childrenOrderDirty_ = true;
    if (child->running_)
        child->onExit();
    if (cleanupChild)
        child->cleanup();
    // The parent pointer stays set until here, so onExit and cleanup can still reach the parent.
    // The release returns the reference taken in addChild, and `keep` lets go of the child at the
    // end.
    child->setParent(nullptr);
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanupChild);
}

void Node::removeAllChildren(bool cleanupChildren) {
    std::vector<Node*> detached;
    // The list is emptied first, so callbacks that add children work on a new list and not on the
    // one being walked. Such newcomers stay attached.
    detached.swap(children_);
    childrenOrderDirty_ = true;
    for (Node* child : detached) {
        if (child->running_)
            child->onExit();
        if (cleanupChildren)
            child->cleanup();
        child->setParent(nullptr);
        child->release();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    // This walks the live list, so an override of cleanup must not add or remove siblings.
    for (Node* child : children_)
        child->cleanup();
}

const std::vector<Node*>& Node::getSortedChildren() const {
    if (childrenOrderDirty_) {
        sortedChildren_ = children_;
        // Arrival numbers break every tie, so the unstable std::sort gives a fixed order: z 1, 0,
        // 1 with arrivals 5, 6, 7 comes out as 6, 5, 7.
        std::sort(sortedChildren_.begin(), sortedChildren_.end(), [](const Node* a, const Node* b) {
            return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                      : a->orderOfArrival_ < b->orderOfArrival_;
        });
        childrenOrderDirty_ = false;
    }
    return sortedChildren_;
}

// ---- properties ----------------------------------------------------------------------

void Node::setPosition(Vec2 position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    // The anchor is a fraction of the size, so the offset changes with it: unscaled and unrotated,
    // with anchor x 0.5, a width going from 100 to 200 moves tx 50 to the left.
    markTransformDirty();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    setScale(scaleX, scaleY_);
}
void Node::setScaleY(float scaleY) {
    setScale(scaleX_, scaleY);
}

void Node::setRotation(float degrees) {
    // Sine and cosine are worked out only for a new angle. The starting values 1 and 0 fit the
    // starting rotation of 0.
    if (degrees != rotation_) {
        const double radians = degrees * std::numbers::pi / 180.0;
        rotationCos_ = static_cast<float>(std::cos(radians));
        rotationSin_ = static_cast<float>(std::sin(radians));
    }
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_)
        return;
    // The arrival number is kept, so among equal z the node goes back to its place by age, not to
    // the end. A value set before addChild is overwritten by that call's argument.
    localZOrder_ = z;
    if (parent_)
        parent_->childrenOrderDirty_ = true;
}

std::uint8_t Node::getDisplayedOpacity() const {
    // The parent's flag decides, not the node's own. The recursion climbs until an ancestor does
    // not cascade, which is where visit starts again from 255.
    if (!parent_ || !parent_->cascadeOpacity_)
        return opacity_;
    // Integer division rounds down: 128 under a displayed 128 gives 16384 / 255, so 64.
    return static_cast<std::uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadeColor_)
        return color_;
    // Fetched once for all three channels, so the climb to the ancestors is made a single time per
    // level.
    Color3B p = parent_->getDisplayedColor();
    return {static_cast<std::uint8_t>(color_.r * p.r / 255), static_cast<std::uint8_t>(color_.g * p.g / 255),
            static_cast<std::uint8_t>(color_.b * p.b / 255)};
}

// ---- transforms ----------------------------------------------------------------------

const AffineTransform& Node::getNodeToParentTransform() const {
    if (transformDirty_) {
        // Clockwise-positive rotation in a y-up space.
        const float cosine = rotationCos_;
        const float sine = rotationSin_;
        AffineTransform t;
        // The x axis maps to (a, b) and the y axis to (c, d). At 90 degrees and scale 1, (1, 0)
        // becomes (0, -1), pointing down, which is a clockwise turn.
        t.a = cosine * scaleX_;
        t.b = -sine * scaleX_;
        t.c = sine * scaleY_;
        t.d = cosine * scaleY_;
        const Vec2 anchor = getAnchorPointInPoints();
        // Chosen so that the anchor lands exactly on the position: for position 100, scale 2 and
        // an anchor at 25 points, tx is 50, and 2 · 25 + 50 is 100 again.
        t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
        t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
        transform_ = t;
        transformDirty_ = false;
    }
    return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so the node's own transform applies first and the
    // root's last. The product is not cached; each call climbs the whole chain.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    // Needs non-zero scales from the node up to the root, since a zero scale has no inverse.
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    // The anchor is subtracted after the mapping, in the node's own unscaled units, so the world
    // point where the node is positioned gives (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    // Only the node's own size counts, not its children. A 100 by 50 box turned by 90 degrees
    // gives a box 50 wide and 100 high.
    return getNodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// ---- life cycle ----------------------------------------------------------------------

void Node::onEnter() {
    // Set before the walk, so a child added during it enters at once through addChild. An override
    // has to call this base, or the node never counts as running.
    running_ = true;
    // Children may be added or removed by their own onEnter; walk a held copy.
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children) {
        // Skips a child that an earlier sibling's onEnter removed, and one that has already
        // entered by another way, so none enters twice.
        if (child->parent_ == this && !child->running_)
            child->onEnter();
    }
}

void Node::pinToVisibleArea(Vec2 share, Vec2 offset) {
    // The pin outlives later setPosition calls, so the next resize puts the node back. Share (1,
    // 0) with offset (-20, 10) gives x 780 at a width of 800 and 980 at 1000.
    pin_ = VisiblePin{share, offset};
    const Size visible = Director::getInstance()->getVisibleSize();
    setPosition(visible.width * share.x + offset.x, visible.height * share.y + offset.y);
}

void Node::onVisibleSizeChanged(const Size& visible) {
    if (pin_)
        setPosition(visible.width * pin_->share.x + pin_->offset.x,
                    visible.height * pin_->share.y + pin_->offset.y);
    // A child may remove itself or add others while it lays itself out; walk a held copy.
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children) {
        // Running is not required, so attached children off stage are laid out too. Those added
        // during the walk are not in the copy and get no call from it.
        if (child->parent_ == this)
            child->onVisibleSizeChanged(visible);
    }
}

void Node::onExit() {
    // Cleared first, so a child added while the others leave does not enter.
    running_ = false;
    // A finger held on a node that leaves the screen is taken away from it.
    Director::getInstance()->getEventDispatcher()->cancelTouchesOf(this);
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children) {
        if (child->parent_ == this && child->running_)
            child->onExit();
    }
}

// ---- actions -------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    Director::getInstance()->getActionManager()->addAction(action, this);
    return action;
}

void Node::stopAction(Action* action) {
    // Only the action is passed on, so nothing here checks that it runs on this node.
    Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActions() {
    Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

Vec2 Node::getSettledPosition() const {
    return position_ + Director::getInstance()->getActionManager()->getRemainingMove(this);
}

// ---- scheduling ----------------------------------------------------------------------

void Node::scheduleUpdate(int priority) {
    Director::getInstance()->getScheduler()->scheduleUpdate(this, priority);
}

void Node::unscheduleUpdate() {
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void Node::schedule(ScheduleCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(ScheduleCallback callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(std::move(callback), this, interval, repeat, delay,
                                                      key);
}

void Node::scheduleOnce(ScheduleCallback callback, float delay, const std::string& key) {
    // Zero repeats after the first call, so the interval of 0 never comes into play.
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance()->getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void Node::pause() {
    // Only this node's flag changes: children are not paused and drawing goes on. The flag is
    // separate from running_, so it survives leaving and re-entering the scene.
    paused_ = true;
    // A paused node hears nothing: a finger held on it is taken away, so its end never acts.
    Director::getInstance()->getEventDispatcher()->cancelTouchesOf(this);
}

void Node::resume() {
    paused_ = false;
}

// ---- drawing -------------------------------------------------------------------------

void Node::visit(RenderQueue& queue, const AffineTransform& parentToWorld, std::uint8_t parentOpacity,
                 Color3B parentColor) {
    // Hides the whole branch, since the children are reached only from here.
    if (!visible_)
        return;
    AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    if (motionDrawInterval_ > 0) {
        const double now = Director::getInstance()->getTotalTime();
        // Half a millisecond early, so a frame that lands on the beat is not a frame late.
        constexpr double kEarly = 0.0005;
        // A held transform is dropped when its time is up or the parent has moved, as the node
        // would otherwise trail behind its parent. With an interval of 0.1 drawn at 2.0, a frame
        // at 2.05 reuses it and one at 2.1 renews it. Children are placed from the held transform
        // but with their own current one.
        if (!drawnMotion_ || now >= drawnMotion_->nextAt || !(drawnMotion_->parentToWorld == parentToWorld))
            drawnMotion_ = DrawnMotion{toWorld, parentToWorld, now + motionDrawInterval_ - kEarly};
        else
            toWorld = drawnMotion_->toWorld;
    }
    const std::uint8_t opacity = static_cast<std::uint8_t>(opacity_ * parentOpacity / 255);
    const Color3B color{static_cast<std::uint8_t>(color_.r * parentColor.r / 255),
                        static_cast<std::uint8_t>(color_.g * parentColor.g / 255),
                        static_cast<std::uint8_t>(color_.b * parentColor.b / 255)};
    // 255 and white leave a child's values unchanged in the multiplication, so they stand for no
    // cascade.
    const std::uint8_t childOpacity = cascadeOpacity_ ? opacity : 255;
    const Color3B childColor = cascadeColor_ ? color : Color3B::white();

    const std::vector<Node*>& children = getSortedChildren();
    std::size_t i = 0;
    // Children with negative z come first in the sorted list and are drawn behind this node; the
    // loop after draw goes on from the same index with the rest.
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) {
        children[i]->visit(queue, toWorld, childOpacity, childColor);
    }
    // Has to follow the children behind, whose visits announce their own serials; otherwise this
    // node's drawing would be counted as the last child's.
    queue.beginNode(serial_);
    draw(queue, toWorld, opacity, color);
    for (; i < children.size(); ++i)
        children[i]->visit(queue, toWorld, childOpacity, childColor);
}

}  // namespace engine
