#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "board/PhysicsWorld.h"
#include "board/specials/SpecialRules.h"
#include "targets/CreatureAnimations.h"

namespace game::testing {

/// A board kind with the hands tests need: it can empty cells as a clear would.
template <class Kind>
class ProbeBoard : public Kind {
public:
    static ProbeBoard* create(int level) { return engine::createAndInit<ProbeBoard>(level); }

    /// Empties a cell and removes its picture, as a clear or a fall does.
    void emptyCell(int row, int col) {
        if (engine::Sprite* sprite = this->cellSprite[row][col])
            sprite->removeFromParent();
        this->cellSprite[row][col] = nullptr;
        this->cellCode[row][col] = CellCode::kEmpty;
    }
    /// Empties every cell of the rows from `firstRow` down.
    void emptyRowsFrom(int firstRow) {
        for (int row = firstRow; row < BubbleClear::kMaxRows; ++row) {
            for (int col = 0; col < this->columnCount; ++col)
                emptyCell(row, col);
        }
    }
};

/// One call of a hook or step that a RecordingBoard saw, with the game time it came at.
struct BoardCall {
    std::string what;
    int row = -1;
    int col = -1;
    float delay = 0;
    double at = 0;
    char code = '\0';  ///< the code the hook was called for
};

/// A board that records the calls of the special bubbles' hooks and of the steps that end
/// a shot, and opens its search marks and shot state to tests.
template <class Kind>
class RecordingBoard : public ProbeBoard<Kind> {
public:
    static RecordingBoard* create(int level) { return engine::createAndInit<RecordingBoard>(level); }

    /// The calls of one name, in order.
    std::vector<BoardCall> callsOf(const std::string& what) const {
        std::vector<BoardCall> found;
        for (const BoardCall& call : calls) {
            if (call.what == what)
                found.push_back(call);
        }
        return found;
    }
    /// The cells of the calls of one name, in order.
    std::vector<CellIndex> cellsOf(const std::string& what) const {
        std::vector<CellIndex> cells;
        for (const BoardCall& call : callsOf(what))
            cells.push_back({call.row, call.col});
        return cells;
    }

    /// The mark the last search left on a cell (rows from `rowOffset`).
    char mark(int row, int col) const { return this->clearMarkAt(row, col); }
    bool isDockBusy() const { return this->dockBusy; }
    engine::Vec2 getShotVelocity() const { return this->shotVelocity; }
    const std::vector<int>& getTouchedCells() const { return this->touchedCells; }
    /// Puts a bubble of `code` into an empty cell, as the level reader would.
    void place(int row, int col, char code) { this->initBubbles(row, col, code); }
    /// Lets the board think the shot that docked was of `code` (for calling steps directly).
    void setLastShotCode(char code) { this->lastShotCode = code; }

    float bubbleTransform(int row, int col) override {
        record("bubbleTransform", row, col);
        return liveSpecials ? Kind::bubbleTransform(row, col) : transformDelay;
    }
    void breakBubble(int row, int col) override {
        record("breakBubble", row, col);
        if (liveBreaks) {
            Kind::breakBubble(row, col);
        } else if (breakEmptiesCell) {
            this->emptyCell(row, col);
        }
    }
    void popSpecial(int row, int col, float delay) override {
        record("popSpecial", row, col, delay, this->getCellCode(row, col));
        if (liveSpecials)
            Kind::popSpecial(row, col, delay);
    }
    void thawBubble(int row, int col, float delay) override {
        record("thawBubble", row, col, delay, this->getCellCode(row, col));
        if (liveSpecials)
            Kind::thawBubble(row, col, delay);
    }
    void replaceByFish(engine::Node* node) override {
        record("replaceByFish", node->getTag(), -1);
        if (liveFish)
            Kind::replaceByFish(node);
    }
    void cutLoose(int row, int col, float delay) override {
        record("cutLoose", row, col, delay, this->getCellCode(row, col));
        Kind::cutLoose(row, col, delay);
    }
    void afterShot(int row, int col) override {
        record("afterShot", row, col, 0, this->getCellCode(row, col));
        if (liveSpecials)
            Kind::afterShot(row, col);
    }
    float specialShot(char code, engine::Vec2 p) override {
        record("specialShot", this->dockRow, this->dockCol, 0, code);
        return liveSpecials ? Kind::specialShot(code, p) : 0;
    }
    void createBodyForFallBubble(engine::Sprite* sprite) override {
        if (sprite)
            record("createBodyForFallBubble", sprite->getTag() / this->columnCount,
                   sprite->getTag() % this->columnCount);
        Kind::createBodyForFallBubble(sprite);
    }
    void createClearAction(int row, int col, float delay, int score) override {
        // A pop: a cell a clear empties (large monsters and empty places stay).
        const char code = this->getCellCode(row, col);
        if (row < this->rowCount && !CellCode::isVacant(code) && CellTraits::of(code).poppedByClear)
            record("popped", row, col, static_cast<float>(score));
        Kind::createClearAction(row, col, delay, score);
    }
    void checkBubbleConnection(float dt) override {
        record("checkBubbleConnection");
        Kind::checkBubbleConnection(dt);
    }
    void afterBubbleDockOverOrClear(float dt) override {
        record("afterBubbleDockOverOrClear");
        Kind::afterBubbleDockOverOrClear(dt);
    }
    void relocatePosition(float dt) override {
        record("relocatePosition");
        Kind::relocatePosition(dt);
    }
    void fallAllBubble() override {
        record("fallAllBubble");
        Kind::fallAllBubble();
    }
    void gameWin() override {
        record("gameWin");
        Kind::gameWin();
    }
    bool outofbubbles() override {
        record("outofbubbles");
        return Kind::outofbubbles();
    }

