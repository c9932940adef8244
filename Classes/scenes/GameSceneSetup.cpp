// The game scene's set-up steps: the layout table, the item buttons, the shooter, the board
// with its physics, and the frames along a board that throws shots back.
#include <algorithm>
#include <cstdio>

#include "board/BoardKinds.h"
#include "board/BubbleClear.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/CSLoader.h"
#include "scenes/ContactListener.h"
#include "scenes/GameScene.h"
#include "shooter/CatFactory.h"
#include "shooter/Cats.h"
#include "targets/TaskManager.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"
#include "utility/GameItems.h"
#include "utility/LayoutNames.h"
#include "utility/ProfileKeys.h"
#include "utility/Rewards.h"
#include "utility/SkillButton.h"

using namespace scene_layout;

// Adds nothing and returns null when the sprite cannot be made, so a caller that keeps the result
// has to check it. The two scale factors are separate so that a strip can stretch across the
// screen without growing taller.
engine::Sprite* GameScene::addPicture(const char* file, int z, engine::Vec2 anchor, engine::Vec2 position,
                                      engine::Vec2 scale) {
    engine::Sprite* picture = engine::Sprite::create(file);
    if (!picture)
        return nullptr;
    picture->setAnchorPoint(anchor);
    picture->setPosition(position);
    picture->setScale(scale.x, scale.y);
    addChild(picture, z);
    return picture;
}

// Takes a sprite frame name instead of a file, leaves the sprite's own anchor alone and scales
// both axes alike. A null result means nothing was added.
engine::Sprite* GameScene::addFrame(const char* frame, int z, engine::Vec2 position, float scale) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite)
        return nullptr;
    sprite->setPosition(position);
    sprite->setScale(scale);
    addChild(sprite, z);
    return sprite;
}

// Runs before initGameZone and addCanBodys, which use the score counter, the task panel and the
// bucket sprites stored here.
void GameScene::initLayout() {
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    const engine::Vec2 centre{0.5f, 0.5f};

    // The background and its tune always agree: picture k + 1 plays tune k + 1. The draw is
    // made even when the background was chosen ahead, so the level's random numbers stay.
    const int drawn = engine::Random::nextInt(kBackgroundCount);
    // An index outside the table falls back to the draw: -1 takes the drawn picture, while 2 takes
    // picture index 2 and tune 3.
    const int k = background >= 0 && background < kBackgroundCount ? background : drawn;
    AudioMgr::playGameSceneMusic(k + 1);
    addPicture(kBackgrounds[static_cast<std::size_t>(k)], kBackgroundZ, centre,
               visibleOrigin + engine::Vec2{w / 2, h / 2}, {uiScale, uiScale});
    addPicture(kSideFrame, kSideFrameZ, centre, {w / 2, h / 2}, {uiScale, uiScale});

    // The bucket layers start low; the cat's walk-in raises them.
    bucketBackLayer = engine::Sprite::create();
    bucketFrontLayer = engine::Sprite::create();
    // The buckets become children of these layers, so moving the two layers moves every bucket
    // picture with them.
    for (engine::Sprite* layer : {bucketBackLayer, bucketFrontLayer})
        layer->setPosition(0, -kBucketLayerDropShare * h);
    addChild(bucketBackLayer, zone_layout::kBucketBackZOrder);
    addChild(bucketFrontLayer, zone_layout::kBucketFrontZOrder);
    buckets = GameZone::addBuckets(bucketBackLayer, bucketFrontLayer, visibleSize, uiScale);

    // The ground and its grass run the whole width of the screen, as the top band does.
    const float acrossScale = std::max(uiScale, w / engine::Director::kDesignWidth);
    // acrossScale never drops below uiScale: at exactly the design width with uiScale 1.2 it is
    // 1.2, and at 1.5 times that width it is 1.5. placeByTheEdges repeats this formula, so the two
    // have to change together.
    bottomFrame = addPicture(kBottomFrame, kFrameZ, {0.5f, 0}, {w / 2, 0}, {acrossScale, uiScale});
    topFrame =
        addPicture(kTopFrame, kFrameZ, {0.5f, 1}, {w / 2, h}, {w / engine::Director::kDesignWidth, uiScale});
    addTopBar();
    pauseButton =
        addFrame(kPauseButton, kPauseButtonZ, {kPauseButtonShare.x * w, kPauseButtonShare.y * h}, uiScale);
    if (!pauseButton) {
        // The button's picture is missing; an empty sprite keeps the pause reachable in code.
        pauseButton = engine::Sprite::create();
        addChild(pauseButton, kPauseButtonZ);
    }
    pauseButton->setName(kPauseButtonName);  // found by name, as the popups' buttons are
    addPeasPanel();
    grassFrame = addPicture(kGrassFrame, kTopBarZ, {0.5f, 0}, {w / 2, 0}, {acrossScale, uiScale});

    addGameItems();
    // The counter is created in addPeasPanel, so the saved balance can be shown only after that
    // call.
    peasNumber->setNumber(Rewards::getPeas());
}

