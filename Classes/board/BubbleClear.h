#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/BoardGrid.h"
#include "board/BoardSearch.h"
#include "board/CellCode.h"
#include "board/CellTraits.h"
#include "board/specials/PaintPen.h"
#include "engine/core/Sprite.h"
#include "utility/ScorePopup.h"

class b2World;
class FunnyNumber;
class TaskManager;

/// The bubble board of a level: a node of the game scene whose children are the bubble
/// sprites of a hexagonal grid. It owns the grid of cell codes, the cells' sprites and
/// positions, loads its level from a level file, hands the shooter its colours, takes the
/// docking shot, clears groups, drops what no longer hangs from the top, and places and
/// scrolls itself. The board kinds derive from it and replace what they do differently.
class BubbleClear : public engine::Sprite {
public:
    /// Grid capacity.
    static constexpr int kMaxRows = BoardGrid::kMaxRows;
    static constexpr int kMaxColumns = BoardGrid::kMaxColumns;
    /// Header start values when the level file does not give them.
    static constexpr int kStartTotalBubbles = 100;
    static constexpr int kStartColumnCount = 12;
    static constexpr int kStartColourCount = CellCode::kColourCount;
    /// The fewest bubbles a level gives: the shooter holds two, one to shoot and one waiting.
    static constexpr int kFewestBubbles = 2;
    /// The ball's centre inside a 79 × 77 bubble picture, as an anchor and in points.
    static constexpr engine::Vec2 kBubbleAnchor{0.4683544f, 0.5194805f};
    static constexpr engine::Vec2 kBallCentre{37, 40};
    /// Child tag of a bubble's shine or hollow-glass overlay.
    static constexpr int kOverlayTag = 1;
    /// The hollow glass laid over what a bubble holds (the empty bubble's picture), and its z-order.
    static constexpr char kGlassFrame = CellCode::kEmptyBubble;
    static constexpr int kGlassZOrder = 5;

    using Callback = std::function<void()>;

    /// A board for `level` of the base level file; yields nothing when set-up fails.
    static BubbleClear* create(int level);

    using Sprite::init;
    /// Runs the sprite set-up, then initGameData.
    bool init(int levelNumber);

    // ---- creation ----------------------------------------------------------------------

    /// The creation sequence: start values, level file name, header, content box and cells,
    /// palette, then the rows.
    virtual void initGameData(int level);
    /// Sets `levelFileName`.
    virtual void initXMLfilename();
    /// Reads the level header into the row, bubble, column and colour counts.
    virtual void initMapData();
    /// Sets the code every cell starts with.
    virtual void setDefaultVal();
    /// Sizes the content box and lays out the cells.
    virtual void initContent();
    /// The frame along the board's top edge.
    virtual void addTopFrame();
    /// Gives every cell its start code, no sprite and its position, for a content height.
    virtual void initStatus(float contentHeight);
    /// Marks the cells of the hexagonal outline "0"; the others stay outside the board.
    virtual void initStatusHexagon();
    /// Shuffles the six colours into the level's palette.
    virtual void disorganizeColors();
    /// Applies the level's row characters to the cells that are still empty.
    virtual void loadXMLData();

    // ---- cells and pictures ------------------------------------------------------------

    /// Builds the special cell of a level character through its family's build hook;
    /// characters no family builds are ignored.
    virtual void initSpecialBubble(int row, int col, char code);
    /// Puts a bubble of `code` into a cell, with its shine or hollow glass.
    virtual void initBubbles(int row, int col, char code);
    /// A loose bubble at a point of the game scene that drops through the physics world.
    virtual engine::Sprite* initBubbles(char code, engine::Vec2 worldPoint);
    /// The hollow glass over a fish, peas or clock bubble.
    virtual void addEmptyBubble(int row, int col);
    /// The shine over a colour bubble.
    virtual void addBubbleLight(int row, int col);
    /// The shine over any node.
    virtual void addBubbleLight(engine::Node* node);
    /// An empty bubble.
    virtual void initEmptyBubble(int row, int col);
    // ---- colours -----------------------------------------------------------------------

