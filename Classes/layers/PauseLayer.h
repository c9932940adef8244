#pragma once

#include <functional>

#include "bridge/QuorvelUtil.h"
#include "engine/core/Scene.h"
#include "layers/PopupButtons.h"
#include "layers/PopupLayout.h"
#include "layers/SoundSwitches.h"

/// The popup of a paused level: resume it (also with the back key), restart it through the
/// map, quit to the map, and switch sound effects and music on or off.
class PauseLayer : public engine::LayerColor, public QuorvelUtil {
public:
    /// The pause popup; yields nothing when its layout cannot be built.
    static PauseLayer* create();

    /// Builds the popup, shows the two switches as the profile holds them and sends its
    /// user actions, in that order.
    bool init() override;

    /// Stores what resume calls: `operation` of `target` (the game scene's resumeAllActions).
    template <class Target>
    void registerResumeCallbackFunc(Target* target, void (Target::*operation)()) {
        resumeCallback = [target, operation] { (target->*operation)(); };
    }

    /// Calls the resume callback, then removes the popup.
    void resumeToGame();
    /// Marks the chapter to be opened again by the map, then as quitGame.
    void clickBtnRetry();
    /// Replaces the level by a new map.
    void quitGame();
    /// The back key: resumes, as the resume button does, with the click; nothing once a way
    /// out was chosen.
    void onBackKey();
    /// Flips the sound switch, its picture and "SoundOn".
    void soundClicked();
    /// Flips the music switch, its picture and "MusicOn", pausing or resuming the tune.
    void musicClicked();

    /// Presses the button under the touch; every touch is claimed.
    void onTouchBegan(engine::Touch* touch);
    /// Releases the pressed button.
    void onTouchEnded(engine::Touch* touch);

    /// The sound switch as the popup shows it.
    bool isSoundOn() const { return switches.isSoundOn(); }
    /// The music switch as the popup shows it.
    bool isMusicOn() const { return switches.isMusicOn(); }

    /// The layout the popup shows, with its timeline.
    const PopupLayout& getLayout() const { return layout; }

private:
    // A press shrinks a button to 0.95; a release finds it pressed below 0.98.
    static constexpr float kPressScale = 0.95f;
    static constexpr float kReleaseThreshold = 0.98f;

    /// Plays the closing animation, then runs `leave` once it has had its time.
    void closeThen(void (PauseLayer::*leave)());

    PopupLayout layout;
    engine::Node* btnResume = nullptr;
    engine::Node* btnRetry = nullptr;
    engine::Node* btnQuit = nullptr;
    engine::Node* btnSound = nullptr;
    engine::Node* btnMusic = nullptr;
    SoundSwitches switches;
    std::function<void()> resumeCallback;
    PopupButtons buttons{kPressScale, kReleaseThreshold};
};
