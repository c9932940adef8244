#include "Monkey.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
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
    {Gesture::Tap, 36},  {Gesture::Drag, 24}, {Gesture::LongPress, 4}, {Gesture::TwoFingers, 8},
    {Gesture::Back, 10}, {Gesture::Away, 4},  {Gesture::Resize, 1},    {Gesture::Rest, 13},
};

// Screens the monkey turns the window to: phone portraits of three shapes, and a tablet's.
constexpr int kScreens[][2] = {{720, 1280}, {540, 1200}, {600, 800}, {1080, 1920}};
// The most frontmost nodes it favours, and how often it aims at nodes rather than anywhere.
constexpr std::size_t kFrontNodes = 16;
constexpr int kNodeShare = 60;  // percent

/// The readable name of a node's class.
std::string kindOf(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

void collectVisible(const engine::Node& node, const engine::Director& director, engine::Size screen,
                    std::vector<engine::Vec2>& points) {
    if (!node.isVisible())
        return;
    const engine::Size size = node.getContentSize();
    if (size.width > 0 && size.height > 0 && node.getParent()) {
        const engine::Rect box = node.getBoundingBox();
        const engine::Vec2 middle =
            director.convertToUI(node.getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()}));
        if (middle.x >= 0 && middle.y >= 0 && middle.x < screen.width && middle.y < screen.height)
            points.push_back(middle);
    }
    for (const engine::Node* child : node.getSortedChildren())
        collectVisible(*child, director, screen, points);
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
            const engine::Vec2 at = pickPoint();
            planTouch(start, 0, at, at, 0, between(1, 6));
            break;
        }
        case Gesture::Drag:
            planTouch(start, 0, pickPoint(), pickPoint(), between(2, 30), between(0, 4));
            break;
        case Gesture::LongPress: {
            const engine::Vec2 at = pickPoint();
            planTouch(start, 0, at, at, 0, between(30, 120));
            break;
        }
        case Gesture::TwoFingers: {
            // Two taps that overlap in time; the second finger may land on the same frame.
            const engine::Vec2 first = pickPoint();
            const engine::Vec2 second = pickPoint();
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
            // Nothing for a while, so animations, shots and popups can play out.
            plan(start + between(30, 240), {.kind = Kind::Clock, .seconds = 0});
            break;
    }
}

engine::Vec2 Monkey::pickPoint() {
    const engine::Size screen = engine::Director::getInstance()->getFrameSize();
    if (between(1, 100) <= kNodeShare) {
        const std::vector<engine::Vec2> nodes = visibleNodes();
        if (!nodes.empty()) {
            // Half the time one of the nodes drawn last (popups, buttons on top), else any.
            const std::size_t front = std::min(nodes.size(), kFrontNodes);
            const bool inFront = between(0, 1) == 0;
            const int index =
                inFront ? static_cast<int>(nodes.size() - front) + between(0, static_cast<int>(front) - 1)
                        : between(0, static_cast<int>(nodes.size()) - 1);
            return nodes[static_cast<std::size_t>(index)];
        }
    }
    return {static_cast<float>(between(0, static_cast<int>(screen.width) - 1)),
            static_cast<float>(between(0, static_cast<int>(screen.height) - 1))};
}

std::vector<engine::Vec2> Monkey::visibleNodes() {
    std::vector<engine::Vec2> points;
    const engine::Director* director = engine::Director::getInstance();
    if (const engine::Scene* scene = director->getRunningScene())
        collectVisible(*scene, *director, director->getFrameSize(), points);
    return points;
}

void Monkey::noteScreens() {
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
        return;
    for (const engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<const engine::Layer*>(child))
            screensSeen_.insert(kindOf(*child));
        for (const engine::Node* inner : child->getChildren()) {
            if (dynamic_cast<const engine::Layer*>(inner))
                screensSeen_.insert(kindOf(*inner));
        }
    }
}
