#pragma once

#include "engine/core/Geometry.h"

union SDL_Event;

namespace engine {
class Application;
class Director;
}  // namespace engine

/// Turns SDL's window events into what a phone would deliver: the left mouse button is
/// touch 0 (began, moved, ended in world coordinates), Escape and Backspace are the back
/// key, a resize sets the frame size, and minimising or losing focus sends the application
/// to the background (restoring or regaining focus brings it back).
class DesktopInput {
public:
    /// The touch id the mouse plays.
    static constexpr int kMouseTouchId = 0;

    DesktopInput(engine::Director& director, engine::Application& application);

    /// Handles one event.
    void handle(const SDL_Event& event);
    /// True once the window was closed.
    bool isQuitRequested() const { return quitRequested_; }
    /// True while the application is in the background.
    bool isInBackground() const { return inBackground_; }

    /// Sends the application to the background and makes saved data durable (once).
    void enterBackground();
    /// Brings the application back from the background (once).
    void enterForeground();

private:
    void handleWindowEvent(const SDL_Event& event);
    engine::Vec2 toWorld(int x, int y) const;

    engine::Director& director_;
    engine::Application& application_;
    bool touching_ = false;
    engine::Vec2 lastTouch_;
    bool quitRequested_ = false;
    bool inBackground_ = false;
};
