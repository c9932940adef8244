#pragma once

#include <functional>
#include <map>

#include "engine/core/Geometry.h"
#include "engine/input/InputRecording.h"

union SDL_Event;

namespace engine {
class Application;
class Director;
}  // namespace engine

/// Turns SDL's window events into what a phone would deliver: the left mouse button is
/// touch 0 (began, moved, ended in world coordinates), Escape and Backspace are the back
/// key, a resize sets the frame size, and minimising or losing focus sends the application
/// to the background (restoring or regaining focus brings it back).
///
/// Every input goes through `deliver`, whether it came from the window or from a script (a
/// replayed recording, the monkey), and the recorder, when one is set, hears each input just
/// before the game does.
class DesktopInput {
public:
    /// The touch id the mouse plays.
    static constexpr int kMouseTouchId = 0;
    /// The touch id the right mouse button plays where it is a second finger (the editor's eraser).
    static constexpr int kRightButtonTouchId = 1;
    /// Hears every input delivered.
    using Recorder = std::function<void(const engine::InputEvent& event)>;

    DesktopInput(engine::Director& director, engine::Application& application);

    /// Handles one event of the window (only closing it while a script plays).
    void handle(const SDL_Event& event);
    /// Delivers one input to the game, as the window's events are. Touches, the back key,
    /// background, foreground and the screen size; clock jumps and launches are not the input's
    /// business.
    void deliver(const engine::InputEvent& event);
    /// While scripted, the window's own touches, keys and window changes are ignored.
    void setScripted(bool scripted) { scripted_ = scripted; }
    /// Makes the right mouse button a second finger (the level editor erases with it); the game
    /// itself hears the left button only.
    void setRightButtonTouches(bool touches) { rightButtonTouches_ = touches; }
    /// Sets the recorder (an empty one records nothing).
    void setRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

    /// True once the window was closed.
    bool isQuitRequested() const { return quitRequested_; }
    /// True while the application is in the background.
    bool isInBackground() const { return inBackground_; }
    /// The fingers held now, with where each was last (window pixels).
    const std::map<int, engine::Vec2>& getHeldTouches() const { return held_; }

    /// Sends the application to the background and makes saved data durable (once).
    void enterBackground();
    /// Brings the application back from the background (once).
    void enterForeground();

private:
    void handleWindowEvent(const SDL_Event& event);
    void deliverTouch(engine::InputEvent::Kind kind, int pointer, int x, int y);
    void record(const engine::InputEvent& event) const;
    engine::Vec2 toWorld(engine::Vec2 pixel) const;

    engine::Director& director_;
    engine::Application& application_;
    std::map<int, engine::Vec2> held_;
    Recorder recorder_;
    bool scripted_ = false;
    bool rightButtonTouches_ = false;
    bool quitRequested_ = false;
    bool inBackground_ = false;
};
