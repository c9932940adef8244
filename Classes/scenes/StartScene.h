#pragma once

#include <string>
#include <vector>

#include "bridge/QuorvelUtil.h"
#include "engine/core/Scene.h"
#include "layers/PopupButtons.h"
#include "layers/SoundSwitches.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

/// The title screen: the animated title layout over a full-screen picture, the start button
/// that opens the level map, the sound and music switches, and the buttons that ask the
/// platform for more games, a rating and the leaderboard. The back key opens the quit popup.
class StartScene : public engine::Layer, public QuorvelUtil {
public:
    /// A new scene holding a title screen; nothing when the title cannot be set up.
    static engine::Scene* createScene();
    /// A title screen; nothing when the layer cannot be set up.
    static StartScene* create();
    /// Shows the title again: the one waiting under the running scene when there is one (so
    /// going back and forth never stacks titles and maps), otherwise a new one pushed.
    static void goBackToTitle();
    /// The whole pictures the title draws (the loading screen decodes them ahead).
    static std::vector<std::string> pictures();
    /// Reads the switches, starts the title tune, lays out the screen and listens.
    bool init() override;
    /// Takes presses again when the title shows once more.
    void onEnter() override;
    /// Lays the title out again for a visible area of another shape.
    void onVisibleSizeChanged(const engine::Size& visible) override;

    /// The next title made opens this level at once instead of waiting for the player (the
    /// desktop's --level option). Used once.
    static void playLevelOnEntry(int mode, int levelInMode, int chapter);

    /// Flips the sound switch, its icon and "SoundOn".
    void soundClicked();
    /// Flips the music switch, its icon and "MusicOn", pausing or playing the tune.
    void musicClicked();
    /// Asks the platform for more games.
    void moreClicked();
    /// Asks the platform for a rating.
    void starClicked();
    /// Sends the highest level won to the leaderboard and opens it.
    void rankClicked();
    /// The button click.
    void playClickSound();

    /// Presses the first button under the touch; every touch is claimed.
    bool onTouchBegan(engine::Touch* touch);
    /// Releases the pressed button; it acts when the touch ends on it.
    void onTouchEnded(engine::Touch* touch);
    /// The back key: opens the quit popup unless it is open.
    void onBackKey();

    /// The sound switch as the title shows it.
    bool isSoundOn() const { return switches.isSoundOn(); }
    /// The music switch as the title shows it.
    bool isMusicOn() const { return switches.isMusicOn(); }
    /// True while the quit popup is open.
    bool isQuitOpen() const { return quitOpen; }
    /// The rest scale of the buttons: the smaller of the two screen fits.
    float getFitScale() const { return fitScale; }

private:
    /// Takes the cover and fit scales of a visible area of this size.
    void measure(const engine::Size& visible);
    /// Sets every button to its rest scale.
    void restButtons();
    void addBackground();
    void addTitleLayout();
    void listen();
    /// Pushes a new map over the title.
    void startClicked();
    /// Gives each switch's "on" icon the scale of its "off" icon, which takes the presses.
    void matchSwitchIcons();
    /// Pushes the level asked for with playLevelOnEntry, if any.
    void openRequestedLevel();

    SoundSwitches switches;
    bool quitOpen = false;
    bool enteredBefore = false;  ///< set once the title has been shown
    float coverScale = 1;
    float fitScale = 1;
    engine::Sprite* background = nullptr;  // the picture, held as a child
    engine::Node* startButton = nullptr;
    engine::Node* moreButton = nullptr;
    engine::Node* rateButton = nullptr;
    engine::Node* rankButton = nullptr;
    engine::Node* soundOnIcon = nullptr;
    engine::Node* soundOffIcon = nullptr;
    engine::Node* musicOnIcon = nullptr;
    engine::Node* musicOffIcon = nullptr;
    PopupButtons buttons{1, 1};
};
