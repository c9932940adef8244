#pragma once

#include <functional>

#include "bridge/PurchaseUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "layers/PopupButtons.h"
#include "utility/ProfileKeys.h"

class FunnyNumber;

namespace engine {
class Touch;
}

/// The bar across the top of the map: the claws (lives) with the countdown to the next one
/// on the left, the peas balance on the right. It owns the regeneration of claws: one every
/// 300 s up to the limit, counted while the bar is shown and credited for the time the game
/// was away when it is shown again.
///
/// Every change of claws or peas is written to the profile at once, together with the
/// countdown and the moment it was written, so a game ended without warning loses nothing
/// and the next bar credits the time since. The popups that spend or give claws and peas
/// (start, shop, buy-lives, daily reward, spin) do it through these methods.
class StatusBarLayer : public engine::Layer {
public:
    /// Seconds a claw takes to come back; the countdown shows 5:00 … 0:00.
    static constexpr int kSecondsPerClaw = profile::kClawRemainderTimeDefault;
    /// The most claws a bar starts with; the stored limit is set to it at every creation.
    static constexpr int kClawLimit = profile::kClawUpperLimitDefault;

    /// The bar with its two panels, the start-up credit run and the countdown ticking.
    static StatusBarLayer* create();
    /// Builds the panels and runs initCalculagraph; false only when the layer fails.
    bool init() override;
    ~StatusBarLayer() override;
    /// Keeps the panels in the top corners of a visible area of another shape.
    void onVisibleSizeChanged(const engine::Size& visible) override;
    /// Coming back on screen (a scene pushed over the map was left): reads the profile again
    /// and credits the time away, as a new bar would.
    void onEnter() override;
    /// Leaving the screen: saves claws, peas, the countdown and the moment.
    void onExit() override;

    /// Runs `onPeasTapped` when the peas panel is tapped (and by openPeasShop) and
    /// `onClawsTapped` when the claws panel is tapped, on `target`.
    template <class T>
    void setFunc(T* target, void (T::*onPeasTapped)(), void (T::*onClawsTapped)()) {
        peasTapped = [target, onPeasTapped] { (target->*onPeasTapped)(); };
        clawsTapped = [target, onClawsTapped] { (target->*onClawsTapped)(); };
    }

    /// Where the claw icon stands, in world space (the start popup flies a claw from here).
    engine::Vec2 getClawWorldPos() const { return clawWorldPos; }
    /// The claws the player has.
    int getCurrentClaws() const { return claws; }
    /// The peas the player has, as stored (what the display counts to, or will once a delayed
    /// gift lands).
    int getCurrentPeas() const;
    /// The peas display; the shop, daily reward and spin animate it.
    FunnyNumber* getTotalPeas() const { return peasCount; }

    /// Spends one claw; false, changing nothing, when none is left.
    bool deductClaw();
    /// Gives back a claw a level start spent on a level that could not be opened.
    void giveBackClaw();
    /// Fills the claws to the limit, with the energy-full sound.
    void fullClaw();
    /// Stores a new claw limit; a full bar starts counting towards it.
    void upgradeUpLimit(int limit);
    /// Spends peas; false, changing nothing, when the balance is smaller than `amount`.
    bool deductPeas(int amount);
    /// Adds peas; the display counts up over a second.
    void addPeas(int amount);
    /// Adds peas now and counts the display up to them after 4 s.
    void delayToAddPeas(int amount);
    /// Counts the display up by the node's tag (the delayed add's step).
    void addPeasByTag(engine::Node* node);
    /// Runs the peas-tapped callback (the buy-lives popup sends a player who cannot pay here).
    void openPeasShop();

    /// A touch the map passes on first: presses a panel; true when it claimed the touch.
    bool onTouchBegan(engine::Touch* touch);
    /// The end of a touch: restores the panel it pressed and runs that panel's callback when
    /// let go on it.
    void onTouchEnded(engine::Touch* touch);

    /// The start-up credit: claws back for the time the game was away, then the countdown.
    void initCalculagraph();
    /// The countdown's one-second tick; a claw comes back at 0:00.
    void myUpdate(float dt);

    /// True while the countdown runs (claws below the limit).
    bool isTimerRunning() const { return timerRunning; }
    /// Seconds left to the next claw, as the countdown shows them.
    int getSecondsToNextClaw() const { return secondsLeft; }
    /// The stored claw limit.
    int getClawLimit() const;
    /// The claws display, the countdown's minutes and seconds, and the label shown when full.
    FunnyNumber* getClawCount() const { return clawCount; }
    FunnyNumber* getTimerMinutes() const { return timerMinutes; }
    FunnyNumber* getTimerSeconds() const { return timerSeconds; }
    engine::Node* getFullLabel() const { return fullLabel; }
    engine::Node* getLeftPanel() const { return leftPanel; }
    engine::Node* getRightPanel() const { return rightPanel; }

    /// The app goes to the background: every bar on screen saves, as on leaving the screen.
    static void enterBackground();
    /// The app comes back: every bar on screen credits the time it was away.
    static void enterForeground();

private:
    /// Loads a panel's layout (or an empty panel when it cannot be built).
    engine::Node* addPanel(const char* file);
    /// Puts the panels in the top corners at the screen's height scale, shrunk when the screen
    /// is too narrow for them side by side.
    void placePanels(const engine::Size& visible);
    void addNumbers();
    /// Shows the countdown or the full label, and the claw count.
    void showClaws();
    /// The countdown starts at 5:00 when the bar was full.
    void startCountingIfFull();
    /// Writes claws, the countdown and the moment to the profile (the peas are written where
    /// they change).
    void saveState() const;
    /// Credits `away` seconds as that many ticks of the countdown would: a claw for each time
    /// it passes 0:00, up to the limit.
    void credit(long long away);

    float uiScale = 1;
    engine::Node* leftPanel = nullptr;
    engine::Node* rightPanel = nullptr;
    FunnyNumber* clawCount = nullptr;
    FunnyNumber* peasCount = nullptr;
    FunnyNumber* timerMinutes = nullptr;
    FunnyNumber* timerSeconds = nullptr;
    engine::Sprite* timerColon = nullptr;
    engine::Node* fullLabel = nullptr;
    engine::Vec2 clawWorldPos;

    int claws = kClawLimit;
    int peas = 0;
    int pendingPeas = 0;  // given by delayToAddPeas, not yet counted up on the display
    int secondsLeft = kSecondsPerClaw;
    bool timerRunning = false;
    bool leftScreen = false;  // onExit ran: the next onEnter reads the profile again

    std::function<void()> peasTapped;
    std::function<void()> clawsTapped;
    // The two panels as buttons; their scales follow uiScale, set with the panels' places.
    PopupButtons panelButtons{1, 1};
    PurchaseUtil::Listening purchases;  // a sale the platform confirms counts up here
};
