/*
 * Turns SDL's mouse, key, window and app events into engine::InputEvent values and passes them to
 * the event dispatcher, the director and the application. handle translates an event, then deliver
 * decides whether it counts, records it and dispatches it; going to the background and back has
 * its own pair of methods, which deliver calls too. held_ maps each finger that is down to its
 * last pixel and inBackground_ tells whether the app is away, so a move or an end goes out only
 * for a touch that began.
 */
#include "DesktopInput.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/store/SettingsStore.h"

using Kind = engine::InputEvent::Kind;

DesktopInput::DesktopInput(engine::Director& director, engine::Application& application)
    : director_(director), application_(application) {}

// Applied only at dispatch: held_ and the recorder keep the window's own coordinates.
engine::Vec2 DesktopInput::toWorld(engine::Vec2 pixel) const {
    return director_.convertToGL(pixel);
}

// Quit is looked at before scripted_, so the window can still be closed while a script plays;
// other SDL events are then dropped.
void DesktopInput::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        quitRequested_ = true;
        return;
    }
    if (scripted_)
        return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                deliverTouch(Kind::TouchDown, kMouseTouchId, event.button.x, event.button.y);
            else if (event.button.button == SDL_BUTTON_RIGHT && rightButtonTouches_)
                deliverTouch(Kind::TouchDown, kRightButtonTouchId, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            // Only a held button's finger moves.
            deliverTouch(Kind::TouchMove, kMouseTouchId, event.motion.x, event.motion.y);
            // With both buttons down, both fingers follow the one cursor; deliver drops the move
            // of an id that is not in held_.
            deliverTouch(Kind::TouchMove, kRightButtonTouchId, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                deliverTouch(Kind::TouchUp, kMouseTouchId, event.button.x, event.button.y);
            else if (event.button.button == SDL_BUTTON_RIGHT && rightButtonTouches_)
                deliverTouch(Kind::TouchUp, kRightButtonTouchId, event.button.x, event.button.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            // Repeats are skipped, so a key held down gives one BackDown and, when let go, one
            // BackUp.
            if (event.key.repeat || (key != SDLK_ESCAPE && key != SDLK_BACKSPACE && key != SDLK_AC_BACK))
                break;
            deliver({.kind = event.type == SDL_KEYDOWN ? Kind::BackDown : Kind::BackUp});
            break;
        }
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            break;
        default:
            break;
    }
}

void DesktopInput::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            deliver({.kind = Kind::Screen, .x = event.window.data1, .y = event.window.data2});
            break;
        // Minimizing can bring both events; enterBackground ignores the second.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            enterForeground();
            break;
        default:
            break;
    }
}

void DesktopInput::deliverTouch(Kind kind, int pointer, int x, int y) {
    deliver({.kind = kind, .pointer = pointer, .x = x, .y = y});
}

// Each touch is checked first, then recorded, then held_ is updated, and only then dispatched.
// Ignored events therefore never reach the recorder, and a listener that causes another event
// finds held_ up to date.
void DesktopInput::deliver(const engine::InputEvent& event) {
    engine::EventDispatcher* events = director_.getEventDispatcher();
    const engine::Vec2 pixel{static_cast<float>(event.x), static_cast<float>(event.y)};
    const bool held = held_.count(event.pointer) > 0;
    switch (event.kind) {
        case Kind::TouchDown:
            // No finger lands twice, and none lands while the app is away.
            if (held || inBackground_)
                return;
            record(event);
            held_[event.pointer] = pixel;
            events->dispatchTouchBegan(event.pointer, toWorld(pixel));
            return;
        case Kind::TouchMove:
            if (!held)
                return;  // hovering is not touching
            record(event);
            held_[event.pointer] = pixel;
            events->dispatchTouchMoved(event.pointer, toWorld(pixel));
            return;
        case Kind::TouchUp:
        case Kind::TouchCancel:
            if (!held)
                return;
            record(event);
            // The loop in enterBackground ends only because this removes the finger.
            held_.erase(event.pointer);
            if (event.kind == Kind::TouchUp) {
                events->dispatchTouchEnded(event.pointer, toWorld(pixel));
            } else {
                events->dispatchTouchCancelled(event.pointer, toWorld(pixel));
            }
            return;
        case Kind::BackDown:
        case Kind::BackUp:
            record(event);
            events->dispatchKey(engine::KeyCode::Back, event.kind == Kind::BackDown);
            return;
        // Not recorded here, since enterBackground and enterForeground record the change
        // themselves.
        case Kind::Background:
            enterBackground();
            return;
        case Kind::Foreground:
            enterForeground();
            return;
        case Kind::Screen:
            record(event);
            director_.setFrameSize({static_cast<float>(event.x), static_cast<float>(event.y)});
            return;
        case Kind::Clock:
        case Kind::Launch:
            return;  // the run's and the host's business
    }
}

void DesktopInput::record(const engine::InputEvent& event) const {
    if (recorder_)
        recorder_(event);
}

void DesktopInput::enterBackground() {
    if (inBackground_)
        return;
    // A finger held while the app leaves is taken away, as a phone does.
    while (!held_.empty()) {
        // A copy, because delivering the cancel erases this entry. A finger pressed at (100, 200)
        // and moved to (120, 210) is cancelled at (120, 210).
        const auto [pointer, pixel] = *held_.begin();
        deliverTouch(Kind::TouchCancel, pointer, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    // Recorded after the cancels, so when these events are delivered again in order, held_ is
    // already empty here and no finger is cancelled twice.
    record({.kind = Kind::Background});
    inBackground_ = true;
    application_.applicationDidEnterBackground();
    // Flushed after the application's callback, so settings it changes there are included.
    engine::SettingsStore::get().flush();
}

// Does nothing unless enterBackground ran before. Cancelled fingers do not come back: a button
// still down needs a new press.
void DesktopInput::enterForeground() {
    if (!inBackground_)
        return;
    record({.kind = Kind::Foreground});
    inBackground_ = false;
    application_.applicationWillEnterForeground();
}
