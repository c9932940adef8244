#pragma once

#include <array>
#include <functional>

#include "bridge/QuorvelUtil.h"
#include "engine/core/Scene.h"
#include "layers/OpenerFlag.h"
#include "layers/PopupButtons.h"
#include "layers/PopupLayout.h"

class FunnyNumber;
class StatusBarLayer;
class TaskMapTag;

namespace engine {
class Touch;
}

/// The popup a level of the map opens before it is played: the level's number, the stars
/// already earned, its target and the cat slots, with close and play. Play spends a claw
/// from the bar, which flies from the bar into the play button; a second later the level
/// replaces the map. Without a claw the popup hands over to the buy-lives popup and closes.
class ChapterTargetLayer : public engine::LayerColor, public QuorvelUtil {
public:
    /// Seconds from play to the level, the length of the claw's flight.
    static constexpr float kClawFlightSeconds = 1.0f;
    /// Seconds from close to the popup's removal.
    static constexpr float kCloseSeconds = 0.6f;

    /// The popup of `level` (1 … 60) with the stars it has (0 … 3), its board kind and its
    /// ordinal within the kind; `clawWorldPos` is where the flying claw starts. Yields
    /// nothing when its layout cannot be built.
    static ChapterTargetLayer* create(int level, int stars, int mode, int ordinal, engine::Vec2 clawWorldPos);

    using LayerColor::init;
    /// Builds the popup, starts its opening and sends its user actions.
    bool init(int level, int stars, int mode, int ordinal, engine::Vec2 clawWorldPos);

    /// The opener's flag, cleared when the popup closes.
    void setPtrSelf(bool* flag) { openFlag.set(flag); }
    /// The bar the claw is spent from.
    void setStatusBar(StatusBarLayer* bar) { statusBar = bar; }
    /// What opens the buy-lives popup when no claw is left (the map's).
    void setBuyLifeOpener(std::function<void()> opener) { buyLifeOpener = std::move(opener); }
    /// Told the cat a slot chose (the map's marker follows it).
    void setCatChosenCallback(std::function<void(int)> callback) { catChosen = std::move(callback); }

    /// The layout grows in, overshoots a little and settles at its full size.
    void popOutFrame();
    /// The layout swells and shrinks away; the popup goes 0.6 s later.
    void closeFrame();
    /// Clears the opener's flag and removes the popup.
    void frameClosed(float dt);
    /// Spends a claw and starts the level a second later, or hands over to buy-lives.
    void playGame();
    /// Stores the level as the last played and replaces the map by it.
    void goToPlay(float dt);
    /// Makes an open cat the one that plays; a closed slot does nothing.
    void selectCat(int cat);

    /// The back key closes the popup, unless the level is already on its way.
    void onBackKey();
    /// Presses the button under the touch, or closes the popup on a touch outside its
    /// frame and star banner. Every touch is claimed.
    void onTouchBegan(engine::Touch* touch);
    /// Releases the pressed button and acts when let go on it.
    void onTouchEnded(engine::Touch* touch);

    /// The level shown.
    int getLevel() const { return level; }
    /// True once play spent a claw.
    bool isPlaying() const { return playing; }
    /// The layout, its named nodes and the level's target view.
    const PopupLayout& getLayout() const { return layout; }
    FunnyNumber* getLevelNumber() const { return levelNumber; }
    TaskMapTag* getTargetView() const { return targetView; }
    engine::Node* getFlyingClaw() const { return flyingClaw; }
    /// The slot of cat 1 … 3, or nullptr.
    engine::Node* getCatSlot(int cat) const;

private:
    static constexpr float kPressScale = 0.95f;
    static constexpr float kReleaseThreshold = 0.98f;

    void addCatSlots();
    /// Writes under a closed slot's padlock the level whose first win opens `cat`.
    void showOpeningLevel(engine::Node* slot, int cat);
    /// Puts the mark on the slot of the cat that plays.
    void markChosenCat();

    int level = 1;
    int stars = 0;
    int mode = 1;
    int ordinal = 1;
    float uiScale = 1;
    PopupLayout layout;
    engine::Node* closeButton = nullptr;
    engine::Node* playButton = nullptr;
    engine::Node* flyingClaw = nullptr;
    engine::Vec2 clawStart;
    engine::Vec2 clawHome;
    FunnyNumber* levelNumber = nullptr;
    TaskMapTag* targetView = nullptr;
    engine::Node* popFrame = nullptr;
    engine::Node* starFrame = nullptr;
    std::array<engine::Node*, 3> catSlots{};
    engine::Node* chosenMark = nullptr;
    bool playing = false;
    int background =
        -1;  // the level's, chosen as its claw is spent (−1, the level draws its own, until then)
    bool closing = false;
    bool buyLifeOpen = false;
    OpenerFlag openFlag;
    StatusBarLayer* statusBar = nullptr;
    std::function<void()> buyLifeOpener;
    std::function<void(int)> catChosen;
    PopupButtons buttons{kPressScale, kReleaseThreshold};
};
