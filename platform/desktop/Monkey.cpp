#include "Monkey.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <typeinfo>

#include "DesktopInput.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

using Kind = engine::InputEvent::Kind;

namespace {

// How often each gesture is chosen, out of the sum of the weights.
enum class Gesture { Tap, Drag, LongPress, TwoFingers, Back, Away, Resize, Rest };
struct Weighted {
    Gesture gesture;
    int weight;
};
constexpr Weighted kGestures[] = {
    {Gesture::Tap, 44}, {Gesture::Drag, 20}, {Gesture::LongPress, 3}, {Gesture::TwoFingers, 6},
    {Gesture::Back, 5}, {Gesture::Away, 3},  {Gesture::Resize, 1},    {Gesture::Rest, 8},
};

// Screens the monkey turns the window to: phone portraits of three shapes, and a tablet's.
constexpr int kScreens[][2] = {{720, 1280}, {540, 1200}, {600, 800}, {1080, 1920}};
// How often a touch lands anywhere, on any node, or (the rest) on a named node, in percent; and
// how many of the nodes drawn last count as the front.
constexpr int kAnywhereShare = 25;
constexpr int kAnyNodeShare = 15;
constexpr std::size_t kFrontNodes = 16;
// How much likelier a named node among the front ones is chosen (a popup's buttons are drawn
// over its frame).
constexpr double kFrontWeight = 3.0;

/// The readable name of a node's class.
std::string kindOf(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

/// A named node the scene shows, and where to touch it.
struct NamedPoint {
    const std::string* name;
    engine::Vec2 point;
};

void collectVisible(const engine::Node& node, const engine::Director& director, engine::Size screen,
                    std::vector<engine::Vec2>& points, std::vector<NamedPoint>& named) {
    if (!node.isVisible())
        return;
    const engine::Size size = node.getContentSize();
    if (size.width > 0 && size.height > 0 && node.getParent()) {
        const engine::Rect box = node.getBoundingBox();
        const engine::Vec2 middle =
            director.convertToUI(node.getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()}));
        // A colour layer over the whole screen (a popup's shade) hides what was drawn before
        // it: only what lies in front of it can be touched.
        const bool shade = dynamic_cast<const engine::LayerColor*>(&node) != nullptr;
        const engine::Vec2 low =
            director.convertToUI(node.getParent()->convertToWorldSpace({box.getMinX(), box.getMinY()}));
        const engine::Vec2 high =
            director.convertToUI(node.getParent()->convertToWorldSpace({box.getMaxX(), box.getMaxY()}));
        if (shade && std::min(low.x, high.x) <= 0 && std::min(low.y, high.y) <= 0 &&
            std::max(low.x, high.x) >= screen.width && std::max(low.y, high.y) >= screen.height) {
            points.clear();
            named.clear();
        }
        if (middle.x >= 0 && middle.y >= 0 && middle.x < screen.width && middle.y < screen.height) {
            points.push_back(middle);
            if (!node.getName().empty())
                named.push_back({&node.getName(), middle});
        }
    }
    for (const engine::Node* child : node.getSortedChildren())
        collectVisible(*child, director, screen, points, named);
}

/// One of `nodes`: with even odds one of the `front` drawn last, or any.
template <class Pick>
engine::Vec2 frontOrAny(const std::vector<engine::Vec2>& nodes, std::size_t front, Pick between) {
    const std::size_t shown = std::min(nodes.size(), front);
    const int index = between(0, 1) == 0
                          ? static_cast<int>(nodes.size() - shown) + between(0, static_cast<int>(shown) - 1)
                          : between(0, static_cast<int>(nodes.size()) - 1);
    return nodes[static_cast<std::size_t>(index)];
}

}  // namespace

Monkey::Monkey(std::uint32_t seed) : random_(seed) {}

int Monkey::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

void Monkey::play(int frame, DesktopInput& input, const ClockJump& jumpClock) {
    noteScreens();
    if (planned_.empty())
        planGesture(frame);
    std::size_t done = 0;
    for (; done < planned_.size() && planned_[done].frame <= frame; ++done) {
        const engine::InputEvent& event = planned_[done];
        if (event.kind == Kind::Clock) {
            if (event.seconds > 0)  // a jump of nothing only ends a rest
                jumpClock(event.seconds);
        } else {
            input.deliver(event);
        }
    }
    planned_.erase(planned_.begin(), planned_.begin() + static_cast<std::ptrdiff_t>(done));
}

void Monkey::plan(int frame, engine::InputEvent event) {
    event.frame = frame;
    planned_.push_back(event);
}

void Monkey::planTouch(int frame, int pointer, engine::Vec2 from, engine::Vec2 to, int moves, int hold) {
    const auto pixel = [](float v) { return static_cast<int>(v + 0.5f); };
    plan(frame, {.kind = Kind::TouchDown, .pointer = pointer, .x = pixel(from.x), .y = pixel(from.y)});
    for (int step = 1; step <= moves; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(moves);
        const engine::Vec2 at = from + (to - from) * t;
        plan(frame + step, {.kind = Kind::TouchMove, .pointer = pointer, .x = pixel(at.x), .y = pixel(at.y)});
    }
    plan(frame + moves + hold,
         {.kind = Kind::TouchUp, .pointer = pointer, .x = pixel(to.x), .y = pixel(to.y)});
}