void GameScene::addTopBar() {
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    taskManager = TaskManager::create(chapter);
    // The panel hangs from the middle of the top edge, and its offset grows with uiScale to keep
    // pace with its size.
    if (taskManager) {
        taskManager->setPosition(w / 2 + kTaskPanelOffset.x * uiScale, h + kTaskPanelOffset.y * uiScale);
        taskManager->setScale(uiScale);
        addChild(taskManager, kTopBarZ);
    }
    // The label's height is known only once the sprite exists, so it is placed at the top edge and
    // then lowered. With a share of 0.5 and uiScale 2, a label 60 high ends up 60 below the edge.
    if (engine::Sprite* label = addFrame(kLevelLabel, kTopBarZ, {w / 2, h}, uiScale))
        label->setPositionY(h - kLabelDropShare * label->getContentSize().height * uiScale);
    levelNumber = FunnyNumber::create(NumberType::Yellow, false, 0, 0);
    levelNumber->setNumber(chapter);
    levelNumber->setPosition(w / 2, kNumberYShare * h);
    levelNumber->setScale(kNumberScale * uiScale);
    addChild(levelNumber, kTopBarZ);

    // Kept in a field, unlike the level label, because placeByTheEdges moves it when the width
    // changes; the level label stays at the centre of the level.
    scoreLabel = addFrame(kScoreLabel, kTopBarZ, {kScoreXShare * w, h}, uiScale);
    if (scoreLabel)
        scoreLabel->setPositionY(h - kLabelDropShare * scoreLabel->getContentSize().height * uiScale);
    // This same counter is later handed to the contact listener and to the board, so it has to
    // exist before initGameZone runs.
    scoreNumber = FunnyNumber::create(NumberType::White, true, 0, 0);
    scoreNumber->setNumber(0);
    scoreNumber->setPosition(kScoreXShare * w, kNumberYShare * h);
    scoreNumber->setScale(kNumberScale * uiScale);
    addChild(scoreNumber, kTopBarZ);
}

// Turns shares of the screen's width into the level's own coordinates. For a level 1000 wide on a
// screen of 1200, the scene stands at x 100 and left is -100: share 0.5 gives 500, still the
// level's centre, and share 1 gives 1100, the screen's right edge.
void GameScene::placeByTheEdges(float screenWidth) {
    // The level's own space may stand shifted on the screen (its field stays centred).
    const float left = -getPositionX();
    const auto atShare = [&](float share) { return left + share * screenWidth; };
    if (topFrame) {
        topFrame->setPositionX(atShare(0.5f));
        topFrame->setScaleX(screenWidth / engine::Director::kDesignWidth);
    }
    // Only x and the horizontal scale change, so the ground and grass keep the height initLayout
    // gave them.
    for (engine::Sprite* ground : {bottomFrame, grassFrame}) {
        if (ground) {
            ground->setPositionX(atShare(0.5f));
            ground->setScaleX(std::max(uiScale, screenWidth / engine::Director::kDesignWidth));
        }
    }
    for (engine::Node* node :
         {static_cast<engine::Node*>(scoreLabel), static_cast<engine::Node*>(scoreNumber)}) {
        if (node)
            node->setPositionX(atShare(kScoreXShare));
    }
    if (pauseButton)
        pauseButton->setPositionX(atShare(kPauseButtonShare.x));
    // Uses the same inset from the right edge as addPeasPanel, so a resize to the original width
    // puts the panel back where it began.
    if (peasPanel)
        peasPanel->setPositionX(atShare(1) -
                                kPeasPanelInsetShare * peasPanel->getContentSize().width * uiScale);
    if (skillButton)
        skillButton->setPositionX(atShare(kSkillButtonXShare));
}

