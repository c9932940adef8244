#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/BoardKinds.h"
#include "board/ShotPath.h"
#include "bridge/PurchaseUtil.h"
#include "bridge/QuorvelUtil.h"
#include "engine/core/Assert.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/GameZone.h"

class AimingPoint;
class b2World;
class BubbleClear;
class Cats;
class ContactListener;
class FunnyNumber;
class GameItems;
class NoBubbleSlideTag;
class SkillButton;
class TaskManager;
class TaskSlidingTag;

namespace engine {
class Touch;
}

/// The scene of one level. It owns everything on the screen while the level is played: the
/// board, the shooter, the physics world the cleared bubbles fall through into the buckets,
/// the score, chapter and peas displays, the target panel and banner, the item and skill
/// buttons, the pause button and the aiming line. It receives every touch of the level and
/// runs the per-frame step that flies the shot; the board tells it when the level is won,
/// lost or out of bubbles, and it opens the popups that end or pause the level.
///
/// Its work is split by job: set-up and layout (GameSceneSetup.cpp), the turn flow and the
/// shot's flight (GameSceneFlight.cpp), touches (GameSceneTouch.cpp), the aiming line
/// (GameSceneAiming.cpp), the items' scene side (GameSceneItems.cpp), and the end of the
/// level, pause and the popups (GameSceneEnd.cpp).
class GameScene : public engine::Layer, public QuorvelUtil {
public:
    /// `background` of a level that draws its background as it opens.
    static constexpr int kDrawBackground = -1;
    /// A new engine scene holding the level of board kind `mode`, level `levelInMode` of that
    /// kind's file, shown as `chapter` over `background` (an index of the backgrounds, as
    /// chooseBackground gave it); nothing when the level cannot be set up.
    static engine::Scene* createScene(int mode, int levelInMode, int chapter,
                                      int background = kDrawBackground);
    /// The level's layer; yields nothing when its set-up fails.
    static GameScene* create(int mode, int levelInMode, int chapter, int background = kDrawBackground);
    /// The background a level opened now would draw at random, known ahead (without moving
    /// the random streams), so its picture can be decoded before the level is made; in a
    /// run with a pinned seed it is the very one the level draws.
    static int chooseBackground();
    /// The whole pictures a level over `background` draws: what a screen that leads to the
    /// level asks for ahead (its frames alone, for kDrawBackground).
    static std::vector<std::string> pictures(int background);
    /// Why the level of board kind `mode`, level `levelInMode`, cannot be played (its file is
    /// missing, the level is not in it or holds no bubble), or "" when it can: such a level is
    /// never opened, so no player is left before an empty board.
    static std::string unplayable(int mode, int levelInMode);

    using Layer::init;
    /// Builds the level in the order of its design; false only when the layer fails.
    bool init(int mode, int levelInMode, int chapter, int background = kDrawBackground);
    ~GameScene() override;
    /// Lays the level out again for a visible area of another width: the field keeps its
    /// width and stays centred (the whole level moves by half the change), what stands by the
    /// screen's edges goes with the edges, and the popups cover the new screen. Touches reach
    /// the level in its own space, so a shot, a fall or a popup goes on as it was.
    void onVisibleSizeChanged(const engine::Size& visible) override;

    // ---- set-up steps, each run once by init -------------------------------------------

    /// The background and its tune, the frames, buckets, displays, pause button and peas panel.
    void initLayout();
    /// The four item buttons.
    void addGameItems();
    /// The shooter "current_cat" names, off screen to the left, and its skill button.
    void initCat();
    /// The board, its entry, the physics world and listener, and the board's collaborators.
    void initGameZone();
    /// The frames along the top of a board that throws shots back.
    void addGameTopFrame();
    /// The 32 dots of the aiming line.
    void initAimingLine();
    /// No shot is in flight.
    void initBubbles();
    /// The walls, ceiling and floor of the physics world.
    void addEdges();
    /// The bucket bodies and the six pegs.
    void addCanBodys();