    /// The colour for the shooter's next bubble: one of the visible board's colour bubbles
    /// at random (so in proportion to their numbers), or a palette colour when none is left.
    virtual char getColorVal();
    /// The colours of the visible board's colour bubbles, each once, in code order.
    std::string coloursOnBoard() const;

    // ---- placement and scrolling -------------------------------------------------------

    /// Scales and places the board once it is in the game scene; returns the entry's seconds.
    virtual float locatePosition();
    /// Scrolls after a shot so the lowest row stays in reach, then ends the round.
    virtual void relocatePosition(float dt);
    /// A point of the board in the game scene's coordinates.
    virtual engine::Vec2 getVecInParent(engine::Vec2 boardPoint);
    /// Recomputes `rowCount` from the lowest row that still holds a cell.
    virtual void refreshMaxRow();
    /// Recomputes `rowOffset`, the first row on screen.
    virtual void refreshRowOffset();
    /// The bump of a docking shot: up then down when `upFirst`, else down then up.
    virtual void gamezoneElastic(bool upFirst);

    // ---- a shot: collision and docking -------------------------------------------------

    /// Whether the flying bubble at `worldPoint` docks now. It breaks the frangible bubbles
    /// it passes and may turn vy at the top edge; `testOnly` (the aiming line) breaks nothing
    /// and records nothing.
    virtual bool touchedBubble(engine::Vec2 worldPoint, float& vx, float& vy, bool testOnly);
    /// The aiming line's collision test for a shot at `worldPoint` that lies at `boardPoint`
    /// in the board frame the caller chose (worldToBoardIn); it breaks and records nothing and
    /// may turn vy at the top edge.
    bool touchesAt(engine::Vec2 worldPoint, engine::Vec2 boardPoint, float& vx, float& vy) const;
    /// The map from world points into the board's own frame as it will stand `seconds` from
    /// now, as far as the board foresees its own motion (the swinging web does); the others
    /// give the frame they have now.
    virtual engine::AffineTransform worldToBoardIn(float seconds) const;
    /// Where a shot that touched at `contact` (board frame) settles on `grid`: the classic
    /// rule holds the point down to row 0's line and looks in its row and the one below.
    virtual DockChoice chooseDock(const BoardGrid& grid, engine::Vec2 contact) const;
    /// Settles a shot of `code` that touched the board at `worldPoint`, starts its effects and
    /// schedules the connection check after them; returns how long the effects take.
    virtual float dockBubble(engine::Vec2 worldPoint, char code, float pace);
    /// The shot came back down past the shooter without docking. When its passing broke
    /// bubbles, the connection check follows as after a docking (what they held may be cut
    /// off, the level may be won); otherwise, with the shooter empty, the level's end is
    /// checked at once.
    void shotFellBack(bool shooterEmpty);
    /// Chooses the nearest free cell within two radii of `point` in `startRow` or the row
    /// below (ties: the upper row, then the left cell); false when there is none.
    virtual bool findDockIndex(int startRow, engine::Vec2 point);
    /// Shakes the bubbles around the chosen cell, places the shot there and clears its group
    /// of three or more; returns the longest animation.
    virtual float dockBubbleMatch3(int shakeReach, char code, engine::Vec2 point);
    /// An alternative rule that no flow calls: clears each touched cell of the shot's code
    /// that starts a group of two, and shakes around the touched cell nearest the shot.
    virtual float dockBubbleMatch2(int shakeReach, char code, engine::Vec2 point);
    /// Lets the six neighbours of the docking cell react; returns the longest reaction.
    virtual float bubbleTouchInstantEffect();
    /// A hook for the board kinds as a colour shot docks; the base board does nothing.
    virtual float bubbleTouchEffect(engine::Vec2 worldPoint, float pace);

    // ---- matching and clearing ---------------------------------------------------------

