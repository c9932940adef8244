#include "Monkey.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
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
constexpr int kAnywhereOnPopupShare = 5;
constexpr int kAnyNodeShare = 15;
constexpr std::size_t kFrontNodes = 16;
// How much likelier a named node among the front ones is chosen (a popup's buttons are drawn
// over its frame).
constexpr double kFrontWeight = 3.0;
// How much likelier a named node known to be a button is chosen.
constexpr double kButtonWeight = 8.0;
// How much likelier a named node is chosen whose every press led on to screens seen less (and
// less likely, back to screens seen more), and how many frames after a press a new screen
// counts as its doing.
constexpr double kLeadWeight = 30.0;
constexpr int kLeadFrames = 90;
// How much likelier a named node that did not give way when pressed is chosen.
constexpr double kInertWeight = 0.25;
// Frames a new screen is looked at before the next gesture: a popup's opening, about.
constexpr int kSettleFrames = 30;
// The screens whose coming up the summary counts: a level entered, and won.
const std::string kLevelScreen = "GameScene";
const std::string kWinScreen = "SuccessLayer";

/// The readable name of a node's class.
std::string kindOf(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

/// A node the scene shows: its name (nullptr when it has none), where to touch it, and whether
/// it lies on the popup in front (inside the last translucent colour layer covering the whole
/// screen, the popup's shade).
struct ShownNode {
    const std::string* name;
    engine::Vec2 point;
    bool onPopup;
};

void collectVisible(const engine::Node& node, const engine::Director& director, engine::Size screen,
                    std::vector<ShownNode>& shown, bool onPopup = false) {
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
            shown.clear();
            // A translucent one dims the screen for a popup, which is what it holds; an opaque
            // one is a screen's background.
            onPopup = node.getOpacity() < 255;
        }
        if (middle.x >= 0 && middle.y >= 0 && middle.x < screen.width && middle.y < screen.height)
            shown.push_back({node.getName().empty() ? nullptr : &node.getName(), middle, onPopup});
    }
    for (const engine::Node* child : node.getSortedChildren())
        collectVisible(*child, director, screen, shown, onPopup);
}

}  // namespace

Monkey::Monkey(std::uint32_t seed) : random_(seed) {}

int Monkey::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

void Monkey::play(int frame, DesktopInput& input, const ClockJump& jumpClock) {
    if (noteScreens()) {
        screensChangedAt_ = frame;
        // The last named press led to screens seen less than the ones it left: a way on into
        // the game, worth taking again; or back to where the monkey has been longer (a popup's
        // close), worth taking less.
        if (!lastPress_.empty() && frame - lastPressAt_ <= kLeadFrames)
            ++(cameToRarer_ ? leads_ : backs_)[lastPress_];
        lastPress_.clear();
    }
    // A player looks at a new screen (a popup opening) before touching it.
    if (planned_.empty() && frame - screensChangedAt_ >= kSettleFrames)
        planGesture(frame);
    std::size_t done = 0;
    for (; done < planned_.size() && planned_[done].event.frame <= frame; ++done) {
        const engine::InputEvent& event = planned_[done].event;
        if (event.kind == Kind::Clock) {
            if (event.seconds > 0)  // a jump of nothing only ends a rest
                jumpClock(event.seconds);
        } else if (!planned_[done].aimedAt.empty()) {
            pressNamed(planned_[done].aimedAt, event, input);
        } else {
            input.deliver(followed(event));
        }
    }
    planned_.erase(planned_.begin(), planned_.begin() + static_cast<std::ptrdiff_t>(done));
}

engine::InputEvent Monkey::followed(engine::InputEvent event) {
    const auto shift = shifts_.find(event.pointer);
    if (shift == shifts_.end() || event.kind == Kind::TouchDown || event.kind > Kind::TouchCancel)
        return event;
    event.x += shift->second.first;
    event.y += shift->second.second;
    if (event.kind != Kind::TouchMove)
        shifts_.erase(shift);
    return event;
}

void Monkey::pressNamed(const std::string& name, engine::InputEvent down, DesktopInput& input) {
    // The finger lands where the node is now (it may have moved since the touch was planned,
    // a popup still opening or a button that bobs), and the rest of the touch follows it.
    const engine::Vec2 planned{static_cast<float>(down.x), static_cast<float>(down.y)};
    engine::Vec2 middle;
    const engine::RefPtr<engine::Node> node(findShown(name, planned, &middle));
    shifts_.erase(down.pointer);
    if (node) {
        const int dx = static_cast<int>(std::lround(middle.x)) - down.x;
        const int dy = static_cast<int>(std::lround(middle.y)) - down.y;
        down.x += dx;
        down.y += dy;
        shifts_[down.pointer] = {dx, dy};
    }
    // A button shows it is pressed (it shrinks a little): from then on the monkey knows the
    // name as a button, as a player learns what gives way under the finger.
    const float before = node ? node->getScaleX() * node->getScaleY() : 0;
    input.deliver(down);
    ++presses_[name];
    lastPress_ = name;
    lastPressAt_ = down.frame;
    if (!node)
        return;
    if (node->getScaleX() * node->getScaleY() < before) {
        buttons_.insert(name);
        inert_.erase(name);
    } else if (!buttons_.contains(name)) {
        inert_.insert(name);
    }
}

void Monkey::plan(int frame, engine::InputEvent event, std::string aimedAt) {
    event.frame = frame;
    planned_.push_back({event, std::move(aimedAt)});
}

