// The level map on the built layouts and art: which levels are open, locked and playable for
// players at different points, the stars, the marker and the scroll, the level-start popup a
// tap opens or the level-end popups ask for, the rewards and rating prompts of certain
// levels, the map bar's buttons, the back key, and the map laid out for any screen width.
#include <algorithm>
#include <string>

#include "MapFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/input/EventDispatcher.h"
#include "layers/BuyLifeLayer.h"
#include "layers/DailySignLayer.h"
#include "layers/RateLayer.h"
#include "layers/ShopLayer.h"
#include "layers/ShowBonus.h"
#include "layers/SpinLayer.h"
#include "scenes/StartScene.h"
#include "utility/ChapterTable.h"

namespace game::testing {
namespace {

/// Keeps the event codes of the user actions the map sends.
class EventPeer : public engine::BridgePeer {
public:
    // Keeps each request as raw JSON text in arrival order; count later searches that text, so
    // nothing is parsed here.
    void receive(const std::string& jsonText) override { sent.push_back(jsonText); }
    /// How many requests carried `event` with `info` (any info when empty).
    int count(const std::string& event, const std::string& info = "") const {
        // Counts messages, not occurrences. The search includes the surrounding quotes, so a
        // longer name that merely contains the event's name does not match. Likewise, info "0"
        // matches only the exact text "info":"0", not "info":"10".
        return static_cast<int>(std::count_if(sent.begin(), sent.end(), [&](const std::string& text) {
            return text.find("\"" + event + "\"") != std::string::npos &&
                   (info.empty() || text.find("\"info\":\"" + info + "\"") != std::string::npos);
        }));
    }
    // Never emptied, so counts add up over a whole test.
    std::vector<std::string> sent;
};

// The helpers below turn positions into world coordinates, because the marker, the level buttons
// and the bar hang under different parents and their own positions cannot be compared directly.
class MapSceneTest : public MapFixture {
protected:
    /// True when the button shows the picture `frame`.
    static bool shows(const engine::Sprite* button, const std::string& frame) {
        // Compares frame objects, not names: true only when the button holds the very frame the
        // cache returns for that name.
        return button->getSpriteFrame() ==
               engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }
    /// The stars drawn gold on a level button.
    static int goldStars(const engine::Sprite* button) {
        // Looked up once, then compared by pointer with each direct child that is a sprite.
        // Children with another picture, such as a star not won, are passed over.
        const engine::SpriteFrame* gold =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("map_star.png");
        int count = 0;
        for (const engine::Node* child : button->getChildren()) {
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child))
                count += sprite->getSpriteFrame() == gold ? 1 : 0;
        }
        return count;
    }
    /// The world position of the marker's foot.
    static engine::Vec2 markerWorld(const MapScene* map) {
        // A node's position is given in its parent's space, so the conversion goes through the
        // parent. The result takes in the current scroll and must be read again after the map
        // moves.
        const engine::Node* marker = map->getCatTag();
        return marker->getParent()->convertToWorldSpace(marker->getPosition());
    }
    /// A node's bounding box on screen.
    static engine::Rect worldBox(const engine::Node* node) {
        // The box is in the parent's space. Converting its two opposite corners gives the right
        // rectangle under a moved or scaled parent, but not under a rotated one.
        const engine::Rect box = node->getBoundingBox();
        const engine::Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
        const engine::Vec2 high = node->getParent()->convertToWorldSpace(
            box.origin + engine::Vec2{box.size.width, box.size.height});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    /// The world position of the top edge of a level's button.
    static engine::Vec2 buttonTopWorld(const MapScene* map, int level) {
        // Goes up half the content height from the button's position, which reaches the top edge
        // for a button anchored at its centre and drawn at its own size.
        const engine::Sprite* button = map->getLevelButton(level);
        return button->getParent()->convertToWorldSpace(button->getPosition() +
                                                        engine::Vec2{0, button->getContentSize().height / 2});
    }
};

TEST_F(MapSceneTest, LevelsOpenOneByOneAsTheyAreWon) {
    struct Case {
        const char* name;
        int at;  // the profile of profileAt; 61: every level won
    };
    for (const Case c : {Case{"a new player", 1}, Case{"level 1 won", 2}, Case{"18 levels won", 19},
                         Case{"59 won", 60}, Case{"all 60 won", 61}}) {
        SCOPED_TRACE(c.name);
        // profileAt only writes keys and removes none, so the store is emptied between cases. The
        // start values go in before profileAt, which then writes over some of them.
        store.clear();
        Profile::initializeFirstRun();
        profileAt(c.at);
        MapScene* map = openMap();
        ASSERT_NE(map, nullptr);
        for (int level = 1; level <= 60; ++level) {
            SCOPED_TRACE(level);
            const engine::Sprite* button = map->getLevelButton(level);
            ASSERT_NE(button, nullptr);
            // Makes one digit for the picture name, so it needs a mode from 0 to 9. Mode 2 gives
            // "mapbtn21.png" for an open level and "mapbtn20.png" for a locked one.
            const char mode = static_cast<char>('0' + ChapterTable::levelOf(level)->mode);
            // The level the player stands at is open as well as the won ones: at 19, levels 1 to
            // 19 are open and 20 is locked. At 61 all sixty are open.
            const bool open = level <= c.at;
            EXPECT_TRUE(shows(button, std::string("mapbtn") + mode + (open ? "1" : "0") + ".png"));
            // The open level itself has no stars yet. With 18 levels won, level 16 has 3 stars, 17
            // has 2, 18 has 1, and 19 has 0.
            const int stars = level < c.at ? starsOfWon(level) : 0;
            EXPECT_EQ(map->getLevelStars(level), stars);
            EXPECT_EQ(goldStars(button), stars);
            EXPECT_EQ(MapScene::isPlayable(level), open) << "a level is started only where it is drawn open";
            // The tag packs two numbers: the third level of mode 2 has the tag 2003.
            EXPECT_EQ(button->getTag(),
                      ChapterTable::levelOf(level)->mode * 1000 + ChapterTable::levelOf(level)->levelInMode);
        }
    }
}

TEST_F(MapSceneTest, ATapOnAnOpenLevelOpensItsStartPopupOnceAndALockedLevelOnlyShakes) {
    EventPeer peer;
    engine::MessageBridge::get().setPeer(&peer);
    MapScene* map = openMap();  // a new player: level 1 open, "high_played_chapter" 1
    // tapLevel first waits for the scroll to rest, so the tap on level 1 further down needs no
    // wait of its own.
    tapLevel(map, 2);
    EXPECT_EQ(startPopup(map), nullptr) << "level 2 is locked";
    // A few frames let the shake get under way before the rotation is read.
    stepFrames(3);
    EXPECT_NE(map->getLevelButton(2)->getRotation(), 0) << "the locked button shakes";

    tap(centreOf(map->getLevelButton(1)));
    ChapterTargetLayer* popup = startPopup(map);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLevel(), 1);
    EXPECT_TRUE(map->isLevelPopupOpen());
    EXPECT_EQ(peer.count("um_finishlevel", "0"), 1) << "a new player's first level is reported";
    EXPECT_EQ(map->getMarkerLevel(), 1);

