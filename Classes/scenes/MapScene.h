#pragma once

#include <array>
#include <string>
#include <vector>

#include "bridge/QuorvelUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "utility/ChapterTable.h"

class StatusBarLayer;

namespace engine {
class Touch;
}

/// The level map: a scrolling path of 60 level buttons with their stars over a parallax
/// meadow with drifting clouds, the cat marker on the level being played, the claws and
/// peas bar on top and the buttons for the title, the shop, the spin and the daily reward.
/// A tap on a playable level opens its level-start popup; reaching certain levels unlocks
/// the boosters and asks for a rating, each once.
///
/// The map is laid out for the visible width the fixed-height fit gives: the scroll view
/// spans the whole screen, the path stays within it, and the meadow and the clouds are
/// scaled to the width so no screen shape shows a band of nothing.
///
/// Its work is split by job: building (MapScene.cpp), touches and the keys
/// (MapSceneTouch.cpp), the level rewards and the popups it opens (MapScenePopups.cpp).
class MapScene : public engine::Layer, public QuorvelUtil {
public:
    /// The number of levels on the map.
    static constexpr int kChapterCount = ChapterTable::kChapterCount;

    /// A new scene holding a new map.
    static engine::Scene* createScene();
    /// A new map; yields nothing when the layer fails.
    static MapScene* create();
    /// The whole pictures the map draws (the loading screen decodes them ahead).
    static std::vector<std::string> pictures();
    /// Builds the map in the order of its design.
    bool init() override;
    /// Lays the map out again for a visible area of another shape: the view, the path, the
    /// meadow and the buttons.
    void onVisibleSizeChanged(const engine::Size& visible) override;

    // ---- the popups the map opens ------------------------------------------------------

    /// Opens the peas shop, once at a time.
    void openPeasShopLayer();
    /// Opens the buy-lives popup, once at a time and only while claws are missing.
    void openBuyLifeLayer();
    /// Opens the daily reward, once at a time.
    void openDailyLayer();
    /// Opens the lucky spin, once at a time.
    void openSpinLayer();
    /// Gives the rewards of `level` (1 … 60), each shown in turn, then opens its start popup.
    void openLevelStart(int level);

    // ---- level rewards -----------------------------------------------------------------

    /// The rewards for reaching level index + 1: a booster the first time its level is
    /// opened, and the rating prompt at its four levels, each once. Gives them and returns
    /// their popups (the booster's display, the rating popup), not yet shown.
    std::vector<engine::Node*> itemUnlock(int index);
    /// Adds `count` to the stock of booster `item` (a stock never written counts as 0).
    void getGameItem(int item, int count);

    // ---- building pieces ---------------------------------------------------------------

    /// Three stars on a level button, gold for those earned and grey for the rest.
    void addChapterStars(engine::Node* button, int stars);
    /// Puts the marker on the level it is tagged with (hopping there when it moves) and
    /// opens the last level's start popup when the level-end popups asked for it.
    void moveCatTag(engine::Node* marker);
    /// The parallax: the meadow and the clouds follow the path more slowly.
    void scrollViewMoveCallback(engine::ScrollView* sender, engine::ScrollView::Event event);

    // ---- input ---------------------------------------------------------------------------

    /// Presses the bar, a map button or a level button under the touch; claims every touch.
    bool onTouchBegan(engine::Touch* touch);
    /// Releases what was pressed and acts when let go on it.
    void onTouchEnded(engine::Touch* touch);
    /// The back key goes to the title.
    void onBackKey();

    // ---- what tests and the popups look at ---------------------------------------------

