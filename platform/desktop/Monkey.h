#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/InputRecording.h"

class DesktopInput;

/// Plays the game at random, as a child let loose on a phone would: taps, drags, long
/// presses, two-finger taps, the back key, trips to the background (now and then for hours
/// or days), and a new screen size once in a while. It knows no screen: it touches random
/// points and the middle of what the running scene shows, the nodes drawn in front more
/// often, so a new screen needs nothing new from it.
class Monkey {
public:
    /// Moves the game's clock on by some seconds (time spent away from the game).
    using ClockJump = std::function<void(std::int64_t seconds)>;

    /// A monkey whose choices all follow from `seed` (its own generator, never the game's).
    explicit Monkey(std::uint32_t seed);

    /// Plays what falls on frame `frame`: the inputs planned for it, and the next gesture's
    /// plan when the last one is done.
    void play(int frame, DesktopInput& input, const ClockJump& jumpClock);

    /// The screens seen so far, the kinds of the layers the running scene showed, each with the
    /// frames it was up.
    const std::map<std::string, int>& getFramesOnScreens() const { return framesOnScreens_; }

private:
    void planGesture(int frame);
    void planTouch(int frame, int pointer, engine::Vec2 from, engine::Vec2 to, int moves, int hold);
    void plan(int frame, engine::InputEvent event);
    /// A point to touch, in window pixels: anywhere, or on something the scene shows; with
    /// `aimAtNames`, most often on the named node touched least since the screen came up.
    engine::Vec2 pickPoint(bool aimAtNames);
    void noteScreens();
    int between(int low, int high);

    std::mt19937 random_;
    std::vector<engine::InputEvent> planned_;  // in frame order; clock jumps in `seconds`
    std::map<std::string, int> framesOnScreens_;
    std::set<std::string> shownLast_;       // the screens up at the last frame
    std::map<std::string, int> touchesOn_;  // touches aimed at each named node since they came up
};
