/*
 * Builds the level map and runs it while it is on screen: a scrolling path of level buttons, a cat
 * marker, a drifting background and a bar of buttons. The set-up fills shared state in order: the
 * scales first, then the scroll view and its panel, then the buttons on that panel, which the
 * scrolling and the marker look up by level number. If the layout cannot be built, the panel and
 * scroll view stay null and the later steps skip their part, so the map still opens with its bar.
 * Afterwards scroll events move the background layers, and timers move the marker, open a pending
 * level-start popup and keep the daily button off the path.
 */
#include "scenes/MapScene.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/CSLoader.h"
#include "layers/StatusBarLayer.h"
#include "scenes/GameScene.h"
#include "scenes/MapSceneLayout.h"
#include "scenes/StartScene.h"
#include "utility/AudioMgr.h"
#include "utility/CatChoice.h"
#include "utility/ChapterTable.h"
#include "utility/FunnyNumber.h"
#include "utility/LayoutNames.h"
#include "utility/ProfileKeys.h"

using namespace map_layout;

namespace {

/// The stars stored for `level`: chapter 1 counts as open before anything is written.
int storedStars(int level) {
    // The fallback applies only while nothing is stored. Callers read the value in two ways: a
    // negative one draws the closed button, and one of at least kChapterStarsOpen makes the level
    // playable.
    return engine::SettingsStore::get().getIntegerForKey(
        profile::chapterStarsKey(level),
        level == 1 ? profile::kChapterStarsOpen : profile::kChapterStarsLocked);
}

/// The level last played, as a level of the map.
int lastPlayedLevel() {
    // The clamp keeps a stored number outside the map from reaching code that expects a button for
    // it: a stored 0 becomes 1, and a number past the end becomes kChapterCount.
    return std::clamp(
        engine::SettingsStore::get().getIntegerForKey(profile::kLastPlayedChapter, kLastPlayedDefault), 1,
        MapScene::kChapterCount);
}

}  // namespace

// Both objects are made before either is tested, and the map is attached only when both exist, so
// a caller gets a complete scene or nullptr.
engine::Scene* MapScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    MapScene* map = MapScene::create();
    if (!scene || !map)
        return nullptr;
    scene->addChild(map);
    return scene;
}

MapScene* MapScene::create() {
    return engine::createAndInit<MapScene>();
}

std::vector<std::string> MapScene::pictures() {
    return {kMeadowPicture};
}

bool MapScene::init() {
    if (!Layer::init())
        return false;
    // What the map updates as it opens (the claws it credits, its flags) goes in one save.
    const engine::SettingsBatch together;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Both scales are needed before the steps below: the layout and the bar use scaleY, the meadow
    // and clouds use scaleX.
    scaleX = visible.width / engine::Director::kDesignWidth;
    scaleY = visible.height / engine::Director::kDesignHeight;

    // The order matters. The buttons are looked up on the panel the layout provides, and both the
    // scrolling and the marker take their positions from those buttons.
    addMapLayout();
    addLevelButtons();
    const int level = levelToShow();
    scrollToLevel(level);
    addCatTag(level);
    addMapBgs();
    addMapBar();
    listenForInput();
    // The map leads back to the title or into a level: the title's pictures and the level's
    // frames are kept decoded; a level's background is asked for once the level is chosen.
    std::vector<std::string> ahead = StartScene::pictures();
    for (const std::string& picture : GameScene::pictures(GameScene::kDrawBackground))
        ahead.push_back(picture);
    engine::TextureCache::getInstance()->setPicturesAhead(ahead);
    AudioMgr::playMapSceneMusic();
    engine::log("MapScene: map opened at level %d", level);
    return true;
}

// ---- the path ----------------------------------------------------------------------------