    /// Pushes the bubbles within `shakeReach` cells of (row, col) out and back; returns 0.3.
    virtual float shakeBubbles(int row, int col, int shakeReach);
    /// Marks the group of the last shot's colour at (row, col); true when it holds at least
    /// `threshold` bubbles.
    virtual bool matchBubbles(int row, int col, int threshold);
    /// One step of the group search.
    virtual void matchBubbleOneByOne(int row, int col, char code);
    /// Clears the marks of both searches.
    virtual void resetClearStatus();
    /// Pops every bubble of the marked group outwards from `centre` and thaws what thaws
    /// beside it (the ice cakes); returns the longest delay.
    virtual float clearBubbles(engine::Vec2 centre);
    /// Empties one cell at once and pops its bubble after `delay`, worth `score`.
    virtual void createClearAction(int row, int col, float delay, int score);
    /// The pop of a cleared bubble: its points, the burst, the sound.
    virtual void bubbleClearEffect(engine::Node* node);
    /// Floating points at a board point, added to the level score; points scored while an
    /// earlier popup still shows join its total.
    virtual void createShowScore(engine::Vec2 point, int score);
    /// After a docking shot on a board with after-shot effects (wood gears): runs the effect
    /// of every cell still hanging, checks the connection again and ends the round.
    virtual void afterBubbleDockOverOrClear(float dt);

    // ---- the connection check and falling ----------------------------------------------

    /// Drops what no longer hangs from the anchor, checks the level, then schedules the
    /// after-shot effects (the gears' turn) or the scroll.
    virtual void checkBubbleConnection(float dt);
    /// Marks every cell connected to the board's anchor (connectionAnchors).
    virtual void markDisconnectedBubble();
    /// Where the connection search of `grid` (this board's, or a copy of it) starts: every
    /// cell of the top row on screen on this board; the kinds that hang from one cell name it.
    virtual std::vector<CellIndex> connectionAnchors(const BoardGrid& grid) const;
    /// One step of the connection search.
    virtual void checkConnectionOneByOne(int row, int col);
    /// Makes one cut-off cell leave the board, `order` places after the first.
    virtual void filterFallBubble(int row, int col, int order);
    /// Gives a bubble sprite that left the grid its falling body in the physics world.
    virtual void createBodyForFallBubble(engine::Sprite* sprite);
    /// Drops every bubble of the visible board, connected or not.
    virtual void fallAllBubble();
    /// True when a cell with an after-shot effect (a wood gear) hangs among the connected bubbles.
    virtual bool checkNeedAdjust();
    /// After each connection check: the whole board falls once the target is met; an empty
    /// shooter with the target unmet asks for more bubbles.
    virtual void specialWinOrLose();
    /// Whether bubbles that matter are left; the base board always answers true.
    virtual bool hasRemainderBubbles();
    /// Moves the fallen bubbles' sprites with their bodies and shrinks the bodies with them.
    void update(float dt) override;

    // ---- the special bubbles' part in a shot -------------------------------------------
    // The board's hooks: the flow of a shot calls each where it belongs, and the effects that
    // a cell's code registers in the cell list (board/specials/) answer it.

    /// The reaction of one cell to a shot docking next to it; returns its length.
    virtual float bubbleTransform(int row, int col);
    /// Breaks the frangible bubble of a cell: its family sets free what it holds; it scores
    /// 20, shows the shards and empties the cell. A cell without a frangible bubble is left as
    /// it is.
    virtual void breakBubble(int row, int col);
    /// Breaks the cell named by the node's tag (a carrier's callback).
    virtual void delayToBreakBubble(engine::Node* node);
    /// The shards of a broken bubble over a cell, for a second and a half.
    virtual void createBubbleThroughAnimation(int row, int col);
    /// A clear pops the cell after `delay`, before the cell empties: a colourful bubble
    /// recolours its neighbours.
    virtual void popSpecial(int row, int col, float delay);
    /// A cleared group beside the cell reaches it after `delay`: an ice cake thaws into a
    /// bubble of the shot's colour.
    virtual void thawBubble(int row, int col, float delay);
    /// A cell found cut off that falls whole (a large monster) leaves after `delay`; its
    /// family frees its cells and counts it.
    virtual void cutLoose(int row, int col, float delay);
    /// A docking shot is over and the cell still hangs on: a wood gear turns its ring.
    virtual void afterShot(int row, int col);
    /// A shot of `code` meets the board at `point` (board coordinates) instead of docking (the
    /// items and the cats' skills); returns how long its effect takes.
    virtual float specialShot(char code, engine::Vec2 point);
    /// Puts a new fish into the cell named by the carrier's tag when a collect-fish level
    /// still has it empty (and the last shot did not dock there).
    virtual void replaceByFish(engine::Node* node);

