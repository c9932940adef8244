// The desktop host's input mapping: mouse drags become touches in world coordinates for any
// window aspect, the back key, and minimise or focus changes become background and foreground.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesktopInput.h"
#include "EngineFixture.h"
#include "engine/core/Application.h"
#include "engine/input/EventDispatcher.h"
#include "engine/store/MemorySettingsStore.h"

namespace engine::testing {
namespace {

/// Records the life-cycle calls it gets.
class RecordingApplication : public Application {
public:
    // Nothing needs to start here: the tests in this file pass the application straight to
    // DesktopInput and do not launch it.
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    // Kept in order of arrival, so a test can compare the whole history and catch a repeated or
    // missing call as well as a wrong one.
    std::vector<std::string> calls;
};

// Builds a window event the way SDL would queue it. data1 and data2 are the new width and height
// for a size change; the focus and minimise events leave them at 0.
SDL_Event windowEvent(Uint8 kind, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

// Position is in window pixels with y down. The button defaults to the left one because that is
// the button that makes touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The event's button state is left at 0, so a motion by itself does not say whether a drag is
// under way. DesktopInput has to know that from the button events it was given before.
SDL_Event mouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL marks the repeats it produces while a key is held down with a nonzero repeat field; a first
// press has 0.
SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// Feeds hand-made SDL events to a DesktopInput and looks at what comes out at the far end. One
// touch listener and one key listener sit on the fixture's scene and write to touches and keyLog,
// while the application and the settings store record the life-cycle side. Each test makes its own
// DesktopInput, so no pressed button or background state carries over.
class DesktopInputTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Installed before any input is handled, because going to the background flushes the
        // installed store and the tests count those flushes.
        SettingsStore::install(&store);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* t) {
            heard("began", t);
            return true;
        };
        listener->onTouchMoved = [this](Touch* t) { heard("moved", t); };
        listener->onTouchEnded = [this](Touch* t) { heard("ended", t); };
        listener->onTouchCancelled = [this](Touch* t) { heard("cancelled", t); };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode code) {
            // Another key is logged as "?" instead of being dropped, so a key that should not have
            // come through breaks the exact comparison of keyLog.
            keyLog.push_back(code == KeyCode::Back ? "back down" : "?");
        };
        keys->onKeyReleased = [this](KeyCode code) {
            keyLog.push_back(code == KeyCode::Back ? "back up" : "?");
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    }
    void TearDown() override {
        // The store is a member of this fixture and dies with it, so the global pointer to it has
        // to be taken back first.
        SettingsStore::install(nullptr);
        EngineFixture::TearDown();
    }

    // Copies the id and the position out at the moment of the call, so an entry keeps where the
    // touch was in that phase even when the touch moves on.
    void heard(const char* phase, Touch* touch) {
        touches.push_back({phase, touch->getId(), touch->getLocation()});
    }

    struct Heard {
        std::string phase;
        int id;
        Vec2 at;
    };
    std::vector<Heard> touches;
    std::vector<std::string> keyLog;
    RecordingApplication application;
    MemorySettingsStore store;
};

// The first point of the path is the press, the ones after it are moves, and the last is also
// where the button is released.
struct DragCase {
    const char* name;
    int width, height;  // window pixels
    // The drag in window pixels (y down) and where each point lands in the world (y up).
    std::vector<std::pair<SDL_Point, Vec2>> path;
};

// Joins the recording fixture to the table of drags, so the same test body runs once per window
// shape.
class DesktopDragTest : public DesktopInputTest, public ::testing::WithParamInterface<DragCase> {};

// 450 × 800 is 9:16 (visible 720 × 1280, 1.6 units a pixel); 600 × 800 is 3:4 (960 × 1280).
const DragCase kDrags[] = {
    {"NineBySixteen",
     450,
     800,
     {{{125, 600}, {200, 320}}, {{225, 400}, {360, 640}}, {{400, 50}, {640, 1200}}, {{450, 0}, {720, 1280}}}},
    {"ThreeByFour",
     600,
     800,
     {{{125, 600}, {200, 320}}, {{300, 400}, {480, 640}}, {{550, 100}, {880, 1120}}, {{600, 800}, {960, 0}}}},
};