    // ---- the start of play -------------------------------------------------------------

    /// The shooter walks in and the buckets rise (scheduled after the board's entry).
    void catMove(float dt);
    /// The shooter gets its first two bubbles and the level's bubble count.
    void catReady(float dt);
    /// The play field takes touches from now on.
    void setGameStartStatus(float dt);

    // ---- the shot ----------------------------------------------------------------------

    /// Fires the shooter's prepared bubble along the aiming direction.
    void shootBubble(engine::Touch* touch);
    /// The per-frame step: physics, the shot's flight, the skill charge, the peas display
    /// and the aiming line.
    void update(float dt) override;
    /// Moves the shot to `position` (its path has folded it off the walls) and asks the board
    /// whether it hit, which may turn the shot's direction; on a hit the board docks it. True
    /// on a hit.
    bool bubbleTouched(engine::Vec2 position);
    /// The path the level's shots and aiming line follow: between the walls, in sub-steps of
    /// at most 0.4 of the shot's radius.
    ShotPath getShotPath() const;

    // ---- the end of the level ----------------------------------------------------------

    /// The board reports the level won: the bonus, then the success popup.
    void gameWin();
    /// The board reports the level lost: the failure popup after a second.
    void gameLose();
    /// The board reports the shooter empty with the target unmet: the offer of more bubbles.
    void popNoBubbleSlide();
    /// Adds the win bonus of 500 per bubble left and starts its animation; returns how many
    /// bubbles were left.
    int chapterFinished();
    /// One step of the win bonus animation: the waiting bubbles fly off and the counter drops.
    void spurtBubbles();
    /// Waits for the falling bubbles, then opens the success popup.
    void showSuccessLayer(float dt);
    /// Opens the success popup with the stars of the score.
    void popSuccessLayer(float dt);
    /// Opens the failure popup.
    void popFailureLayer(float dt);

    // ---- pause -------------------------------------------------------------------------

    /// Stops the level (every schedule, update and action of the scene and below) and opens
    /// the pause popup, which resumes it.
    void pauseAllActions();
    /// Restarts what pauseAllActions stopped.
    void resumeAllActions();
    /// The back key: pauses the level, with the click, when the pause button would.
    void onBackKey();
    /// The pause button may be taken: the level runs and no popup is over it.
    bool canPause() const;
    /// Pauses a node and every node below it.
    static void pauseChildrenActions(engine::Node* node);
    /// Resumes a node and every node below it.
    static void resumeChildrenActions(engine::Node* node);

    // ---- items -------------------------------------------------------------------------

    /// The hammer at `point`: owned, bought with peas, or the shop; true when used.
    bool useGameItem1(engine::Vec2 point);
    /// The long aiming line: owned, bought with peas, or the shop; true when used. Refused
    /// while the long line is already on.
    bool useGameItem3(engine::Vec2 point);
    /// The bomb: owned, bought with peas, or the shop; true when used.
    bool useGameItem4(engine::Vec2 point);
    /// Paints along the marked line and drops the pen.
    void usePaint();
    /// Opens the shop unless it is already open.
    void openShop();

    // ---- touches and the aiming line ---------------------------------------------------

    /// A touch began: button presses, or aiming once the level has started. Claims it, but
    /// for a second finger while one plays (or one presses the pause button).
    bool onTouchBegan(engine::Touch* touch);
    /// A touch moved: the pen, aiming, and the aiming line shown or hidden.
    void onTouchMoved(engine::Touch* touch);
    /// A touch ended: a button's action, or a shot.
    void onTouchEnded(engine::Touch* touch);
    /// A touch was taken away: every pressed button is restored and nothing acts.
    void onTouchCancelled(engine::Touch* touch);
    /// Shows the aiming line in the prepared bubble's colour, when the shooter asks for it.
    void showAimingLine();
    /// Fades the aiming line out.
    void hideAimingLine();
    /// Moves the dots outward along the aiming path, folds them off the walls and hides those
    /// past the first bubble the line touches (every frame while the line is shown).
    void updateAimingLine();