    // ---- the paint pen -----------------------------------------------------------------

    /// Follows the pen's tip (world coordinates): highlights the row of the colour bubble
    /// under it and gives the previous row back its look; true when it is over one.
    virtual bool underPen(engine::Vec2 worldPoint);
    /// Paints every colour bubble of the pen's row in the colour under the pen.
    virtual void paintBubble();
    /// The pen leaves the board without painting: its row gets its look back.
    virtual void liftPen();
    /// The cell under the pen (row × columns + column), or −1.
    int getPenCell() const { return pen.getPenCell(); }

    // ---- collaborators -----------------------------------------------------------------

    /// The physics world the fallen bubbles drop through (not owned).
    virtual void setPhysicsWorld(b2World* world) { physicsWorld = world; }
    /// The level's score display (not owned).
    virtual void setScorePointer(FunnyNumber* score) { scoreNumber = score; }
    /// The level target tracker (not owned).
    virtual void setGameTask(TaskManager* task) { gameTask = task; }
    /// The level target tracker.
    TaskManager* getGameTask() const { return gameTask; }
    /// The shooter's bubbles-left display and the game scene's won, lost and out-of-bubbles calls.
    virtual void registerCallBackFunctions(FunnyNumber* remainder, engine::Node* target, Callback win,
                                           Callback lose, Callback outOfBubbles);
    /// Tells the game scene the level is won.
    virtual void gameWin();
    /// Tells the game scene the level is lost.
    virtual void gameLose();
    /// Tells the game scene the shooter is out of bubbles; returns true.
    virtual bool outofbubbles();
    /// The shooter's bubbles-left display.
    FunnyNumber* getbubbleCount() const { return remainderNumber; }
    /// The counter of fallen bubbles not yet in a bucket, shared with the contact listener.
    std::shared_ptr<int> getFallNum();

    // ---- flags and queries -------------------------------------------------------------

    /// Shots bounce off the top line instead of sticking to row 0.
    virtual void setTopKickBackEnabled(bool enabled) { topKickBackEnabled = enabled; }
    /// True when shots bounce off the top line (the game scene then draws its own top frame).
    virtual bool getTopKickBackEnabled() const { return topKickBackEnabled; }
    /// True while the board waits for a shot.
    virtual bool getRoundOver() const { return roundOver; }
    /// The number of bubbles the shooter gets for the level.
    int getTotalBubbles() const { return totalBubbles; }
    /// A bubble's radius in board units.
    float getBubbleRadius() const { return bubbleRadius; }
    /// A shot passing close breaks the cell's bubble and flies on.
    virtual bool isFrangibleBubble(int row, int col) const;
    /// A shot sticks to the cell's bubble.
    virtual bool isMagneticBubble(int row, int col) const { return !isFrangibleBubble(row, col); }
    /// Matches and rockets can break the cell's bubble.
    virtual bool isBreakableBubble(int row, int col) const;
    /// The cell holds one of the six colours.
    virtual bool isColorfulBubble(int row, int col) const;

