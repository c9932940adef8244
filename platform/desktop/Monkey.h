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

namespace engine {
class Node;
}

/// Plays the game at random, as a child let loose on a phone would: taps, drags, long
/// presses, two-finger taps, the back key, trips to the background (now and then for hours
/// or days), and a new screen size once in a while. It knows no screen: it touches random
/// points and the middle of what the running scene shows, the nodes drawn in front more
/// often, so a new screen needs nothing new from it. It learns as a player does: it looks at
/// a new screen before touching it, answers a popup on the popup, takes a named node that
/// shrinks under its finger for a button, and presses again what led it on to screens it has
/// seen less (the map's level, the level-start popup's play), so it gets into the levels.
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
    /// The game ended and is started again: whatever was pressed last led out of the game,
    /// not on into it.
    void gameRestarted() { lastPress_.clear(); }
    /// How many times a level came up, and how many times one was won.
    int getLevelsEntered() const { return levelsEntered_; }
    int getLevelsWon() const { return levelsWon_; }

private:
    /// An input planned for its frame; a finger's landing aimed at a named node names it.
    struct Planned {
        engine::InputEvent event;
        std::string aimedAt;
    };

    void planGesture(int frame);
    void planTouch(int frame, int pointer, engine::Vec2 from, engine::Vec2 to, int moves, int hold,
                   std::string aimedAt = {});
    void plan(int frame, engine::InputEvent event, std::string aimedAt = {});
    /// Delivers a finger's landing aimed at the node `name` where that node is now, and learns
    /// whether it is a button.
    void pressNamed(const std::string& name, engine::InputEvent down, DesktopInput& input);
    /// A finger's later input moved as its landing was, to follow the node it pressed.
    engine::InputEvent followed(engine::InputEvent event);
    /// The shown node named `name` whose middle lies nearest `point` (window pixels), that
    /// middle in `middle`; nullptr when none is shown.
    engine::Node* findShown(const std::string& name, engine::Vec2 point, engine::Vec2* middle) const;
    /// A point to touch, in window pixels: anywhere, or on something the scene shows; with
    /// `aimAtNames`, most often on a named node, the buttons among them likelier, the one
    /// touched least since the screen came up likelier still; its name goes to `aimedAt`.
    engine::Vec2 pickPoint(bool aimAtNames, std::string* aimedAt = nullptr);
    /// How much the named node `name` draws the monkey's finger: more for a button, more for a
    /// way on (its presses led to other screens), less for what it touched since the screen
    /// came up.
    double appeal(const std::string& name) const;
    /// Counts the frame on the screens up; true when they are not the ones of the last frame.
    bool noteScreens();
    int between(int low, int high);

    std::mt19937 random_;
    std::vector<Planned> planned_;  // in frame order; clock jumps in `seconds`
    std::map<std::string, int> framesOnScreens_;
    std::set<std::string> shownLast_;            // the screens up at the last frame
    std::map<std::string, int> touchesOn_;       // touches aimed at each named node since they came up
    std::map<int, std::pair<int, int>> shifts_;  // how far each held finger's landing was moved
    std::set<std::string> buttons_;              // the names seen to give way under a finger
    std::set<std::string> inert_;                // the names pressed that did not
    std::map<std::string, int> presses_;         // presses aimed at each name in the run
    std::map<std::string, int> leads_;           // of those, the ones another screen followed
    std::map<std::string, int> backs_;           // and those after which screens seen more came up
    std::string lastPress_;                      // the name pressed last, until a screen follows
    int lastPressAt_ = 0;
    std::map<std::set<std::string>, int> framesOnSet_;  // frames each set of screens was up
    bool cameToRarer_ = false;                          // the screens up came up from ones seen longer
    int screensChangedAt_ = 0;                          // the frame the screens up now came up
    int levelsEntered_ = 0;
    int levelsWon_ = 0;
};