    // ---- what the level shows (for tests, bots and benchmarks) -------------------------

    /// The board kind, the level in its file and the chapter shown.
    int getMode() const { return mode; }
    int getLevelInMode() const { return levelInMode; }
    int getChapter() const { return chapter; }
    /// The visible area and the scale of every screen element.
    engine::Size getVisibleSize() const { return visibleSize; }
    float getUiScale() const { return uiScale; }
    /// The x of the left and right walls of the play field.
    float getLeftEdge() const { return leftEdge; }
    float getRightEdge() const { return rightEdge; }
    /// Where the shooter stands and every shot starts.
    engine::Vec2 getLaunchPoint() const { return launchPoint; }
    /// The board, the shooter, the buttons and displays.
    BubbleClear* getBoard() const { return board; }
    Cats* getCat() const { return cat; }
    SkillButton* getSkillButton() const { return skillButton; }
    TaskManager* getTaskManager() const { return taskManager; }
    TaskSlidingTag* getTaskBanner() const { return taskBanner; }
    FunnyNumber* getScoreNumber() const { return scoreNumber; }
    FunnyNumber* getLevelNumber() const { return levelNumber; }
    FunnyNumber* getPeasNumber() const { return peasNumber; }
    engine::Node* getPeasPanel() const { return peasPanel; }
    engine::Sprite* getPauseButton() const { return pauseButton; }
    /// Item button `index` (1 … 4), or nullptr.
    GameItems* getItemButton(int index) const;
    /// Bucket `i`'s back picture (0 … 4), or nullptr before the buckets are set up.
    engine::Sprite* getBucket(int i) const {
        PAWPOP_ASSERT(i >= 0 && i < static_cast<int>(buckets.size()), "no such bucket");
        return buckets[static_cast<std::size_t>(i)];
    }
    engine::Sprite* getBucketBackLayer() const { return bucketBackLayer; }
    engine::Sprite* getBucketFrontLayer() const { return bucketFrontLayer; }
    /// The physics world of the falling bubbles.
    b2World* getWorld() const { return world; }
    /// The shot in flight, or nullptr.
    engine::Sprite* getFlyingBubble() const { return flyingBubble; }
    /// The unit direction and speed factor of the shot in flight.
    engine::Vec2 getFlightDirection() const { return {flightDirX, flightDirY}; }
    float getFlightPace() const { return flightPace; }
    /// The shot's radius and the bubbles' scale on screen.
    float getShotRadius() const { return shotRadius; }
    float getBoardScale() const { return boardScale; }
    /// The play field takes touches (the shooter is ready).
    bool isGameStarted() const { return gameStarted; }
    /// The level is still running (neither won nor lost).
    bool isShootingEnabled() const { return shootingEnabled; }
    /// Dot `i` of the aiming line (0 … 31).
    AimingPoint* getAimDot(int i) const {
        PAWPOP_ASSERT(i >= 0 && i < static_cast<int>(aimDots.size()), "no such dot of the aiming line");
        return aimDots[static_cast<std::size_t>(i)];
    }
    bool isAimVisible() const { return aimVisible; }
    char getAimColour() const { return aimColour; }
    float getAimLength() const { return aimLength; }
    /// The dragged paint pen, or nullptr.
    engine::Sprite* getPenSprite() const { return penSprite; }
    /// No out-of-bubbles offer is on screen.
    bool isOfferReady() const { return offerReady; }
    /// The out-of-bubbles offer on screen, or nullptr.
    NoBubbleSlideTag* getOffer() const;
    /// The shot's sub-steps in the last frame's flight (for tests of the step length).
    int getLastFlightSteps() const { return lastFlightSteps; }
    /// The longest sub-step of the last frame's flight, in scene units.
    float getLastLongestStep() const { return lastLongestStep; }

private:
    /// The board of a mode; an unknown mode logs and plays the classic board.
    BubbleClear* createBoard() const;
    /// A sprite of a whole picture at `z`, or nullptr (logged by the engine).
    engine::Sprite* addPicture(const char* file, int z, engine::Vec2 anchor, engine::Vec2 position,
                               engine::Vec2 scale);
    /// A sprite of a registered frame at `z`, or nullptr (logged by the engine).
    engine::Sprite* addFrame(const char* frame, int z, engine::Vec2 position, float scale);
    /// The numbers, labels and the target panel of the top bar.
    void addTopBar();
    /// Puts what stands by the screen's edges (the top frame, the score, the pause button,
    /// the peas panel, the skill button) where a screen `screenWidth` wide has them.
    void placeByTheEdges(float screenWidth);
    /// Keeps the popups over the level (colour layers) on the screen's corner, not the field's.
    void keepOverlaysOnScreen();
    /// The peas panel and its number.
    void addPeasPanel();
    /// The target banner that drops in and falls out at the start.
    void runTaskBanner();
    /// The scene's one touch listener.
    void listenForTouches();
    /// Tells the platform a level has started and which banners to hide.
    void sendEntryActions();