    // While it is open, the map's buttons are under the popup and take no second one.
    map->openLevelStart(1);
    // Counts the children instead of using startPopup, which returns a single popup and so could
    // not show that there were two.
    EXPECT_EQ(std::count_if(map->getChildren().begin(), map->getChildren().end(),
                            [](const engine::Node* n) { return dynamic_cast<const ChapterTargetLayer*>(n); }),
              1);
    // The popup needs time at both ends: tapInPopup waits for the opening to settle, and the wait
    // after it lets the closing finish before the flag is checked.
    tapInPopup(popup, "btn_close");
    stepSeconds(0.7f);
    EXPECT_EQ(startPopup(map), nullptr);
    EXPECT_FALSE(map->isLevelPopupOpen()) << "the popup clears the map's flag";
    tap(centreOf(map->getLevelButton(1)));
    EXPECT_NE(startPopup(map), nullptr) << "and the level opens again";
    // Two, not three: the openLevelStart call made while the popup was open sent no report.
    EXPECT_EQ(peer.count("um_finishlevel", "0"), 2);
    // The peer is a local of this test, so the bridge is given none before it goes out of scope.
    engine::MessageBridge::get().setPeer(nullptr);
}

TEST_F(MapSceneTest, ADragOfThePathScrollsItAndOpensNoLevel) {
    profileAt(5);
    MapScene* map = openMap();
    // The opening scroll must be over, or its own movement would be mixed into the distance
    // measured below.
    stepSeconds(2.2f);
    const engine::Vec2 start = centreOf(map->getLevelButton(5));
    const float before = map->getMapScroll()->getInnerContainer()->getPositionY();
    engine::EventDispatcher* input = director->getEventDispatcher();
    // The touch starts at the centre of an open level's button, so only telling a drag from a tap
    // keeps its popup from opening. 50 is just the touch's id, the same in each call.
    input->dispatchTouchBegan(50, start);
    input->dispatchTouchMoved(50, start + engine::Vec2{0, -60});
    stepFrames(1);
    input->dispatchTouchMoved(50, start + engine::Vec2{0, -120});
    input->dispatchTouchEnded(50, start + engine::Vec2{0, -120});
    stepFrames(1);
    // World y grows upwards, so a finger moving down by 120 lowers the container.
    EXPECT_LT(map->getMapScroll()->getInnerContainer()->getPositionY(), before)
        << "the path moved with the finger";
    EXPECT_EQ(startPopup(map), nullptr);
}