void MapScene::addMapLayout() {
    engine::Node* root = engine::CSLoader::createNode(layout_names::level_map::kFile);
    if (!root) {
        engine::log("MapScene: %s could not be built; the map shows no levels",
                    layout_names::level_map::kFile);
        return;
    }
    root->setAnchorPoint({0.5f, 0.5f});
    root->pinToVisibleArea({0.5f, 0.5f});
    // Scaled by height alone, so one layout unit is scaleY screen units in both directions;
    // fitMapToWidth makes up the difference in width.
    root->setScale(scaleY);
    addChild(root, kMapLayoutZ);
    // The cast gives nullptr both when no node has that name and when the node found is not a
    // scroll view, so the test below covers the two cases together.
    mapScroll =
        dynamic_cast<engine::ScrollView*>(root->findDescendantByName(layout_names::level_map::kScroll));
    panel =
        mapScroll ? mapScroll->getInnerContainer()->getChildByName(layout_names::level_map::kPanel) : nullptr;
    if (!mapScroll || !panel) {
        engine::log("MapScene: %s has no \"%s\" holding \"%s\"; the map shows no levels",
                    layout_names::level_map::kFile, layout_names::level_map::kScroll,
                    layout_names::level_map::kPanel);
        // Both are cleared even if one was found, so later code may test either one and know that
        // the path is unavailable.
        mapScroll = nullptr;
        panel = nullptr;
        return;
    }
    layoutRoot = root;
    // Read before fitMapToWidth overwrites the root's content size; afterwards this would be the
    // stretched width, and the path would no longer be centred on its drawn middle.
    layoutDesignWidth = root->getContentSize().width;
    fitMapToWidth(engine::Director::getInstance()->getVisibleSize().width);
    mapScroll->jumpToBottom();
    mapScroll->addEventListener([this](engine::ScrollView* sender, engine::ScrollView::Event event) {
        scrollViewMoveCallback(sender, event);
    });
    // Taken after the jump to the bottom: this is the reference height that scrollViewMoveCallback
    // subtracts to learn how far the map has moved.
    panelOriginY = panel->convertToWorldSpace({0, 0}).y;
}

void MapScene::fitMapToWidth(float visibleWidth) {
    // The layout is drawn 800 wide; the screen may show more or less of it. The view and its
    // content take the whole visible width, the path stays centred in it, and a screen too
    // narrow for the path's swing draws the swing narrower (squeezed from how it stands now).
    const float width = visibleWidth / scaleY;
    // The width here is in layout units, because the root is scaled. With scaleY 0.5, a screen 600
    // wide is 1200 units, and an 800 wide layout puts the panel at x = (1200 - 800) / 2 = 200. A
    // screen 300 wide is 600 units and puts it at -100, cutting both sides equally.
    layoutRoot->setContentSize({width, layoutRoot->getContentSize().height});
    mapScroll->setPosition(0, mapScroll->getPositionY());
    mapScroll->setContentSize({width, mapScroll->getContentSize().height});
    mapScroll->setInnerContainerSize({width, mapScroll->getInnerContainerSize().height});
    panel->setPositionX((width - layoutDesignWidth) / 2);
    // Half the width less the margin is the room on either side of the middle. The cap at 1 means
    // a wide screen shows more beside the path but does not stretch it.
    const float squeeze = std::min(1.0f, (width / 2 - kPathEdgeMargin) / kPathHalfWidth);
    if (squeeze == pathSqueeze)
        return;
    const float middle = layoutDesignWidth / 2;
    // The children already stand at the old squeeze, so they move by the ratio of new to old. A
    // child drawn 200 from the middle stands at 160 under a squeeze of 0.8; going to 0.6 the
    // factor is 0.75 and it lands at 120, which is 200 × 0.6. pathSqueeze must therefore describe
    // where the children stand now. The cat marker is a child of the panel too and moves with
    // them.
    const float factor = squeeze / pathSqueeze;
    for (engine::Node* child : panel->getChildren())
        child->setPositionX(middle + (child->getPositionX() - middle) * factor);
    pathSqueeze = squeeze;
}

void MapScene::onVisibleSizeChanged(const engine::Size& visible) {
    // scaleY keeps its value from init. The layout, the bar's buttons and fitMapToWidth all depend
    // on it, so a change here would have to rescale them too.
    scaleX = visible.width / engine::Director::kDesignWidth;
    if (layoutRoot && mapScroll && panel)
        fitMapToWidth(visible.width);
    // The meadow and the clouds keep their height: it follows the scroll.
    for (engine::Node* container : {bgContainer, cloudContainer}) {
        // The containers are made late in init, so a size change may find them null.
        if (container) {
            container->setPositionX(visible.width / 2);
            container->setScale(scaleX);
        }
    }
    Layer::onVisibleSizeChanged(visible);  // the layout and the bar's buttons keep their places
}