    /// True when `level` can be started: the level before it is won and it is drawn open.
    static bool isPlayable(int level);
    /// The button of `level` (1 … 60), or nullptr.
    engine::Sprite* getLevelButton(int level) const;
    /// The stars `level` showed when the map was built (0 for a locked level).
    int getLevelStars(int level) const;
    /// The level the cat marker stands on.
    int getMarkerLevel() const;
    /// The cat marker (nullptr when the map shows no levels).
    engine::Sprite* getCatTag() const { return catTag; }
    /// The scroll view of the path (nullptr when the layout lacks it).
    engine::ScrollView* getMapScroll() const { return mapScroll; }
    /// The claws and peas bar.
    StatusBarLayer* getStatusBar() const { return statusBar; }
    /// The map bar's buttons: to the title, the shop, the spin and the daily reward.
    engine::Sprite* getBackButton() const { return backButton; }
    engine::Sprite* getShopButton() const { return shopButton; }
    engine::Sprite* getSpinButton() const { return spinButton; }
    engine::Sprite* getDailyButton() const { return dailyButton; }
    /// The meadow's copies and the clouds, each in its container that follows the path.
    engine::Node* getBackgrounds() const { return bgContainer; }
    engine::Node* getClouds() const { return cloudContainer; }
    /// True while the level-start popup is open.
    bool isLevelPopupOpen() const { return levelPopupOpen; }
    /// True while the buy-lives popup is open.
    bool isBuyLifeOpen() const { return buyLifeOpen; }

private:
    void addMapLayout();
    /// Fits the scroll view to the visible width and keeps the path inside it.
    void fitMapToWidth(float visibleWidth);
    void addLevelButtons();
    /// The level the map opens at and the marker stands on.
    static int levelToShow();
    void scrollToLevel(int level);
    void addCatTag(int level);
    /// Points the marker at the cat that plays.
    void showChosenCat(int cat);
    void addMapBgs();
    void addMapBar();
    void listenForInput();
    /// Restores the map bar's button the touch pressed and acts when let go on it; false
    /// when the touch pressed none of them.
    bool releaseMapButton(engine::Vec2 point);
    /// Restores the level button the touch pressed and opens its level on a tap.
    void releaseLevelButton(engine::Touch* touch);
    /// Pins the daily button to the top corner of one side.
    void pinDailyButton(bool onTheRight);
    /// The daily button's box on screen when pinned to that side.
    engine::Rect dailyButtonBox(bool onTheRight) const;
    /// True when `box` (on screen) meets a level button.
    bool coversALevel(const engine::Rect& box) const;
    /// Slides the daily button to the other side when the path passes under it there.
    void keepDailyButtonClear();
    /// Where a marker on `level` stands in the panel: beside its button, on the side away
    /// from the next level.
    engine::Vec2 markerSpot(int level) const;

    /// Adds a popup the map opens once at a time, handing it `openFlag` to clear as it
    /// closes; logs "the WHAT could not be made" when there is none.
    template <class Popup>
    void addPopupOnce(Popup* popup, bool& openFlag, const char* what);
    /// Adds the level-start popup of `level`.
    void addLevelStart(int level);
    /// The reward display, on its card, for booster picture `picture`; nullptr (logged) when
    /// it cannot be made.
    engine::Node* itemReward(int picture);
    /// The rating popup, or nullptr (logged).
    engine::Node* rateLayer();

    float scaleX = 1;
    float scaleY = 1;
    engine::Node* layoutRoot = nullptr;  // the map's layout, held as a child
    float layoutDesignWidth = 0;         // the width the layout is drawn for
    float pathSqueeze = 1;               // how much narrower the path's swing is drawn
    engine::ScrollView* mapScroll = nullptr;
    engine::Node* panel = nullptr;  // "Panel_1", which holds the buttons
    bool dailyOnTheRight = false;
    std::array<engine::Sprite*, kChapterCount> levelButtons{};
    std::array<int, kChapterCount> levelStars{};
    engine::Sprite* catTag = nullptr;
    engine::Node* bgContainer = nullptr;
    engine::Node* cloudContainer = nullptr;
    float panelOriginY = 0;
    StatusBarLayer* statusBar = nullptr;
    engine::Sprite* backButton = nullptr;
    engine::Sprite* shopButton = nullptr;
    engine::Sprite* spinButton = nullptr;
    engine::Sprite* dailyButton = nullptr;
    bool dailyOpen = false;
    bool shopOpen = false;
    bool spinOpen = false;
    bool levelPopupOpen = false;
    bool buyLifeOpen = false;
    bool touchOnBar = false;  // the bar claimed the touch being followed
};