    /// The sprite of a shot of `code` (a bubble, the hammer, or a skill's animation).
    engine::Sprite* createShotSprite(char code) const;
    /// Flies the shot by one frame's distance in short sub-steps.
    void flyShot(float dt);
    /// A shot that came back down past the shooter falls through the pegs like a cut-off bubble.
    void dropLooseShot(engine::Vec2 position);
    /// Adds the score gained since the last frame to the skill charge, with a glow.
    void chargeSkill();
    /// Once the shooter is ready: the first-time hints of what the level holds that the player
    /// has not met yet, one card after another, then the hand that shows how the cat shoots.
    void showFirstTimeHints();
    /// Fades the peas panel out while bubbles fall past it into the buckets, and back after.
    void keepPeasPanelClearOfFalls();
    /// When a round ends, the shooter's waiting bubbles of a colour gone from the board take
    /// one that is still there.
    void keepShooterColoursOnBoard();
    /// The glow behind the skill button: steady when the charge is full, a flash otherwise.
    void glowSkillButton(float charge);

    /// A shot is in flight or the board has not finished with the last one.
    bool isBusy() const;
    /// The items and the skill may be used now: the level runs and nothing is busy.
    bool boostersAllowed() const;
    /// As boostersAllowed, and the shooter holds an ordinary bubble to turn into an item or
    /// skill bubble.
    bool canLoadIntoShooter() const;
    /// A short shake of a button that cannot be used now (or is locked).
    static void refuseButton(engine::Node* button);
    /// A touch began on an item button: shrinks and clicks it when it is unlocked and
    /// `allowed`, shakes it otherwise; true when it was pressed.
    bool pressItemButton(GameItems* button, engine::Vec2 point, bool allowed);
    /// The release branches of the finger that plays: the items, the skill, the peas panel
    /// or a shot.
    void releaseTouch(engine::Touch* touch);
    /// The release of the finger on the pause button: the button comes back, and pauses the
    /// level when let go on it.
    void releasePauseButton(engine::Touch* touch);
    /// Takes a finger held on the level away, as a popup opens over it.
    void takeHeldTouchesAway();
    /// The bounding box of the skill button's charge bar in scene coordinates.
    engine::Rect computeSkillRect() const;
    /// A touch's position in the scene's coordinates.
    engine::Vec2 toScene(const engine::Touch* touch) const;
    /// The release branches of the item buttons; true when one of them took the release.
    bool releaseItemButtons(engine::Vec2 point);
    /// The release of the paint pen.
    void releasePen(engine::Vec2 point);
    /// The pen flies off to its parking place and fades out; nothing is spent.
    void putPenAway();
    /// The release on the skill button, the peas panel, or a shot.
    void releaseOnPlayField(engine::Touch* touch, engine::Vec2 point);
    /// Switches every dot to the picture of `code`.
    void setAimDotsColour(char code);