void MapScene::addLevelButtons() {
    if (!panel)
        return;
    for (int level = 1; level <= kChapterCount; ++level) {
        char name[16];
        std::snprintf(name, sizeof name, layout_names::level_map::kLevelButton, level);
        auto* button = dynamic_cast<engine::Sprite*>(panel->getChildByName(name));
        const auto index = static_cast<std::size_t>(level - 1);
        levelButtons[index] = button;
        const int stars = storedStars(level);
        // Callers of getLevelStars see a closed level as 0 stars. The raw value is kept in
        // `stars`, since the choice of button picture below needs its sign.
        levelStars[index] = std::max(stars, 0);
        if (!button) {
            engine::log("MapScene: %s has no button \"%s\"", layout_names::level_map::kFile, name);
            // The slot stays null and the loop goes on, so one missing button does not cost the
            // levels after it. Code that walks levelButtons has to allow for null.
            continue;
        }
        const auto kind = ChapterTable::levelOf(level);
        // Packs two numbers into one tag: mode 2 with level 7 in that mode gives 2 *
        // kModeTagFactor + 7. They can be separated again by division and remainder as long as the
        // level within the mode stays below the factor.
        button->setTag(kind->mode * kModeTagFactor + kind->levelInMode);

        FunnyNumber* number =
            FunnyNumber::create(NumberType::White, false, kLevelNumberSpacing, kLevelNumberDigits);
        number->setNumber(level);
        const engine::Size size = button->getContentSize();
        number->setPosition(size.width / 2, size.height / 2 + kLevelNumberRaise);
        // Numbers above kWideNumberLastLevel are narrowed sideways only, so they keep the height
        // of the others while fitting on the button.
        number->setScaleX(level <= kWideNumberLastLevel ? kLevelNumberScale : kNarrowNumberScaleX);
        number->setScaleY(kLevelNumberScale);
        button->addChild(number, kLevelNumberZ);

        char picture[24];
        // '0' + mode is the character of the mode's digit, so mode 3 passes '3'; this holds for
        // modes 0 to 9. The second value picks the closed picture (0) for a negative star value
        // and the open one (1) otherwise, including a level open but not yet won.
        std::snprintf(picture, sizeof picture, kLevelPicture, '0' + kind->mode, stars < 0 ? 0 : 1);
        button->setSpriteFrame(picture);
        addChapterStars(button, levelStars[index]);
    }
}

void MapScene::addChapterStars(engine::Node* button, int stars) {
    for (int k = 0; k < kStarsPerLevel; ++k) {
        // The lit stars come first: with `stars` at 2, k = 0 and k = 1 are lit and the rest are
        // grey. At 0, as for a closed level, they are all grey.
        engine::Sprite* star =
            engine::Sprite::createWithSpriteFrameName(k < stars ? kStarPicture : kGreyStarPicture);
        if (!star)
            continue;
        star->setPosition(kFirstStarPosition + engine::Vec2{kStarSpacing * static_cast<float>(k), 0});
        button->addChild(star, kStarZ);
    }
}

bool MapScene::isPlayable(int level) {
    if (level < 1 || level > kChapterCount)
        return false;
    const int high = engine::SettingsStore::get().getIntegerForKey(profile::kHighPlayedChapter, 0);
    // Both conditions must hold. With a highest played level of 5, levels up to 6 pass the first
    // test, and the stored stars must still say the level is open. For a fresh profile level 1
    // passes: 0 <= 0, and storedStars falls back to open for it.
    return level - 1 <= high && storedStars(level) >= profile::kChapterStarsOpen;
}

int MapScene::levelToShow() {
    engine::SettingsStore& store = engine::SettingsStore::get();
    const int last = lastPlayedLevel();
    // While a popup is pending for the level last played, the marker stays there, as moveCatTag
    // will open that level. The second test also guards the read of last + 1 below: the last level
    // has no successor.
    if (store.getBoolForKey(profile::kPopLastPlayedChapter, false) || last == kChapterCount)
        return last;
    // Back from the first win of the newest level, the cat goes on to the level it opened.
    const bool wonNewest =
        store.getIntegerForKey(profile::chapterStarsKey(last), profile::kChapterStarsLocked) > 0 &&
        store.getIntegerForKey(profile::kHighPlayedChapter, 0) == last;
    const int next = store.getIntegerForKey(profile::chapterStarsKey(last + 1), profile::kChapterStarsLocked);
    // Example: level 7 was last played, has stars and is the highest played, and level 8 is stored
    // as just open, so 8 is shown. If 8 holds another value, or 7 was a replay of an older level,
    // the result stays 7.
    return wonNewest && next == profile::kChapterStarsOpen ? last + 1 : last;
}