    /// The code of a cell; the outside value for a place off the grid.
    char getCellCode(int row, int col) const;
    /// The board's cells as the searches read them; it refers to the board's own codes.
    BoardGrid getGrid() const;
    /// The node drawn for a cell, or nullptr.
    engine::Sprite* getCellSprite(int row, int col) const;
    /// A cell's centre in board coordinates.
    engine::Vec2 getCellPosition(int row, int col) const;
    /// Rows in use: the lowest row holding a cell, plus one.
    int getRowCount() const { return rowCount; }
    /// Columns per row.
    int getColumnCount() const { return columnCount; }
    /// Colours the level draws its random bubbles from.
    int getColourCount() const { return colourCount; }
    /// The first row on screen.
    int getRowOffset() const { return rowOffset; }
    /// The level number in the board's level file.
    int getLevel() const { return level; }
    /// The level file's name under "levels/".
    const std::string& getLevelFileName() const { return levelFileName; }
    /// The level's colours: slot i holds the code that level character "3" + i becomes.
    const std::array<char, CellCode::kColourCount>& getPalette() const { return palette; }
    /// The line, in the game scene, that the board scrolls its lowest row to.
    engine::Vec2 getCentrePoint() const { return centrePoint; }
    /// The top edge of the play area in the game scene.
    engine::Vec2 getTopLine() const { return topLine; }
    /// The cell of the last spider built.
    int getSpiderRow() const { return spiderRow; }
    /// The cell of the last spider built.
    int getSpiderCol() const { return spiderCol; }
    /// The cell the last docking shot chose (−1, −1 when it found none).
    int getDockRow() const { return dockRow; }
    int getDockCol() const { return dockCol; }
    /// The size of the group the last match found.
    int getMatchCount() const { return matchCount; }

protected:
    /// True for a cell inside the grid's rows and the level's columns.
    bool isInGrid(int row, int col) const;
    /// Reads this board's level from its level file; a missing level leaves no header and no rows.
    void readLevelFile();
    /// The header numbers of the level read (bubbles, columns, colours), as many as were given.
    const std::vector<int>& levelHeader() const { return header; }
    /// The number of row elements the level has (at most 100).
    int levelRowCount() const { return static_cast<int>(levelRows.size()); }
    /// The character the level writes at a cell, or '\0' past its rows and texts.
    char levelCharacterAt(int row, int col) const;
    /// Raises a bubble count from a level file to at least kFewestBubbles, saying so when it had to.
    int limitBubbles(int declared) const;
    /// Limits a column count from a level file to 1 … 15, saying so when it had to.
    int limitColumns(int declared) const;
    /// Limits a colour count from a level file to 1 … 6.
    int limitColours(int declared) const;
    /// The scale every board kind but the base draws with: as wide as a 9:16 screen.
    float boardKindScale() const;
    /// Classic and slide placement: scales the board, sets `centrePoint` at a fraction of
    /// the screen height and puts the top row at the screen's bottom edge.
    void placeBelowScreen(float centreHeightFraction);
    /// A point of the game scene in board coordinates.
    engine::Vec2 sceneToBoard(engine::Vec2 scenePoint) const;
    /// The map from world points into the board's frame as it would stand turned `degrees`
    /// further (clockwise) about its pivot.
    engine::AffineTransform worldToBoardTurnedBy(float degrees) const;
    /// How far the board still moves before its running moves (entry, scroll, bump) end.
    engine::Vec2 restOffset() const;
    /// The scroll of one second by `dy` in the game scene, on top of any move still running.
    void scrollBy(float dy);
    /// The lowest row in use (row 0 when the board is empty).
    int lowestRow() const { return rowCount > 0 ? rowCount - 1 : 0; }
    /// A sprite of a code's picture at a cell, added to the board; nullptr when the picture is missing.
    engine::Sprite* addCellPicture(int row, int col, char pictureCode);
    /// An empty node at a cell's centre, added to the board as the cell's node.
    engine::Sprite* addCellNode(int row, int col, char code);
    /// Empties a cell of the grid: code "0" and no node. What becomes of the node (a pop, a
    /// fall, a break) is the caller's.
    void vacateCell(int row, int col);
    /// The traits of a cell's code.
    const CellTraits& traitsAt(int row, int col) const { return CellTraits::of(getCellCode(row, col)); }
    /// Tells the level target that a cell of `code` has been set free; true when that has
    /// just met the target.
    bool countForTarget(char code);
    /// The cell's bubble leaves the grid at once and starts to fall `delay` later.
    void dropBubble(int row, int col, float delay);
    /// The number that names a cell in tags and lists.
    int cellIndex(int row, int col) const { return row * columnCount + col; }
    /// The mark the last search left on a cell.
    char& clearMarkAt(int row, int col) { return clearMark[row][col]; }
    char clearMarkAt(int row, int col) const { return clearMark[row][col]; }
    /// A skeletal animation added to the board at `point` that plays its first movement and
    /// removes itself after `seconds`; nullptr (logged) when the animation is not loaded.
    engine::Node* playBoardAnimation(const std::string& name, engine::Vec2 point, int zOrder, float seconds);
    /// An empty node of the board at `point` with `tag` that calls `then` with itself after
    /// `delay` and then removes itself.
    engine::Node* addCarrierNode(engine::Vec2 point, int tag, float delay,
                                 std::function<void(engine::Node*)> then);