// Sizes the window, presses at the first point, moves through the others and releases at the last,
// then compares the recorded touches with the world positions from the table. The size event has
// to come first, since the conversion from pixels depends on it.
TEST_P(DesktopDragTest, ADragArrivesAsBeganMovedEndedInWorldCoordinates) {
    const DragCase& c = GetParam();
    DesktopInput input(*director, application);
    input.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, c.width, c.height));
    // The visible height stays 1280 and the width follows the window's aspect: 1280 × 450 / 800 =
    // 720, and 1280 × 600 / 800 = 960.
    EXPECT_EQ(director->getVisibleSize().width,
              1280.0f * static_cast<float>(c.width) / static_cast<float>(c.height));

    input.handle(mouseMotion(1, 1));  // hovering is not touching
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, c.path.front().first.x, c.path.front().first.y));
    for (std::size_t i = 1; i < c.path.size(); ++i)
        input.handle(mouseMotion(c.path[i].first.x, c.path[i].first.y));
    // Released where the last move ended, so the final point of the path is heard twice: once as
    // moved and once as ended.
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, c.path.back().first.x, c.path.back().first.y));
    input.handle(mouseMotion(5, 5));  // nor is moving after the release

    // Four points give one began, three moved and one ended, five in all. The hover before the
    // press and the motion after the release would each make this larger if they counted.
    ASSERT_EQ(touches.size(), c.path.size() + 1);
    for (std::size_t i = 0; i < touches.size(); ++i) {
        // The ended touch has no point of its own. With four points, index 4 is brought back to 3,
        // the place of the last move.
        const std::size_t point = std::min(i, c.path.size() - 1);
        const char* phase = i == 0 ? "began" : i + 1 == touches.size() ? "ended" : "moved";
        EXPECT_EQ(touches[i].phase, phase) << i;
        EXPECT_EQ(touches[i].id, DesktopInput::kMouseTouchId);
        // In the 450 × 800 window a pixel is 1280 / 800 = 1.6 units, so pixel (125, 600) gives x =
        // 125 × 1.6 = 200 and, with y turned over, (800 - 600) × 1.6 = 320.
        EXPECT_NEAR(touches[i].at.x, c.path[point].second.x, 0.01f) << i;
        EXPECT_NEAR(touches[i].at.y, c.path[point].second.y, 0.01f) << i;
    }
}

// Uses the case's name as the test's suffix in place of a number. GoogleTest accepts letters,
// digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Aspects, DesktopDragTest, ::testing::ValuesIn(kDrags),
                         [](const auto& info) { return std::string(info.param.name); });

// Goes through a whole drag with the right button. The motion in the middle matters too: a right
// press must not put the input into a state where moving counts as dragging.
TEST_F(DesktopInputTest, OnlyTheLeftButtonTouches) {
    DesktopInput input(*director, application);
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    input.handle(mouseMotion(20, 20));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 20, 20, SDL_BUTTON_RIGHT));
    EXPECT_TRUE(touches.empty());
}

// Both keys give the same Back code, so the log cannot tell them apart; it shows two complete
// presses. The repeated Escape adds no second "back down", and the Space at the end adds nothing.
TEST_F(DesktopInputTest, EscapeAndBackspaceAreTheBackKey) {
    DesktopInput input(*director, application);
    input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, true));  // auto-repeat is not a new press
    input.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    input.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    input.handle(key(SDL_KEYUP, SDLK_BACKSPACE));
    input.handle(key(SDL_KEYDOWN, SDLK_SPACE));
    EXPECT_EQ(keyLog, (std::vector<std::string>{"back down", "back up", "back down", "back up"}));
}

// Losing the focus and being minimised are two signs of the same departure, and being restored and
// gaining the focus are two signs of the same return. Only a change between front and background
// reaches the application, so six events make three calls.
TEST_F(DesktopInputTest, MinimiseAndFocusSendBackgroundAndForegroundOnceEach) {
    DesktopInput input(*director, application);
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));  // already in front: nothing
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    input.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(input.isInBackground());
    EXPECT_EQ(store.getFlushCount(), 1);  // saved data is made durable on the way out
    input.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    input.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_EQ(application.calls, (std::vector<std::string>{"background", "foreground", "background"}));
    // One flush for each of the two departures; the return in between does not flush.
    EXPECT_EQ(store.getFlushCount(), 2);
}