void MapScene::scrollToLevel(int level) {
    engine::Sprite* button = getLevelButton(level);
    if (!mapScroll || !button)
        return;
    // The button comes to the middle of the view, as far as the ends allow.
    const float view = mapScroll->getContentSize().height;
    // The distance the content can move. The percentage runs from 0 at the top to 100 at the
    // bottom while y grows upwards, hence the 1 - below. With a view of 1000 and content of 5000
    // the travel is 4000: a button at y = 2500 gives (1 - 2000 / 4000) * 100 = 50, and one at y =
    // 500 gives 100.
    const float travel = mapScroll->getInnerContainerSize().height - view;
    const float y = button->getPositionY();
    mapScroll->scrollToPercentVertical((1 - (y - view / 2) / travel) * 100, kScrollSeconds, true);
}

// ---- the cat marker ------------------------------------------------------------------------

// The marker stands beside its level's button, on the side away from the next level: on top
// of the button it stood among the next level's stars. Where that side leaves the map (the
// path at its widest swing), it takes the other.
engine::Vec2 MapScene::markerSpot(int level) const {
    engine::Sprite* button = getLevelButton(level);
    if (!button)
        return {};
    const engine::Vec2 at = button->getPosition();
    const engine::Size size = button->getContentSize();
    // Before the marker exists, the button's width stands in for it. Otherwise the width includes
    // the marker's current scale, which its pulse changes.
    const float markerWidth = catTag ? catTag->getContentSize().width * catTag->getScaleX() : size.width;
    // Half the two widths together is the distance at which button and marker would just touch;
    // the share adjusts it. A button of 100 and a marker of 60 give 80 times the share.
    const float aside = (size.width + markerWidth) * 0.5f * kMarkerBesideShare;
    const engine::Sprite* next = getLevelButton(level + 1);
    const engine::Sprite* before = getLevelButton(level - 1);
    // Positive means the next level lies to the left, so the marker goes right: at x = 300 with
    // the next at 200, `away` is 100. The last level has no next, so the step from the level
    // before is carried on: coming from 200 to 300 gives -100, as if a next level lay further
    // right, and the marker goes left.
    const float away = next ? at.x - next->getPositionX() : before ? before->getPositionX() - at.x : 0;
    const float width = panel ? panel->getContentSize().width : at.x * 2;
    // With no sideways difference to go by, the marker takes the side towards the middle of the
    // panel.
    float side = away != 0 ? (away > 0 ? 1.0f : -1.0f) : (at.x > width / 2 ? -1.0f : 1.0f);
    if (at.x + side * (aside + markerWidth / 2) > width || at.x + side * (aside - markerWidth / 2) < 0)
        side = -side;
    // The marker is anchored at its bottom edge, so this places its foot the given share of the
    // button's height below the button's position.
    return at + engine::Vec2{side * aside, -size.height * kMarkerDropShare};
}

void MapScene::addCatTag(int level) {
    if (!panel)
        return;
    catTag = engine::Sprite::createWithSpriteFrameNameOrEmpty(
        cat_table::nameOf(cat_table::kMapMarkerPicture, cat_choice::currentCat()));
    catTag->setAnchorPoint({0.5f, 0});
    // The marker starts on the level last played and goes on from there if it moved.
    catTag->setPosition(markerSpot(lastPlayedLevel()));
    // The tag holds the level to go to, while the position above may still be that of the level
    // last played. moveCatTag reads its destination from here, and getMarkerLevel reports it.
    catTag->setTag(level);
    panel->addChild(catTag, kCatTagZ);
    catTag->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(kMarkerPulseSeconds, kMarkerPulseHigh),
                                 engine::ScaleTo::create(kMarkerPulseSeconds, kMarkerPulseLow))));
    // The delayed call does two jobs: it makes the hop, if there is one, and then opens a pending
    // level-start popup, so it is needed even when the marker is already in place.
    scheduleOnce([this](float) { moveCatTag(catTag); }, kMarkerDelay, kMarkerKey);
}