// Cancels the scene's own shift for colour layers, which are picked out by type, so they start at
// the screen's left edge instead of the level's. Other children are left where they are.
void GameScene::keepOverlaysOnScreen() {
    for (engine::Node* child : getChildren()) {
        if (dynamic_cast<engine::LayerColor*>(child))
            child->setPositionX(-getPositionX());
    }
}

void GameScene::onVisibleSizeChanged(const engine::Size& visible) {
    // The shift comes first because both placeByTheEdges and keepOverlaysOnScreen read the scene's
    // x. A width going from 1000 to 1200 gives 100, and one going from 1000 to 900 gives -50.
    setPositionX((visible.width - visibleSize.width) / 2);
    placeByTheEdges(visible.width);
    Layer::onVisibleSizeChanged(visible);
    keepOverlaysOnScreen();
}

void GameScene::addPeasPanel() {
    peasPanel = engine::CSLoader::createNode(layout_names::peas_panel::kFile);
    if (!peasPanel) {
        // The loader logged the missing layout; the peas still show, on an empty panel.
        peasPanel = engine::Node::create();
    }
    peasPanel->setAnchorPoint({0.5f, 0.5f});
    peasPanel->setCascadeOpacityEnabled(true);  // the plate and the balance fade together
    peasPanel->setScale(kPeasPanelScale * uiScale);
    peasPanel->setPosition(
        visibleSize.width - kPeasPanelInsetShare * peasPanel->getContentSize().width * uiScale,
        kPeasPanelYShare * visibleSize.height);
    addChild(peasPanel, kPeasPanelZ);

    peasNumber = FunnyNumber::create(NumberType::Yellow, true, kPeasNumberSpacing, 0);
    const engine::Size panel = peasPanel->getContentSize();
    // The counter is a child of the panel, so this is the middle of the panel in its own space,
    // and the panel's scale multiplies the counter's.
    peasNumber->setPosition(panel.width / 2, panel.height / 2);
    peasNumber->setScale(kPeasNumberScaleX, kPeasNumberScaleY);
    peasPanel->addChild(peasNumber, kPeasNumberZ);
    // A sale the platform confirms counts up here, whether the shop that asked is up or not.
    purchases = PurchaseUtil::getInstance()->listen([this](const PurchaseUtil::Answer& answer) {
        // An answer without a credit leaves the display alone. The counter is reached through the
        // captured scene, so both have to be alive when an answer arrives.
        if (answer.credited)
            Rewards::showPeas(peasNumber, answer.total, kPeasCreditFrames, 0);
    });
}

void GameScene::addGameItems() {
    for (std::size_t i = 0; i < kItemButtons.size(); ++i) {
        const ItemButtonPlace& place = kItemButtons[i];
        // Item numbers start at 1 while the array starts at 0, so place 0 makes item 1. A button
        // that cannot be made is skipped without shifting the numbers or slots of the others.
        GameItems* button =
            GameItems::createWithSpriteFrameName(place.frame, static_cast<int>(i) + 1, place.price);
        if (!button)
            continue;
        button->setScale(uiScale);
        button->setPosition(visibleSize.width / 2 + place.dx * uiScale, kItemButtonY * uiScale);
        addChild(button, kItemButtonZ);
        itemButtons[i] = button;
    }
}