// Leaving the foreground ends a held touch as cancelled, not ended, so the game does not take it
// for a completed tap.
TEST_F(DesktopInputTest, ATouchHeldWhenTheWindowLeavesIsCancelled) {
    DesktopInput input(*director, application);
    // At 720 × 1280 one pixel is one world unit, so only the y flip is left: pixel (100, 1180) is
    // world (100, 1280 - 1180) = (100, 100).
    input.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 720, 1280));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 1180));
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 100, 1180));  // the release no longer counts
    // One began and one cancelled. A third entry would mean that the late button release had still
    // been heard.
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[1].phase, "cancelled");
    EXPECT_EQ(touches[1].at, Vec2(100, 100));
}

// Mixes SDL events passed to handle with ready-made ones passed to deliver, and expects both in
// one record. Events that have no effect on the game are left out: the hover, the second press of
// a finger already down, and the touch that arrives while the window is away.
TEST_F(DesktopInputTest, TheRecorderHearsWhatTheGameIsGivenInOrder) {
    using Kind = InputEvent::Kind;
    DesktopInput input(*director, application);
    std::vector<InputEvent> heardInputs;
    // Set before the size event, so the record begins with the screen size that the later pixel
    // positions depend on.
    input.setRecorder([&](const InputEvent& event) { heardInputs.push_back(event); });
    input.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 720, 1280));
    input.handle(mouseMotion(3, 3));  // hovering: nothing for the game, nothing recorded
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 1180));
    input.handle(mouseMotion(110, 1170));
    input.deliver({.kind = Kind::TouchDown, .pointer = 1, .x = 300, .y = 400});  // a second finger
    input.deliver({.kind = Kind::TouchDown, .pointer = 1, .x = 300, .y = 400});  // that cannot land twice
    input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    input.deliver({.kind = Kind::TouchDown, .pointer = 2, .x = 1, .y = 1});  // away: no touch lands
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));

    // Positions are recorded in window pixels with y down, not in world units: the press stays at
    // y 1180. The one focus loss makes three entries, two cancels and then Background, and each
    // cancel carries the finger's last known position.
    const std::vector<InputEvent> expected = {
        {.kind = Kind::Screen, .x = 720, .y = 1280},
        {.kind = Kind::TouchDown, .pointer = 0, .x = 100, .y = 1180},
        {.kind = Kind::TouchMove, .pointer = 0, .x = 110, .y = 1170},
        {.kind = Kind::TouchDown, .pointer = 1, .x = 300, .y = 400},
        {.kind = Kind::BackDown},
        // Held fingers are taken away before the app leaves, each recorded.
        {.kind = Kind::TouchCancel, .pointer = 0, .x = 110, .y = 1170},
        {.kind = Kind::TouchCancel, .pointer = 1, .x = 300, .y = 400},
        {.kind = Kind::Background},
        {.kind = Kind::Foreground},
    };
    EXPECT_EQ(heardInputs, expected);
    EXPECT_EQ(touches.size(), 5u) << "two began, one moved, two cancelled";
    // The Back key was still down when the window left, and no release is made up for it.
    EXPECT_EQ(keyLog, (std::vector<std::string>{"back down"}));
}

// In scripted mode handle ignores the mouse, the keys and the focus, so a person at the window
// cannot disturb the run, while deliver still reaches the game. Quitting is the exception that
// handle lets through.
TEST_F(DesktopInputTest, WhileAScriptPlaysTheWindowOnlyClosesTheGame) {
    DesktopInput input(*director, application);
    input.setScripted(true);
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(touches.empty());
    EXPECT_TRUE(keyLog.empty());
    EXPECT_TRUE(application.calls.empty());
    input.deliver({.kind = InputEvent::Kind::BackDown});
    EXPECT_EQ(keyLog, (std::vector<std::string>{"back down"}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.handle(quit);
    EXPECT_TRUE(input.isQuitRequested());
}

// Handling the event only raises a flag that the caller can ask for; the test sees it go from
// false to true.
TEST_F(DesktopInputTest, ClosingTheWindowAsksToQuit) {
    DesktopInput input(*director, application);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(input.isQuitRequested());
    input.handle(quit);
    EXPECT_TRUE(input.isQuitRequested());
}

}  // namespace
}  // namespace engine::testing