void MapScene::moveCatTag(engine::Node* marker) {
    if (marker) {
        const engine::Vec2 spot = markerSpot(marker->getTag());
        // A gap of one unit or less counts as having arrived, so no hop starts on the spot.
        if (marker->getPosition().distance(spot) > 1) {
            // A hop along an arc over the path to the new level.
            const engine::Vec2 from = marker->getPosition();
            engine::BezierConfig arc;
            // Both control points are raised by the same height, which makes the arc symmetrical.
            // Between two spots at equal height the curve peaks at three quarters of it: a hop
            // height of 100 lifts the marker by 75.
            arc.controlPoint1 = from + engine::Vec2{0, kMarkerHopHeight};
            arc.controlPoint2 = spot + engine::Vec2{0, kMarkerHopHeight};
            arc.endPosition = spot;
            // An earlier hop has to stop first, or two actions would set the position at once. The
            // pulse has no such tag and carries on.
            marker->stopActionByTag(kMarkerHopTag);
            engine::Action* hop =
                engine::EaseSineInOut::create(engine::BezierTo::create(kMarkerHopSeconds, arc));
            hop->setTag(kMarkerHopTag);
            marker->runAction(hop);
        }
    }
    engine::SettingsStore& store = engine::SettingsStore::get();
    // If a popup is already open, the request is left stored for a later call instead of being
    // used up.
    if (levelPopupOpen || !store.getBoolForKey(profile::kPopLastPlayedChapter, false))
        return;
    // Cleared before the popup opens, so one request opens one popup.
    store.setBoolForKey(profile::kPopLastPlayedChapter, false);
    // Read without the clamp of lastPlayedLevel: a number past the end must be recognised below,
    // not turned into the last level and opened.
    const int level = store.getIntegerForKey(profile::kLastPlayedChapter, kLastPlayedDefault);
    if (level > kChapterCount) {
        engine::log("MapScene: level %d is past the last one; no level-start popup", level);
        return;
    }
    openLevelStart(level);
}

void MapScene::showChosenCat(int cat) {
    if (!catTag)
        return;
    // Swaps the picture alone; the marker's tag, place and running actions are left as they are.
    catTag->setSpriteFrame(cat_table::nameOf(cat_table::kMapMarkerPicture, cat));
}

int MapScene::getMarkerLevel() const {
    // 0 is no level of the map, so it can stand for "no marker".
    return catTag ? catTag->getTag() : 0;
}

engine::Sprite* MapScene::getLevelButton(int level) const {
    // Out of range gives nullptr, just like a button missing from the layout. markerSpot relies on
    // this when it asks for the neighbours of the first and last levels.
    if (level < 1 || level > kChapterCount)
        return nullptr;
    return levelButtons[static_cast<std::size_t>(level - 1)];
}

int MapScene::getLevelStars(int level) const {
    if (level < 1 || level > kChapterCount)
        return 0;
    return levelStars[static_cast<std::size_t>(level - 1)];
}

// ---- the meadow and the clouds -------------------------------------------------------------