    std::vector<BoardCall> calls;
    /// What bubbleTransform reports.
    float transformDelay = 0;
    /// breakBubble empties the cell, as breaking does.
    bool breakEmptiesCell = false;
    /// breakBubble and replaceByFish do what the board does, after recording the call.
    bool liveBreaks = false;
    bool liveFish = false;
    /// The special bubbles' hooks do what the board does, after recording the call.
    bool liveSpecials = false;

private:
    void record(const std::string& what, int row = -1, int col = -1, float delay = 0, char code = '\0') {
        calls.push_back({what, row, col, delay, engine::Director::getInstance()->getTotalTime(), code});
    }
};

/// Builds level files for board tests.
class BoardFixture : public GameFixture {
protected:
    using PlayBoard = RecordingBoard<BubbleClear>;

    /// A base board (level 1 of "bubbleclear.xml", `columns` wide) of these row texts, in
    /// the scene and placed: scaled to the screen's width, its lowest row on the middle line.
    PlayBoard* playBoard(const std::vector<std::string>& levelRows, int columns = 11) {
        writeLevels("bubbleclear.xml", level({"1", "50", std::to_string(columns)}, levelRows));
        PlayBoard* board = PlayBoard::create(1);
        scene->addChild(board);
        board->locatePosition();
        return board;
    }

    /// The colour a slot character ("3" … "8") of the level stands for on this board.
    static char colourOf(const BubbleClear* board, char slot) {
        return board->getPalette()[static_cast<std::size_t>(slot - '3')];
    }

    /// The centre of a cell in world coordinates.
    static engine::Vec2 inWorld(const BubbleClear* board, int row, int col) {
        return board->convertToWorldSpace(board->getCellPosition(row, col));
    }

    /// Loads a skeletal animation of `name` with two short movements and no bones, so the
    /// board can show it and play either movement.
    static void loadAnimation(const std::string& name) {
        formats::ArmatureDesc desc{.name = name, .frameRate = 60};
        desc.movements = {{.name = "play", .duration = 30}, {.name = "fall", .duration = 30}};
        addArmature(desc);
    }

    /// Stand-ins for the board's animations: the creatures, bursting and breaking bubbles and
    /// the specials' effects; "colorful" has a movement for each colour slot.
    static void loadBoardAnimations() {
        for (const char* name :
             {creature_animations::kRabbit, creature_animations::kTriangle, creature_animations::kRhombus,
              creature_animations::kHexagon, BoardRules::kBreakAnimation, BoardRules::kBurstAnimation,
              SpecialRules::kLightBubbleAnimation, SpecialRules::kRowFlashAnimation,
              SpecialRules::kExplosionAnimation, SpecialRules::kBlastAnimation})
            loadAnimation(name);
        formats::ArmatureDesc colorful{.name = SpecialRules::kColourfulAnimation, .frameRate = 60};
        for (int slot = 0; slot < CellCode::kColourCount; ++slot)
            colorful.movements.push_back({.name = "slot" + std::to_string(slot), .duration = 30});
        addArmature(colorful);
    }

    /// A physics world with the game's gravity that `board` drops its bubbles into.
    b2World* attachWorld(BubbleClear* board) {
        world = std::make_unique<b2World>(b2Vec2(0, physics_world::kGravityY));
        board->setPhysicsWorld(world.get());
        return world.get();
    }

    /// The dynamic bodies of the world, in the order they were created.
    std::vector<b2Body*> fallingBodies() const {
        std::vector<b2Body*> bodies;
        for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
            if (body->GetType() == b2_dynamicBody)
                bodies.insert(bodies.begin(), body);  // the world lists its newest body first
        }
        return bodies;
    }

    std::unique_ptr<b2World> world;

    /// One level element: its attribute values in order (named a, b, c… since names are
    /// not read) and its row texts.
    static std::string level(const std::vector<std::string>& attributes,
                             const std::vector<std::string>& rows) {
        std::string text = "<level";
        char name = 'a';
        for (const std::string& value : attributes)
            text += std::string(" ") + name++ + "=\"" + value + "\"";
        text += ">";
        for (const std::string& row : rows)
            text += "<row>" + row + "</row>";
        return text + "</level>\n";
    }

    /// Writes "levels/NAME" holding the given level elements.
    void writeLevels(const std::string& fileName, const std::string& levels) {
        writeAsset("levels/" + fileName, "<levels>\n" + levels + "</levels>\n");
    }

    /// Rows of the same text.
    static std::vector<std::string> rows(int count, const std::string& text) {
        return std::vector<std::string>(static_cast<std::size_t>(count), text);
    }

    /// The centre of a cell in the game scene's coordinates.
    static engine::Vec2 inScene(BubbleClear* board, int row, int col) {
        return board->getVecInParent(board->getCellPosition(row, col));
    }
};

}  // namespace game::testing