    // The data model. Arrays are the grid's full capacity; a level uses the first
    // `rowCount` rows and `columnCount` columns.
    BoardGrid::Cells cellCode{};
    std::array<std::array<engine::Sprite*, kMaxColumns>, kMaxRows>
        cellSprite{};  // children; the graph owns them
    std::array<std::array<engine::Vec2, kMaxColumns>, kMaxRows> cellPosition{};
    /// The marks of the last match or connection search, for every cell of the grid.
    BoardGrid::Cells clearMark{};

    int level = 0;
    std::string levelFileName;
    int rowCount = 0;
    int columnCount = kStartColumnCount;
    int colourCount = kStartColourCount;
    int totalBubbles = kStartTotalBubbles;
    float bubbleRadius = BoardGeometry::kBubbleRadius;
    char defaultCellCode = CellCode::kEmpty;
    engine::Size visibleSize;
    std::array<char, CellCode::kColourCount> palette{};
    engine::Vec2 centrePoint;
    engine::Vec2 topLine;
    engine::Vec2 localCentre;
    int rowOffset = 0;
    int matchCount = 0;
    b2World* physicsWorld = nullptr;
    bool topKickBackEnabled = false;
    bool roundOver = true;
    bool dockBusy = false;
    std::vector<int> touchedCells;
    int dockRow = -1;
    int dockCol = -1;
    char lastShotCode = CellCode::kEmpty;
    bool shotBrokeBubbles = false;  // the shot in flight broke bubbles on its way
    engine::Vec2 shotVelocity;
    FunnyNumber* scoreNumber = nullptr;     // set by the game scene
    engine::RefPtr<ScorePopup> scorePopup;  // the last points shown; more join it while it shows
    int spiderRow = 0;
    int spiderCol = 0;
    PaintPen pen;
    int selectedRow = -1;
    int selectedCol = -1;
    /// Light bubbles broken whose row has not been cleared yet: a connection check waits for them.
    int pendingLineClears = 0;
    TaskManager* gameTask = nullptr;  // set by the game scene
    engine::Node* callbackTarget = nullptr;
    Callback winCallback;
    Callback loseCallback;
    Callback outOfBubblesCallback;
    FunnyNumber* remainderNumber = nullptr;  // set by the game scene
    std::shared_ptr<int> fallNum;

private:
    friend class SpecialBoard;  // the special families' view of the board

    /// What a shot's position means before its cells are looked at.
    enum class Approach {
        Away,        ///< out of reach of every cell: no touch
        DockNow,     ///< at the ceiling line, or back down low on a kick-back board
        AmongCells,  ///< near the cells: what it meets decides
    };
    /// The first part of the collision test: the turn at the top edge (it may reverse vy)
    /// and where the point `p` (board frame) lies.
    Approach approachOf(engine::Vec2 worldPoint, engine::Vec2 p, float& vy, bool testOnly) const;
    /// True when `p` (board frame) lies within touch reach of the box of the cells' centres,
    /// the bottom left open.
    bool withinReachOfCells(engine::Vec2 p) const;
    /// Records `cell` as the docking cell (none: −1, −1); true when there is one.
    bool takeDockCell(std::optional<CellIndex> cell);
    /// The bubble the shot touched nearest `point`, if it touched any.
    std::optional<CellIndex> nearestTouchedCell(engine::Vec2 point) const;
    /// The burst of a shot that found no free cell near `point`.
    void burstShot(engine::Vec2 point);
    /// True when the level target counts fish, which refill the top row.
    bool refillsTopRowWithFish() const;

    /// Applies one level character to an empty cell.
    void applyLevelCharacter(int row, int col, char character);

    std::vector<int> header;
    std::vector<std::string> levelRows;
};