void MapScene::addMapBgs() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size design{engine::Director::kDesignWidth, engine::Director::kDesignHeight};
    bgContainer = engine::Sprite::create();
    // A sprite without a picture has no size of its own. With the design size set, its children
    // can be placed in design coordinates, and scaling by scaleX fits them to the screen's width.
    bgContainer->setContentSize(design);
    for (int k = 0; k < kMeadowCopies; ++k) {
        engine::Sprite* meadow = engine::Sprite::create(kMeadowPicture);
        if (!meadow)
            break;
        // The copies stand one picture height apart so that their edges meet: for a picture 800
        // high they are at 0, 800 and 1600.
        meadow->setPosition(design.width / 2, meadow->getContentSize().height * static_cast<float>(k));
        bgContainer->addChild(meadow);
    }

    cloudContainer = engine::Sprite::create();
    cloudContainer->setContentSize(design);
    for (int j = 0; j < kCloudCount; ++j) {
        const float seconds =
            static_cast<float>(engine::Random::nextInt(kCloudSecondsSpread) + kCloudSecondsMin);
        const float scale =
            1 + static_cast<float>(engine::Random::nextInt(kCloudScaleSteps)) / kCloudScaleDivisor;
        const float x = static_cast<float>(engine::Random::nextInt(kCloudXSpread) + kCloudXMin);
        // j * kCloudYPitch gives each cloud its own starting height and the random part shifts it
        // from there, which spreads the clouds over the whole column instead of letting them bunch
        // up.
        const float y =
            static_cast<float>(engine::Random::nextInt(kCloudYSpread) + j * kCloudYPitch + kCloudYMin);
        engine::Sprite* cloud = engine::Sprite::createWithSpriteFrameName(kCloudPicture);
        if (!cloud)
            continue;
        cloud->setScale(scale);
        cloud->setPosition(x, y);
        // The first move depends on the half of the design width the cloud starts in, and the
        // second undoes it exactly, so repeating the pair does not carry the cloud away.
        const float first = x < design.width / 2 ? kCloudDrift : -kCloudDrift;
        cloud->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(seconds, {first, 0}), engine::MoveBy::create(seconds, {-first, 0}))));
        cloudContainer->addChild(cloud);
    }

    for (engine::Node* container : {bgContainer, cloudContainer}) {
        container->setPosition(visible.width / 2, visible.height / 2);
        container->setScale(scaleX);
        addChild(container, kBackgroundZ);
    }
}

void MapScene::scrollViewMoveCallback(engine::ScrollView* sender, engine::ScrollView::Event event) {
    // Testing bgContainer is enough for both layers, since addMapBgs makes them together. It is
    // still null while the layout is being set up, when the scroll view already has its listener.
    if (event != engine::ScrollView::Event::Scrolling || !sender || !bgContainer)
        return;
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    const float y = sender->getInnerContainer()->convertToWorldSpace({0, 0}).y;
    // The layers follow the map by a share of its movement, measured from panelOriginY. With a
    // share of 0.5, a map that has moved down 200 takes its layer down 100. The position is worked
    // out afresh from the scroll, so no error builds up.
    bgContainer->setPositionY(visibleHeight / 2 + (y - panelOriginY) * kMeadowParallax);
    cloudContainer->setPositionY(visibleHeight / 2 + (y - panelOriginY) * kCloudParallax);
}

// ---- the bar and its buttons ---------------------------------------------------------------

void MapScene::addMapBar() {
    statusBar = StatusBarLayer::create();
    statusBar->setFunc(this, &MapScene::openPeasShopLayer, &MapScene::openBuyLifeLayer);
    addChild(statusBar, kStatusBarZ);

    auto button = [this](const char* picture) {
        // The helper uses the result without a null test, so it needs the variant that returns an
        // empty sprite for a missing picture.
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameNameOrEmpty(picture);
        sprite->setScale(scaleY);
        addChild(sprite, kMapButtonZ);
        return sprite;
    };
    // The buttons keep to their corners of the screen, whatever its shape.
    backButton = button(kBackPicture);
    // The offsets are in screen units while the content size is unscaled, hence the factor scaleY.
    // Buttons pinned to the right edge use a negative x to come inwards.
    backButton->pinToVisibleArea({0, kBarHeightShare},
                                 {backButton->getContentSize().width * scaleY * kBarInset,
                                  backButton->getContentSize().height * scaleY * 0.5f});

    shopButton = button(kShopPicture);
    shopButton->setAnchorPoint({0.5f, 0});
    shopButton->pinToVisibleArea({1, kBarHeightShare},
                                 {-shopButton->getContentSize().width * scaleY * kBarInset, 0});

    spinButton = button(kSpinPicture);
    spinButton->setAnchorPoint({0.5f, 0});
    // Uses the same edge as the shop button but lies kSpinGap of its own widths further in, which
    // leaves the shop button its room.
    spinButton->pinToVisibleArea({1, kBarHeightShare},
                                 {-spinButton->getContentSize().width * scaleY * (kSpinGap + kBarInset), 0});
    // The first and last turns cover half a swing and so have their own time. The sequence ends at
    // angle 0, so it repeats without a jump, and the pauses at its two ends join into a rest of
    // twice kWobblePause.
    spinButton->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kWobblePause), engine::RotateTo::create(kWobbleHalfStep, kWobbleDegrees),
        engine::RotateTo::create(kWobbleStep, -kWobbleDegrees),
        engine::RotateTo::create(kWobbleStep, kWobbleDegrees),
        engine::RotateTo::create(kWobbleStep, -kWobbleDegrees),
        engine::RotateTo::create(kWobbleStep, kWobbleDegrees), engine::RotateTo::create(kWobbleHalfStep, 0),
        engine::DelayTime::create(kWobblePause))));

    dailyButton = button(kDailyPicture);
    pinDailyButton(dailyOnTheRight);
    schedule([this](float) { keepDailyButtonClear(); }, 0, kDailyClearKey);
    // ScaleTo takes absolute scales, so both ends include scaleY; a plain 1 would drop the fitting
    // to the screen.
    dailyButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, scaleY * kPulseScale),
                                 engine::ScaleTo::create(kPulseSeconds, scaleY))));
}

