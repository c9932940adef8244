#include "DesktopInput.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/store/SettingsStore.h"

DesktopInput::DesktopInput(engine::Director& director, engine::Application& application)
    : director_(director), application_(application) {}

engine::Vec2 DesktopInput::toWorld(int x, int y) const {
    return director_.convertToGL({static_cast<float>(x), static_cast<float>(y)});
}

void DesktopInput::handle(const SDL_Event& event) {
    engine::EventDispatcher* events = director_.getEventDispatcher();
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || touching_ || inBackground_)
                break;
            touching_ = true;
            lastTouch_ = toWorld(event.button.x, event.button.y);
            events->dispatchTouchBegan(kMouseTouchId, lastTouch_);
            break;
        case SDL_MOUSEMOTION:
            if (!touching_)
                break;
            lastTouch_ = toWorld(event.motion.x, event.motion.y);
            events->dispatchTouchMoved(kMouseTouchId, lastTouch_);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !touching_)
                break;
            touching_ = false;
            lastTouch_ = toWorld(event.button.x, event.button.y);
            events->dispatchTouchEnded(kMouseTouchId, lastTouch_);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (event.key.repeat || (key != SDLK_ESCAPE && key != SDLK_BACKSPACE && key != SDLK_AC_BACK))
                break;
            events->dispatchKey(engine::KeyCode::Back, event.type == SDL_KEYDOWN);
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
            director_.setFrameSize(
                {static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)});
            break;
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

void DesktopInput::enterBackground() {
    if (inBackground_)
        return;
    inBackground_ = true;
    // A finger held while the app leaves is taken away, as a phone does.
    if (touching_) {
        touching_ = false;
        director_.getEventDispatcher()->dispatchTouchCancelled(kMouseTouchId, lastTouch_);
    }
    application_.applicationDidEnterBackground();
    engine::SettingsStore::get().flush();
}

void DesktopInput::enterForeground() {
    if (!inBackground_)
        return;
    inBackground_ = false;
    application_.applicationWillEnterForeground();
}