void Monkey::planGesture(int frame) {
    int total = 0;
    for (const Weighted& w : kGestures)
        total += w.weight;
    int roll = between(0, total - 1);
    Gesture gesture = Gesture::Rest;
    for (const Weighted& w : kGestures) {
        if (roll < w.weight) {
            gesture = w.gesture;
            break;
        }
        roll -= w.weight;
    }

    const int start = frame + between(0, 12);
    switch (gesture) {
        case Gesture::Tap: {
            const engine::Vec2 at = pickPoint(true);
            planTouch(start, 0, at, at, 0, between(1, 6));
            break;
        }
        case Gesture::Drag: {
            // A finger's swipe: up to a third of the screen in any direction, so a scrolling
            // screen wanders without running off to its far end at every swipe.
            const engine::Size screen = engine::Director::getInstance()->getFrameSize();
            const engine::Vec2 from = pickPoint(false);
            const engine::Vec2 reach{screen.width / 3, screen.height / 3};
            const engine::Vec2 to =
                from + engine::Vec2{static_cast<float>(between(-1000, 1000)) / 1000 * reach.x,
                                    static_cast<float>(between(-1000, 1000)) / 1000 * reach.y};
            planTouch(start, 0, from, to, between(2, 30), between(0, 4));
            break;
        }
        case Gesture::LongPress: {
            const engine::Vec2 at = pickPoint(true);
            planTouch(start, 0, at, at, 0, between(30, 120));
            break;
        }
        case Gesture::TwoFingers: {
            // Two taps that overlap in time; the second finger may land on the same frame.
            const engine::Vec2 first = pickPoint(false);
            const engine::Vec2 second = pickPoint(false);
            const int lag = between(0, 2);
            planTouch(start, 0, first, first, 0, lag + between(2, 8));
            planTouch(start + lag, 1, second, second, 0, between(1, 5));
            std::stable_sort(planned_.begin(), planned_.end(),
                             [](const auto& a, const auto& b) { return a.frame < b.frame; });
            break;
        }
        case Gesture::Back:
            plan(start, {.kind = Kind::BackDown});
            plan(start + between(0, 3), {.kind = Kind::BackUp});
            break;
        case Gesture::Away: {
            // Away for nothing, a few minutes, a few hours or a few days.
            static constexpr std::int64_t kAways[] = {0, 300, 3 * 3600, 2 * 86400};
            const std::int64_t away = kAways[between(0, 3)];
            plan(start, {.kind = Kind::Background});
            if (away > 0)
                plan(start, {.kind = Kind::Clock, .seconds = away + between(0, 59)});
            plan(start, {.kind = Kind::Foreground});
            break;
        }
        case Gesture::Resize: {
            const auto& screen = kScreens[between(0, static_cast<int>(std::size(kScreens)) - 1)];
            plan(start, {.kind = Kind::Screen, .x = screen[0], .y = screen[1]});
            break;
        }
        case Gesture::Rest:
            // Nothing for up to two seconds, so animations, shots and popups can play out.
            plan(start + between(30, 120), {.kind = Kind::Clock, .seconds = 0});
            break;
    }
}

engine::Vec2 Monkey::pickPoint(bool aimAtNames) {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size screen = director->getFrameSize();
    const int roll = between(1, 100);
    if (roll > kAnywhereShare) {
        std::vector<engine::Vec2> nodes;
        std::vector<NamedPoint> named;
        if (const engine::Scene* scene = director->getRunningScene())
            collectVisible(*scene, *director, screen, nodes, named);
        // Nodes a layout names are the ones a screen looks up, its buttons among them; the
        // monkey favours the names it has touched least, so it tries every button of a screen.
        if (aimAtNames && !named.empty() && roll > kAnywhereShare + kAnyNodeShare) {
            std::vector<double> weights;
            for (std::size_t i = 0; i < named.size(); ++i) {
                const double front = i + kFrontNodes >= named.size() ? kFrontWeight : 1.0;
                weights.push_back(front / (1.0 + touchesOn_[*named[i].name]));
            }
            const NamedPoint& chosen =
                named[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
            ++touchesOn_[*chosen.name];
            return chosen.point;
        }
        if (!nodes.empty())
            return frontOrAny(nodes, kFrontNodes, [this](int low, int high) { return between(low, high); });
    }
    return {static_cast<float>(between(0, static_cast<int>(screen.width) - 1)),
            static_cast<float>(between(0, static_cast<int>(screen.height) - 1))};
}

void Monkey::noteScreens() {
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
        return;
    std::set<std::string> shown;
    for (const engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<const engine::Layer*>(child))
            shown.insert(kindOf(*child));
        for (const engine::Node* inner : child->getChildren()) {
            if (dynamic_cast<const engine::Layer*>(inner))
                shown.insert(kindOf(*inner));
        }
    }
    for (const std::string& screen : shown)
        ++framesOnScreens_[screen];
    // A new screen is explored afresh: every one of its names is new to it.
    if (shown != shownLast_) {
        shownLast_ = std::move(shown);
        touchesOn_.clear();
    }
}