TEST_F(MapSceneTest, TheMapScrollsToTheLevelAndTheMarkerGoesOnAfterAFirstWin) {
    struct Case {
        const char* name;
        int at;
        int lastPlayed;
        int marker;
    };
    // The marker moves on only when the last level played was just won and the next one is still
    // unplayed: 29 leads to 30. A replay of 12 stays at 12, though 13 is open too, and 61 is held
    // at the last level, 60.
    const Case cases[] = {
        {"a new player", 1, 1, 1},
        {"back from the first win of level 29", 30, 29, 30},
        {"back from a lost try at level 30", 30, 30, 30},
        {"an old level replayed", 30, 12, 12},
        {"past the last level", 61, 61, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.clear();
        Profile::initializeFirstRun();
        profileAt(c.at);
        // Must follow profileAt, which sets the last played level to its own argument.
        store.setIntegerForKey(profile::kLastPlayedChapter, c.lastPlayed);
        MapScene* map = openMap();
        stepSeconds(2.5f);
        EXPECT_EQ(map->getMarkerLevel(), c.marker);
        // Beside its level's button, clear of the stars of the level above.
        const engine::Vec2 foot = markerWorld(map);
        const engine::Vec2 centre = centreOf(map->getLevelButton(c.marker));
        const float buttonWidth = map->getLevelButton(c.marker)->getContentSize().width;
        // The foot stands more than half a button's width and less than one and a half from the
        // centre: for a button 100 wide, between 50 and 150 to either side. Its height differs
        // from the centre's by less than half the button's.
        EXPECT_GT(std::abs(foot.x - centre.x), buttonWidth / 2) << "beside the button";
        EXPECT_LT(std::abs(foot.x - centre.x), buttonWidth * 1.5f);
        EXPECT_LT(std::abs(foot.y - centre.y), buttonTopWorld(map, c.marker).y - centre.y);
        // With the marker at 60 there is no level above, so the star check is skipped for that
        // case.
        if (const engine::Sprite* above = map->getLevelButton(c.marker + 1)) {
            const engine::Rect marker = worldBox(map->getCatTag());
            for (const engine::Node* star : above->getChildren())
                EXPECT_FALSE(marker.intersectsRect(worldBox(star))) << "over a star of the level above";
        }
        const float y = centreOf(map->getLevelButton(c.marker)).y;
        EXPECT_GT(y, 200) << "the level is in view";
        EXPECT_LT(y, 1100) << "the level is in view";
        // No request was stored in the profile, so returning to the map must not open a popup by
        // itself.
        EXPECT_EQ(startPopup(map), nullptr);
    }
}

TEST_F(MapSceneTest, TheLevelEndPopupsRequestReopensTheLastLevelsStartPopupOnce) {
    struct Case {
        int lastPlayed;
        bool opens;
    };
    for (const Case c : {Case{12, true}, Case{61, false}}) {
        SCOPED_TRACE(c.lastPlayed);
        store.clear();
        Profile::initializeFirstRun();
        profileAt(std::min(c.lastPlayed, 61));
        store.setIntegerForKey(profile::kLastPlayedChapter, c.lastPlayed);
        // This flag is the whole request; the map finds the level in the last played key. For 61
        // the request is used up but no popup opens, as there is no such level.
        store.setBoolForKey(profile::kPopLastPlayedChapter, true);
        MapScene* map = openMap();
        // The two waits, 0.9 s and 0.2 s, fall on either side of the one-second delay.
        stepSeconds(0.9f);
        EXPECT_EQ(startPopup(map), nullptr) << "not before a second";
        stepSeconds(0.2f);
        // The default passed is true, so false can only come from a stored value: the map wrote
        // the key, and a missing key would fail here.
        EXPECT_FALSE(store.getBoolForKey(profile::kPopLastPlayedChapter, true)) << "the request is taken";
        ChapterTargetLayer* popup = startPopup(map);
        EXPECT_EQ(popup != nullptr, c.opens);
        if (popup)
            EXPECT_EQ(popup->getLevel(), c.lastPlayed);
        EXPECT_EQ(map->getMarkerLevel(), std::min(c.lastPlayed, 60));
    }
}

// With every level won, any level can be opened in any order on one map, so what is given depends
// only on the level and on what the profile already records.
TEST_F(MapSceneTest, BoostersAreGivenAndRatingsAskedOnceAtTheirLevels) {
    profileAt(61);
    MapScene* map = openMap();
    // What a level gives shows first, one at a time: the booster on its card, then the rating
    // popup; the start popup waits until the last is gone.
    int ratingsAsked = 0;
    // Tells whether the last openAndClose met a booster card. The card may be gone by the time
    // this is read, so it is only compared with nullptr and never followed.
    const ShowBonus* gift = nullptr;
    auto openAndClose = [&](int level) {
        map->openLevelStart(level);
        gift = nullptr;
        // Three turns cover the longest sequence: a booster, a rating prompt, then a turn that
        // finds neither and leaves the loop.
        for (int turn = 0; turn < 3; ++turn) {
            stepFrames(1);
            ShowBonus* bonus = childOfType<ShowBonus>(map);
            RateLayer* rate = childOfType<RateLayer>(map);
            if (!bonus && !rate)
                break;
            EXPECT_FALSE(bonus && rate) << "one at a time, level " << level;
            EXPECT_EQ(startPopup(map), nullptr) << "the start popup waits, level " << level;
            if (bonus) {
                EXPECT_EQ(turn, 0) << "the booster comes first";
                EXPECT_NE(bonus->getChildByName("font_new_booster.png"), nullptr);
                EXPECT_NE(bonus->getChildByName("bonus_card.png"), nullptr) << "on a card of its own";
                gift = bonus;
                tap({360, 640});
            } else {
                ++ratingsAsked;
                rate->clickBtnClose();
            }
        }
        stepFrames(1);
        ChapterTargetLayer* popup = startPopup(map);
        // Inside a lambda a failed ASSERT returns from the lambda only, so the test goes on with
        // the next call.
        ASSERT_NE(popup, nullptr) << level;
        // Closes the popup directly instead of tapping it; the frame after it lets the map settle
        // before the next level is opened.
        popup->frameClosed(0);
        stepFrames(1);
    };
    struct Grant {
        int level;
        int item;
        int stock;
    };
    for (const Grant g : {Grant{6, 1, 3}, Grant{21, 2, 3}, Grant{36, 3, 5}, Grant{56, 4, 1}}) {
        SCOPED_TRACE(g.level);
        EXPECT_FALSE(store.getBoolForKey(profile::itemOpenKey(g.item), false));
        // The level just before must leave the item closed: level 5 for the item given at 6.
        openAndClose(g.level - 1);
        EXPECT_FALSE(store.getBoolForKey(profile::itemOpenKey(g.item), false)) << "not at the level before";
        openAndClose(g.level);
        EXPECT_TRUE(store.getBoolForKey(profile::itemOpenKey(g.item), false));
        EXPECT_EQ(store.getIntegerForKey(profile::itemCountKey(g.item), 0), g.stock);
        EXPECT_NE(gift, nullptr) << "the gift showed";
        openAndClose(g.level);
        EXPECT_EQ(gift, nullptr) << "once";
        // The stock is the same after the second opening: item 1 stays at 3 and does not become 6.
        EXPECT_EQ(store.getIntegerForKey(profile::itemCountKey(g.item), 0), g.stock) << "only once";
    }

    // Rating prompts: level 22 first asks once; level 8, before it, no longer asks.
    store.setIntegerForKey(profile::kFiveStarLevel, 0);
    // Opening the booster levels above may have asked for ratings too, so the count starts again
    // together with the stored level.
    ratingsAsked = 0;
    openAndClose(22);
    // The key holds the level before the one that asked: 21 after level 22, and 59 after level 60.
    // A second opening of 22, or going back to 8, neither asks nor changes it.
    EXPECT_EQ(store.getIntegerForKey(profile::kFiveStarLevel), 21);
    openAndClose(22);
    openAndClose(8);
    EXPECT_EQ(store.getIntegerForKey(profile::kFiveStarLevel), 21);
    EXPECT_EQ(ratingsAsked, 1);
    openAndClose(37);
    openAndClose(60);
    EXPECT_EQ(store.getIntegerForKey(profile::kFiveStarLevel), 59);
    // One prompt each for levels 22, 37 and 60.
    EXPECT_EQ(ratingsAsked, 3);
}

TEST_F(MapSceneTest, TheBarAndTheMapButtonsOpenTheirPopupsAndTheBackKeyGoesToTheTitle) {
    EventPeer peer;
    engine::MessageBridge::get().setPeer(&peer);
    MapScene* map = openMap();
    stepSeconds(2.2f);
    StatusBarLayer* bar = map->getStatusBar();

    tap(centreOf(bar->getLeftPanel()));
    EXPECT_EQ(childOfType<BuyLifeLayer>(map), nullptr) << "no buying while the claws are full";
    // Takes one claw away so that the same panel now has something to sell.
    bar->deductClaw();
    tap(centreOf(bar->getLeftPanel()));
    ASSERT_NE(childOfType<BuyLifeLayer>(map), nullptr);
    childOfType<BuyLifeLayer>(map)->close();
    // Searches afresh at each call, because each shop opened here is closed again before the next.
    auto shop = [map] { return childOfType<ShopLayer>(map); };
    tap(centreOf(bar->getRightPanel()));
    ASSERT_NE(shop(), nullptr) << "the peas panel opens the shop";
    shop()->close();
    // Lets the closed shop leave the map, so that the next shop found is a new one and not this
    // one.
    stepFrames(1);
    tap(centreOf(map->getShopButton()));
    ASSERT_NE(shop(), nullptr) << "so does the shop button";
    shop()->close();
    stepFrames(1);
    tap(centreOf(map->getSpinButton()));
    ASSERT_NE(childOfType<SpinLayer>(map), nullptr);
    childOfType<SpinLayer>(map)->close();
    tap(centreOf(map->getDailyButton()));
    ASSERT_NE(childOfType<DailySignLayer>(map), nullptr);
    childOfType<DailySignLayer>(map)->close();
    stepFrames(1);
    EXPECT_EQ(startPopup(map), nullptr) << "a button over the path is not a level";

    // A touch that began on the path and ends on a button is no press of it.
    touch(centreOf(map->getLevelButton(1)) + engine::Vec2{150, 0}, centreOf(map->getShopButton()));
    EXPECT_EQ(shop(), nullptr);

    tap(centreOf(map->getBackButton()));
    stepFrames(1);
    EXPECT_NE(childOfType<StartScene>(director->getRunningScene()), nullptr) << "the home button";
    // Takes the title off and brings the map back, so the back key can be tried from the map as
    // well.
    director->popScene();
    stepFrames(1);
    pressBack();
    stepFrames(1);
    EXPECT_NE(childOfType<StartScene>(director->getRunningScene()), nullptr) << "the back key";
    // One request over the whole test, although the title is reached twice.
    EXPECT_EQ(peer.count("showAdmobI"), 1);
    engine::MessageBridge::get().setPeer(nullptr);
}

// The path swings from side to side under the daily button: the button slides to the side
// the path leaves free, so it never hides a level, however the map is scrolled.
TEST_F(MapSceneTest, TheDailyButtonNeverHidesALevel) {
    profileAt(61);
    MapScene* map = openMap();
    stepSeconds(2.5f);
    engine::ScrollView* scroll = map->getMapScroll();
    ASSERT_NE(scroll, nullptr);
    // Set once the button is seen on the other side of x = 360 from where it began, and never
    // cleared after that.
    bool slid = false;
    const bool startedRight = map->getDailyButton()->getPositionX() > 360;
    // Goes through the whole scroll range one percent at a time and compares the button with all
    // 60 levels at each stop.
    for (int step = 0; step <= 100; ++step) {
        const float percent = static_cast<float>(step);
        scroll->jumpToPercentVertical(percent);
        // Gives the button time to finish sliding after the jump; boxes read at once could catch
        // it halfway.
        stepSeconds(0.4f);
        const float y = percent;
        const engine::Rect daily = worldBox(map->getDailyButton());
        slid = slid || (map->getDailyButton()->getPositionX() > 360) != startedRight;
        for (int level = 1; level <= 60; ++level) {
            EXPECT_FALSE(daily.intersectsRect(worldBox(map->getLevelButton(level))))
                << "level " << level << " under the daily button at " << y << " %";
        }
    }
    // Without this the sweep could pass with a button that never had to move, which would prove
    // nothing about the sliding.
    EXPECT_TRUE(slid) << "the path came under it somewhere";
}

TEST_F(MapSceneTest, TheMeadowAndTheCloudsFollowThePathMoreSlowly) {
    profileAt(40);
    MapScene* map = openMap();
    // These three are read after the map's first frame, before the scroll has run, and serve as
    // the zero points for the distances below.
    const float bg = map->getBackgrounds()->getPositionY();
    const float clouds = map->getClouds()->getPositionY();
    const float path = map->getMapScroll()->getInnerContainer()->getPositionY();
    stepSeconds(2.5f);
    const float moved = map->getMapScroll()->getInnerContainer()->getPositionY() - path;
    // Both layers are checked to within 0.5, so the path has to move far for the ratios to mean
    // anything. A move of -2000 should take the meadow down 600 and the clouds 800.
    ASSERT_LT(moved, -1000) << "the map scrolled up to level 40";
    EXPECT_NEAR(map->getBackgrounds()->getPositionY() - bg, moved * 0.3f, 0.5f);
    EXPECT_NEAR(map->getClouds()->getPositionY() - clouds, moved * 0.4f, 0.5f);
}

TEST_F(MapSceneTest, TheMapIsLaidOutForTheVisibleWidth) {
    for (const float width : {540.0f, 720.0f, 960.0f, 1600.0f}) {
        SCOPED_TRACE(width);
        // The size is set before the map is made, and each width gets a new map, so this tests the
        // layout at creation and not a resize of a map already open.
        director->setFrameSize({width, 1280});
        MapScene* map = openMap();
        const engine::Size visible = director->getVisibleSize();
        const engine::ScrollView* scroll = map->getMapScroll();
        // The box is in the scroll view's parent's space, so both edges are converted before they
        // are compared with the screen's.
        const engine::Rect view = scroll->getBoundingBox();
        EXPECT_NEAR(scroll->getParent()->convertToWorldSpace({view.getMinX(), 0}).x, 0, 0.5f);
        EXPECT_NEAR(scroll->getParent()->convertToWorldSpace({view.getMaxX(), 0}).x, visible.width, 0.5f);
        for (int level = 1; level <= 60; ++level) {
            const engine::Sprite* button = map->getLevelButton(level);
            // Takes the button's whole box and not just its centre, so a button partly over the
            // edge fails too.
            const engine::Rect box = button->getBoundingBox();
            const float left = button->getParent()->convertToWorldSpace({box.getMinX(), 0}).x;
            const float right = button->getParent()->convertToWorldSpace({box.getMaxX(), 0}).x;
            EXPECT_GE(left, 0) << level;
            EXPECT_LE(right, visible.width) << level;
        }
        // The meadow is as wide as the screen, and the bar's two panels fit side by side on it.
        EXPECT_NEAR(map->getBackgrounds()->getScaleX() * 800, visible.width, 0.5f);
        // The panels' boxes are used without conversion, which relies on the bar starting at the
        // screen's left edge and being drawn at its own size.
        const engine::Rect claws = map->getStatusBar()->getLeftPanel()->getBoundingBox();
        const engine::Rect peas = map->getStatusBar()->getRightPanel()->getBoundingBox();
        EXPECT_GE(claws.getMinX(), -0.5f);
        EXPECT_LT(claws.getMaxX(), peas.getMinX()) << "the panels do not overlap";
        EXPECT_LE(peas.getMaxX(), visible.width + 0.5f);
    }
}

}  // namespace
}  // namespace game::testing
