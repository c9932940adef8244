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
#include "engine/core/Sprite.h"
#include "utility/ScorePopup.h"

class b2World;
class FunnyNumber;
class TaskManager;
struct SpecialEffects;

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
    /// The hollow glass laid over what a bubble holds (the picture of code "2"), and its z-order.
    static constexpr int kGlassFrame = 50;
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

    /// Builds the special cell of a level character; characters it does not build are ignored.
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
    /// A light bubble cell.
    virtual void initLightBubble(int row, int col, char code);
    /// A rocket cell: its arrow under a hollow glass.
    virtual void initRocket(int row, int col, char code);
    /// The rabbit caught in a bubble.
    virtual void initMonster1(int row, int col, char code);
    /// The triangle monster over three cells.
    virtual void initMonster3(int row, int col, char code);
    /// The rhombus monster over four cells.
    virtual void initMonster4(int row, int col, char code);
    /// The hexagon monster over seven cells.
    virtual void initMonster7(int row, int col, char code);
    /// An empty bubble.
    virtual void initEmptyBubble(int row, int col);
    /// The spider the swing board hangs from.
    virtual void initSpider(int row, int col, char code);
    /// The centre the spin board turns around.
    virtual void initSpinCenters(int row, int col, char code);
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
    /// Pops every bubble of the marked group outwards from `centre` and thaws the ice cakes
    /// next to it; returns the longest delay.
    virtual float clearBubbles(engine::Vec2 centre);
    /// Empties one cell at once and pops its bubble after `delay`, worth `score`.
    virtual void createClearAction(int row, int col, float delay, int score);
    /// The pop of a cleared bubble: its points, the burst, the sound.
    virtual void bubbleClearEffect(engine::Node* node);
    /// Floating points at a board point, added to the level score; points scored while an
    /// earlier popup still shows join its total.
    virtual void createShowScore(engine::Vec2 point, int score);
    /// After a shot on a board with wood gears: turns every gear still hanging, checks the
    /// connection again and ends the round.
    virtual void afterBubbleDockOverOrClear(float dt);

    // ---- the connection check and falling ----------------------------------------------

    /// Drops what no longer hangs from the anchor, checks the level, then schedules the gear
    /// turn or the scroll.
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
    /// The fall of a dropped creature's node.
    virtual void fallMonster(engine::Node* node);
    /// Drops every bubble of the visible board, connected or not.
    virtual void fallAllBubble();
    /// True when a wood gear hangs among the connected bubbles.
    virtual bool checkNeedAdjust();
    /// After each connection check: the whole board falls once the target is met; an empty
    /// shooter with the target unmet asks for more bubbles.
    virtual void specialWinOrLose();
    /// Whether bubbles that matter are left; the base board always answers true.
    virtual bool hasRemainderBubbles();
    /// Breaks the cell named by the node's tag (a carrier's callback).
    virtual void delayToBreakBubble(engine::Node* node);
    /// Moves the fallen bubbles' sprites with their bodies and shrinks the bodies with them.
    void update(float dt) override;

    // ---- the special bubbles' part in a shot -------------------------------------------
    // Hooks the special bubbles fill in; the flow of a shot already calls each where it belongs.

    /// The bomb item's blast around `point` (board coordinates); returns 0.
    virtual float specialClear1(engine::Vec2 point);
    /// The pink cat's skill shot, a square blast around `point`; returns 0.
    virtual float specialClear2(engine::Vec2 point);
    /// The purple cat's skill shot, which changes nothing on the board; returns 0.
    virtual float specialClear3(engine::Vec2 point);
    /// The hammer item, which clears the row of the bubble it struck (the row it would settle
    /// in when it met only the ceiling); returns 0.
    virtual float specialClear4(engine::Vec2 point);
    /// The reaction of one cell to a shot docking next to it; returns its length.
    virtual float bubbleTransform(int row, int col);
    /// Thaws an ice cake next to a cleared group into a bubble of the shot's colour.
    virtual void iceCakeToBubble(int row, int col, float delay);
    /// Recolours a neighbour of a cleared colourful bubble to the shot's colour.
    virtual void changeBubbleColorByClearColorful(int row, int col, float delay);
    /// The burst of a cleared colourful bubble at its carrier node, which it removes.
    virtual void playColorfulAnimation(engine::Node* node);
    /// Turns the ring of six cells around a wood gear one place clockwise in 2 × `seconds`.
    virtual void woodGearRotate(int row, int col, float seconds);
    /// Moves one cell's content (`sprite` may be none) into (row, col) as part of a gear's turn.
    virtual void bubbleRotate(engine::Sprite* sprite, char code, int row, int col, float seconds);

    // ---- bombs, rockets and light bubbles ----------------------------------------------

    /// A lit bomb goes off: its six neighbours pop 0.35 s later, worth 50 each; returns 0.35.
    virtual float bombBubbleTransform(int row, int col);
    /// Fires the rocket at (row, col) to the left, up-left, up-right or right: every cell of
    /// its line is hit outwards at 0.05 s a cell; returns how long the line takes.
    virtual float rocketLaunching1(int row, int col);
    virtual float rocketLaunching2(int row, int col);
    virtual float rocketLaunching3(int row, int col);
    virtual float rocketLaunching4(int row, int col);
    /// What a rocket or a row clear does to one cell `dist` cells from where it started:
    /// bubbles drop, fragile bubbles break, rockets fire; true when the cell was hit.
    virtual bool rocketLaunchingFilter(int row, int col, int dist);
    /// The rocket's flight by `offset` in `seconds` with its exhaust; it leaves its cell.
    virtual void rocketLaunchingEffect(int row, int col, engine::Vec2 offset, float seconds);
    /// Clears the row of the light bubble whose node this is, outwards from it.
    virtual void lightBubbleTransform(engine::Node* node);

    // ---- eggs and ice cakes ------------------------------------------------------------

    /// The egg hatches: its cell and its empty neighbours fill with the shot's colour; returns 0.2.
    virtual float eggBubbleTransform(int row, int col);
    /// One hatched bubble of the shot's colour in an empty cell inside the grid.
    virtual void createNewBubbleByEgg(int row, int col);
    /// A cracked ice cake shatters, scores 50 and freezes its colour neighbours; returns 0.1.
    virtual float icecakeBubbleTransform(int row, int col);
    /// Freezes a colour bubble into an ice cake that shows `delay` + 0.35 s later.
    virtual void changeBubbleToIcecake(int row, int col, float delay);
    /// The burst of ice over a cell after `delay`, with its sound.
    virtual void addMistEffect(int row, int col, float delay);
    /// The ice burst's sound.
    virtual void playMistSound(float dt);
    /// The sound of bubbles freezing.
    virtual void playFrozenSound(float dt);

    // ---- the paint pen -----------------------------------------------------------------

    /// Follows the pen's tip (world coordinates): highlights the row of the colour bubble
    /// under it and gives the previous row back its look; true when it is over one.
    virtual bool underPen(engine::Vec2 worldPoint);
    /// Highlights the colour bubbles of a row, or (`restore`) gives them back their blend.
    virtual void paintLine(int row, int col, bool restore);
    /// Paints every colour bubble of the pen's row in the colour under the pen.
    virtual void paintBubble();
    /// The pen leaves the board without painting: its row gets its look back.
    virtual void liftPen();
    /// The cell under the pen (row × columns + column), or −1.
    int getPenCell() const { return penCell; }

    // ---- breaking, creatures and collectibles ------------------------------------------

    /// Breaks the frangible bubble of a cell: releases what it holds, scores 20, shows the
    /// shards and empties the cell. A cell without a frangible bubble is left as it is.
    virtual void breakBubble(int row, int col);
    /// The shards of a broken bubble over a cell, for a second and a half.
    virtual void createBubbleThroughAnimation(int row, int col);
    /// The rabbit of a broken bubble goes free and counts for a save-animals target; the last
    /// one needed brings the board down and wins the level two seconds later.
    virtual void gotMonster1(int row, int col);
    /// The peas of a broken bubble are set free.
    virtual void gotPeas(int row, int col);
    /// The clock of a broken bubble is set free.
    virtual void gotClock(int row, int col);
    /// The fish of a broken bubble is caught and counted; the last one needed wins the level.
    virtual void gotFish(int row, int col);
    /// Puts a new fish into the cell named by the carrier's tag when a collect-fish level
    /// still has it empty (and the last shot did not dock there).
    virtual void replaceByFish(engine::Node* node);
    /// Cuts a large monster of `kind` (3, 4 or 7) loose and counts it: frees its cells, keeping
    /// its node in (row, col); the last one a target needs brings the board down and wins.
    virtual void dropMonster(int row, int col, int kind);
    /// Frees the cells of the triangle monster around (row, col).
    virtual void dropMonster3(int row, int col);
    /// Frees the cells of the rhombus monster around (row, col).
    virtual void dropMonster4(int row, int col);
    /// Frees the cells of the hexagon monster around (row, col).
    virtual void dropMonster7(int row, int col);
    /// Empties a cell inside the grid whose node is `node`.
    virtual void clearMonsterStatus(int row, int col, engine::Node* node);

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
    engine::Sprite* addCellPicture(int row, int col, int frameValue);
    /// An empty node at a cell's centre, added to the board as the cell's node.
    engine::Sprite* addCellNode(int row, int col, char code);
    /// Empties a cell of the grid: code "0" and no node. What becomes of the node (a pop, a
    /// fall, a break) is the caller's.
    void vacateCell(int row, int col);
    /// The traits of a cell's code.
    const CellTraits& traitsAt(int row, int col) const { return CellTraits::of(getCellCode(row, col)); }
    /// The effects of a code's special family at the board's hooks (board/specials/).
    static const SpecialEffects& specialEffectsOf(char code);
    /// Tells the level target that a cell of `code` has been set free; true when that has
    /// just met the target.
    bool countForTarget(char code);
    /// A cleared colourful bubble turns its neighbours to the shot's colour and bursts in it.
    void recolourAroundColourful(int row, int col, float delay);
    /// A docking lights the bomb's fuse.
    float lightBomb(int row, int col);
    /// A docking cracks the ice cake.
    float crackIceCake(int row, int col);
    /// A broken light bubble clears its row a moment later.
    void breakLightBubble(int row, int col);
    /// A broken rocket fires.
    void breakRocket(int row, int col);
    /// Fires the rocket at (row, col) along `line` and sends it off by `offset`; the rocket
    /// leaves the grid before its line is hit, so a chain of rockets never comes back to it.
    float launchRocket(int row, int col, const std::vector<CellIndex>& line, engine::Vec2 offset);
    /// Hits every cell of a row outwards from `col` as a row clear does, with the row's flash.
    void clearRowFrom(int row, int col);
    /// Drops every cell of the visible board within `reach` of `point` along both axes that
    /// `inReach` accepts (given the cell's centre), as the area shots do; blast-proof cells stay.
    void dropCellsInReach(engine::Vec2 point, float reach, const std::function<bool(engine::Vec2)>& inReach);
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
    int penCell = -1;
    engine::BlendMode savedBlendFunc = engine::BlendMode::Normal;
    int selectedRow = -1;
    int selectedCol = -1;
    bool monsterTargetMet = false;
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
    /// A timer node that brings the whole board down and, `seconds` later, wins the level.
    void winAfterBoardFalls(float seconds);
    /// The content of a broken hollow bubble: the glass goes, the rest grows, fades and goes.
    void releaseContent(int row, int col);
    /// A creature's skeletal animation under `node`, playing its idle movement; nothing
    /// (logged) when the animation is not loaded.
    void addCreatureAnimation(engine::Node* node, const char* name, int zOrder);

    /// Applies one level character to an empty cell.
    void applyLevelCharacter(int row, int col, char character);
    /// True when every cell is inside the grid and empty.
    bool cellsAreFree(const std::vector<CellIndex>& cells) const;
    /// A large monster's node over its cells, with its frame and animation, or an empty
    /// bubble at the top cell when it does not fit.
    void placeLargeMonster(int row, int col, char code, const std::vector<CellIndex>& cells,
                           engine::Vec2 position, int frameValue, const char* animation);

    std::vector<int> header;
    std::vector<std::string> levelRows;
};