// Has to run before initGameZone, which gives the board the shooter's count of remaining bubbles
// and sets the shooter's scale.
void GameScene::initCat() {
    const int catNumber =
        engine::SettingsStore::get().getIntegerForKey(profile::kCurrentCat, profile::kCurrentCatDefault);
    cat = CatFactory::createCat(catNumber);
    if (cat) {
        // The shooter waits one full width to the left of its launch point: with a width of 1000
        // and a launch x of 500 it starts at -500, until catMove is run.
        cat->setPosition(launchPoint - engine::Vec2{visibleSize.width, 0});
        addChild(cat, kCatZ);
    } else {
        engine::log("GameScene: the shooter of cat %d could not be made; the level cannot be played",
                    catNumber);
    }
    skillButton = SkillButton::create(CatFactory::builtCatNumber(catNumber));
    if (skillButton) {
        skillButton->setPosition(kSkillButtonXShare * visibleSize.width, kSkillButtonY * uiScale);
        addChild(skillButton, kSkillButtonZ);
    }
}

// An unknown mode falls back to the classic kind with the same level number, which relies on the
// classic kind being registered. The result can still be null, and initGameZone allows for that.
BubbleClear* GameScene::createBoard() const {
    if (const BoardKind* kind = BoardKinds::of(mode))
        return kind->create(levelInMode);
    engine::log("GameScene: board kind %d does not exist; level %d plays on the classic board", mode,
                levelInMode);
    return BoardKinds::of(BoardKinds::kClassic)->create(levelInMode);
}

void GameScene::initGameZone() {
    board = createBoard();
    float entryDelay = 0;
    if (board) {
        addChild(board, kBoardZ);
        // The returned time holds back catMove below. Without a board the delay stays 0 and
        // boardScale keeps its earlier value.
        entryDelay = board->locatePosition();
        boardScale = board->getScaleX();
    } else {
        engine::log("GameScene: the board of kind %d, level %d could not be made", mode, levelInMode);
    }
    // The radius follows the board's scale, not uiScale: a bubble radius of 20 at scale 0.8 gives
    // 16.
    shotRadius = boardScale * BoardGeometry::kBubbleRadius;

    // The zone owns the physics world, and the scene holds just a plain pointer to it, so that
    // pointer is good only while the zone lives.
    zone = std::make_unique<GameZone>(visibleSize, leftEdge, rightEdge);
    world = zone->initGameZone(this, scoreNumber, board);
    contactListener = zone->getContactListener();
    addGameTopFrame();
    offerReady = true;

    if (board) {
        board->setPhysicsWorld(world);
        board->setScorePointer(scoreNumber);
        board->setGameTask(taskManager);
        // The board reports back through these callbacks, which capture the scene. Without a
        // shooter it gets a null count.
        board->registerCallBackFunctions(
            cat ? cat->getRemainderBubbleCount() : nullptr, this, [this] { gameWin(); },
            [this] { gameLose(); }, [this] { popNoBubbleSlide(); });
    }
    scheduleOnce([this](float dt) { catMove(dt); }, entryDelay, "catMove");
    // Done here and not in initCat because the board's scale is not known until the board has been
    // placed.
    if (cat)
        cat->setScale(boardScale);
}

void GameScene::addGameTopFrame() {
    if (!board || !board->getTopKickBackEnabled())
        return;
    for (int i = 0; i < kTopBounceFrameCount; ++i) {
        engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(kTopBounceFrame);
        // Every piece uses the same picture, so if one cannot be made there is no point in trying
        // the rest.
        if (!frame)
            return;
        frame->setAnchorPoint(kTopBounceFrameAnchor);
        frame->setScale(boardScale);
        // Offsets are in board units, scaled and counted from the left edge. With an edge at 100,
        // a first offset of 50, a step of 80 and scale 0.5, the pieces stand at 125, 165 and 205.
        frame->setPosition(
            leftEdge + (kTopBounceFrameFirstX + static_cast<float>(i) * kTopBounceFrameStep) * boardScale,
            kTopBounceFrameYShare * visibleSize.height);
        addChild(frame);
    }
}

void GameScene::initBubbles() {
    // isBusy reads null as no shot in flight; any other value blocks shooting and the boosters.
    flyingBubble = nullptr;
}

// Needs the zone that initGameZone creates.
void GameScene::addEdges() {
    zone->addEdges();
}

// Needs both the zone and the bucket sprites that initLayout stored.
void GameScene::addCanBodys() {
    zone->addCanBodys(buckets);
}