    /// The peas display grows and shrinks back after a purchase.
    void pulsePeas();
    /// Flies the sprites of the bubbles still waiting up and out (the win bonus).
    void spurtBubble(engine::Sprite* bubble, float seconds);

    /// The popups over the level: each is added at z 200 and plays its sound; nullptr (logged)
    /// while the popup cannot be made.
    engine::Node* openSuccessPopup(int stars, int score);
    engine::Node* openFailurePopup();
    engine::Node* openPausePopup();
    /// The shop over the level at z-order `z`; it clears `openFlag` when it closes.
    void openShopPopup(bool* openFlag, int z);
    /// Drops in the out-of-bubbles offer; when it cannot be made the player is taken to have
    /// declined it.
    void openOutOfBubblesOffer();

    // The level.
    int mode = BoardKinds::kClassic;
    int levelInMode = 1;
    int chapter = 1;
    int background = kDrawBackground;  // the background chosen ahead, if any
    engine::Size visibleSize;
    engine::Vec2 visibleOrigin;
    float uiScale = 1;
    float leftEdge = 0;
    float rightEdge = 0;
    engine::Vec2 launchPoint;

    // Nodes of the scene graph, which owns them.
    BubbleClear* board = nullptr;
    float boardScale = 1;
    float shotRadius = BoardGeometry::kBubbleRadius;
    Cats* cat = nullptr;
    SkillButton* skillButton = nullptr;
    TaskManager* taskManager = nullptr;
    TaskSlidingTag* taskBanner = nullptr;
    FunnyNumber* scoreNumber = nullptr;
    engine::Sprite* scoreLabel = nullptr;
    engine::Sprite* topFrame = nullptr;
    engine::Sprite* bottomFrame = nullptr;  // the ground strip, as wide as the screen
    engine::Sprite* grassFrame = nullptr;
    FunnyNumber* levelNumber = nullptr;
    engine::Node* peasPanel = nullptr;
    bool peasPanelAway = false;  ///< faded out while bubbles fall past it
    bool roundWasOver = true;    ///< the board's round was over at the last frame
    FunnyNumber* peasNumber = nullptr;
    engine::Sprite* pauseButton = nullptr;
    std::array<GameItems*, 4> itemButtons{};
    GameZone::Buckets buckets{};
    engine::Sprite* bucketBackLayer = nullptr;
    engine::Sprite* bucketFrontLayer = nullptr;

    // The physics of the level; the zone owns the world and holds the listener.
    std::unique_ptr<GameZone> zone;
    b2World* world = nullptr;
    ContactListener* contactListener = nullptr;

    // The shot.
    engine::Sprite* flyingBubble = nullptr;
    float flightPace = 1;
    float flightDirX = 0;
    float flightDirY = 1;
    int lastFlightSteps = 0;
    float lastLongestStep = 0;

    // The state of play.
    bool gameStarted = false;
    bool shootingEnabled = true;
    int lastScore = 0;

    // Touches and the aiming line.
    std::array<AimingPoint*, scene_layout::kAimDotCount> aimDots{};
    bool aimVisible = false;
    bool touchDown = false;
    std::optional<int> playingTouch;  // the finger that aims, pulls, drags the pen or presses
    std::optional<int> pauseTouch;    // the finger on the pause button
    char aimColour = scene_layout::kStartAimColour;
    float aimLength = scene_layout::kAimLength;
    bool paintMode = false;
    engine::Sprite* penSprite = nullptr;
    engine::Sprite* aimItemIcon = nullptr;
    engine::Rect skillRect;

    // Popups over the level.
    bool shopOpen = false;
    bool peasShopOpen = false;
    bool offerReady = false;

    PurchaseUtil::Listening purchases;  // a sale the platform confirms counts up on the display
};