void Monkey::planTouch(int frame, int pointer, engine::Vec2 from, engine::Vec2 to, int moves, int hold,
                       std::string aimedAt) {
    const auto pixel = [](float v) { return static_cast<int>(std::lround(v)); };
    plan(frame, {.kind = Kind::TouchDown, .pointer = pointer, .x = pixel(from.x), .y = pixel(from.y)},
         std::move(aimedAt));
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
            std::string aimedAt;
            const engine::Vec2 at = pickPoint(true, &aimedAt);
            planTouch(start, 0, at, at, 0, between(1, 6), std::move(aimedAt));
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
            std::string aimedAt;
            const engine::Vec2 at = pickPoint(true, &aimedAt);
            planTouch(start, 0, at, at, 0, between(30, 120), std::move(aimedAt));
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
                             [](const auto& a, const auto& b) { return a.event.frame < b.event.frame; });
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

double Monkey::appeal(const std::string& name) const {
    const auto count = [](const std::map<std::string, int>& counts, const std::string& key) {
        const auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    };
    const double kind = buttons_.contains(name) ? kButtonWeight : inert_.contains(name) ? kInertWeight : 1.0;
    const int presses = count(presses_, name);
    const double leading = presses > 0 ? static_cast<double>(count(leads_, name)) / presses : 0.0;
    const double leadingBack = presses > 0 ? static_cast<double>(count(backs_, name)) / presses : 0.0;
    return kind * (1.0 + kLeadWeight * leading) / (1.0 + kLeadWeight * leadingBack) /
           (1.0 + count(touchesOn_, name));
}

engine::Vec2 Monkey::pickPoint(bool aimAtNames, std::string* aimedAt) {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size screen = director->getFrameSize();
    std::vector<ShownNode> shown;
    if (const engine::Scene* scene = director->getRunningScene())
        collectVisible(*scene, *director, screen, shown);
    // A player faced with a popup answers it: the touches land on it (what is drawn over its
    // shade, like the lives bar, is not the popup's), now and then anywhere.
    const bool popupUp =
        std::any_of(shown.begin(), shown.end(), [](const ShownNode& n) { return n.onPopup; });
    if (popupUp)
        std::erase_if(shown, [](const ShownNode& n) { return !n.onPopup; });
    const int roll = between(1, 100);
    const int anywhere = popupUp ? kAnywhereOnPopupShare : kAnywhereShare;
    if (roll > anywhere && !shown.empty()) {
        // Nodes a layout names are the ones a screen looks up, its buttons among them.
        std::vector<const ShownNode*> named;
        for (const ShownNode& node : shown) {
            if (node.name)
                named.push_back(&node);
        }
        if (aimAtNames && !named.empty() && roll > anywhere + kAnyNodeShare) {
            std::vector<double> weights;
            for (std::size_t i = 0; i < named.size(); ++i) {
                // A popup's buttons, like a screen's, lie over what they sit on: drawn last.
                const bool inFront = i + kFrontNodes >= named.size();
                weights.push_back((inFront ? kFrontWeight : 1.0) * appeal(*named[i]->name));
            }
            const ShownNode& chosen =
                *named[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
            ++touchesOn_[*chosen.name];
            if (aimedAt)
                *aimedAt = *chosen.name;
            return chosen.point;
        }
        // With even odds one of those drawn last, or any.
        const std::size_t front = std::min(shown.size(), kFrontNodes);
        const int index = between(0, 1) == 0 ? static_cast<int>(shown.size() - front) +
                                                   between(0, static_cast<int>(front) - 1)
                                             : between(0, static_cast<int>(shown.size()) - 1);
        return shown[static_cast<std::size_t>(index)].point;
    }
    return {static_cast<float>(between(0, static_cast<int>(screen.width) - 1)),
            static_cast<float>(between(0, static_cast<int>(screen.height) - 1))};
}

engine::Node* Monkey::findShown(const std::string& name, engine::Vec2 point, engine::Vec2* middleOut) const {
    const engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    engine::Node* nearest = nullptr;
    float nearestDistance = 0;
    // Of the nodes of that name (names may repeat), the one whose middle lies nearest where the
    // touch was aimed.
    const auto visit = [&](auto& self, engine::Node& node) -> void {
        if (!node.isVisible())
            return;
        if (node.getName() == name && node.getParent()) {
            const engine::Rect box = node.getBoundingBox();
            const engine::Vec2 middle =
                director->convertToUI(node.getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()}));
            const float distance = std::hypot(middle.x - point.x, middle.y - point.y);
            if (!nearest || distance < nearestDistance) {
                nearest = &node;
                nearestDistance = distance;
                *middleOut = middle;
            }
        }
        for (engine::Node* child : node.getChildren())
            self(self, *child);
    };
    if (scene)
        visit(visit, *scene);
    return nearest;
}

bool Monkey::noteScreens() {
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
        return false;
    std::set<std::string> shown;
    for (const engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<const engine::Layer*>(child))
            shown.insert(kindOf(*child));
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a scene holds no null children.
        for (const engine::Node* inner : child->getChildren()) {
            if (dynamic_cast<const engine::Layer*>(inner))
                shown.insert(kindOf(*inner));
        }
    }
    for (const std::string& screen : shown)
        ++framesOnScreens_[screen];
    ++framesOnSet_[shown];
    if (shown == shownLast_)
        return false;
    cameToRarer_ = framesOnSet_[shown] < framesOnSet_[shownLast_];
    levelsEntered_ += shown.contains(kLevelScreen) && !shownLast_.contains(kLevelScreen);
    levelsWon_ += shown.contains(kWinScreen) && !shownLast_.contains(kWinScreen);
    // A new screen is explored afresh: every one of its names is new to it.
    shownLast_ = std::move(shown);
    touchesOn_.clear();
    return true;
}