// ---- the daily button ---------------------------------------------------------------------

void MapScene::pinDailyButton(bool onTheRight) {
    // The side is recorded here together with the move, so dailyOnTheRight names the side the
    // button is pinned to, even while it is still sliding there.
    dailyOnTheRight = onTheRight;
    const float inset = dailyButton->getContentSize().width * scaleY * kBarInset;
    const float drop = -dailyButton->getContentSize().height * scaleY * kDailyDrop;
    dailyButton->pinToVisibleArea({onTheRight ? 1.0f : 0.0f, 1}, {onTheRight ? -inset : inset, drop});
}

engine::Rect MapScene::dailyButtonBox(bool onTheRight) const {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Works out the box for either side without moving the button, from the same inset and drop as
    // pinDailyButton; the two must change together. The size uses scaleY, not the button's current
    // scale, which the pulse keeps changing. On a screen 800 wide, a button of 100 with an inset
    // of 0.6 is centred at 740 on the right and at 60 on the left.
    const float w = dailyButton->getContentSize().width * scaleY;
    const float h = dailyButton->getContentSize().height * scaleY;
    const float x = onTheRight ? visible.width - w * kBarInset : w * kBarInset;
    const float y = visible.height - h * kDailyDrop;
    // As large as its pulse makes it.
    return {x - w * kPulseScale / 2, y - h * kPulseScale / 2, w * kPulseScale, h * kPulseScale};
}

bool MapScene::coversALevel(const engine::Rect& box) const {
    for (const engine::Sprite* level : levelButtons) {
        if (!level || !level->getParent())
            continue;
        const engine::Rect own = level->getBoundingBox();
        // The bounding box is in the parent's coordinates and the daily button's box in screen
        // ones. Converting two opposite corners brings in the scroll position and the layout's
        // scale, so their difference is the button's size on screen.
        const engine::Vec2 low = level->getParent()->convertToWorldSpace(own.origin);
        const engine::Vec2 high = level->getParent()->convertToWorldSpace(
            own.origin + engine::Vec2{own.size.width, own.size.height});
        if (box.intersectsRect({low.x, low.y, high.x - low.x, high.y - low.y}))
            return true;
    }
    return false;
}

// The path swings from side to side; where it passes under the daily button, the button
// slides to the other side of the screen, which the path leaves free at that height.
void MapScene::keepDailyButtonClear() {
    // The null test must come first, since dailyButtonBox uses the button. The button stays put
    // while a slide is running, while its own side is clear, and when the other side is covered as
    // well; without that last test it would go back and forth between two covered sides.
    if (!dailyButton || dailyButton->getActionByTag(kDailySlideTag) ||
        !coversALevel(dailyButtonBox(dailyOnTheRight)) || coversALevel(dailyButtonBox(!dailyOnTheRight)))
        return;
    const engine::Vec2 from = dailyButton->getPosition();
    // Pinning moves the button at once, which is used to learn its destination. It is then put
    // back where it was so that the slide can be seen.
    pinDailyButton(!dailyOnTheRight);
    const engine::Vec2 to = dailyButton->getPosition();
    dailyButton->setPosition(from);
    engine::Action* slide = engine::EaseSineInOut::create(engine::MoveTo::create(kDailySlideSeconds, to));
    // The tag is what the test at the top looks for: it holds off further checks until this slide
    // has ended.
    slide->setTag(kDailySlideTag);
    dailyButton->runAction(slide);
}
