/*
 * Runs the editor's screen: touches and buttons change the level held by LevelEditor, and the
 * texts, the board view and the rating follow. An edit ends in changed, which rewrites the texts
 * at once, marks the board stale and starts the wait before a rating; update then rebuilds the
 * board, starts or cancels the rating and shows its result. A stroke of painting marks just the
 * board until the touch ends. Play pushes a game scene over this one, which stays below to be
 * returned to.
 */
#include "tools/leveleditor/EditorScene.h"

#include <algorithm>

#include "board/CellCode.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "scenes/GameScene.h"
#include "tools/assetgen/Palette.h"
#include "tools/levelbot/LevelSummary.h"
#include "tools/leveleditor/EditorBoardView.h"
#include "tools/leveleditor/EditorPalette.h"
#include "tools/leveleditor/EditorPictures.h"
#include "tools/leveleditor/RatingWords.h"
#include "utility/CatChoice.h"

namespace {

constexpr float kColumnWidth = 720;
constexpr int kEraseTouch = 1;  // the right mouse button
constexpr int kBackZOrder = 1000;
constexpr float kBackButtonHeight = 400;
constexpr double kTitleSize = 26;
constexpr double kLineSize = 21;
constexpr float kLineGap = 29;
// Four lines at 262, 233, 204 and 175 end above the rating's first line at 128.
constexpr std::size_t kShownChecks = 4;
// The target kinds the editor offers: the counted ones (1 save animals, 3 free the spinning
// animal, 4 free the spider, 5 beat monsters, 6 get fish).
constexpr int kTargetKinds[] = {1, 3, 4, 5, 6};
constexpr const char* kCatNames[] = {"", "pink", "cerulean", "purple"};

const assetgen::Rgb kColours[] = {assetgen::palette::kWhite, assetgen::palette::kRed,
                                  assetgen::palette::kGreen, assetgen::palette::kGold,
                                  assetgen::palette::kBlue,  assetgen::palette::kPurple,
                                  assetgen::palette::kOrange};
// Indexes into kColours, so both lists must keep the same order.
enum Colour { kWhite, kRed, kGreen, kGold, kBlue, kPurple, kOrange };

// The scene init last accepted; its destructor clears this, and current hands it out.
EditorScene* openEditor = nullptr;

// Looks at direct children alone, and a null scene counts as showing no level.
bool showsALevel(const engine::Scene* scene) {
    for (const engine::Node* child : scene ? scene->getChildren() : std::vector<engine::Node*>{}) {
        if (dynamic_cast<const GameScene*>(child))
            return true;
    }
    return false;
}

}  // namespace

engine::Scene* EditorScene::createScene(std::shared_ptr<LevelEditor> editor,
                                        std::shared_ptr<LevelRater> rater) {
    engine::Scene* scene = engine::Scene::create();
    EditorScene* layer = create(std::move(editor), std::move(rater));
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

EditorScene* EditorScene::create(std::shared_ptr<LevelEditor> editor, std::shared_ptr<LevelRater> rater) {
    return engine::createAndInit<EditorScene>(std::move(editor), std::move(rater));
}

EditorScene* EditorScene::current() {
    return openEditor;
}

EditorScene::~EditorScene() {
    // Left alone when a newer editor has taken the place.
    if (openEditor == this)
        openEditor = nullptr;
    if (editor)
        editor->stopServing();
}

bool EditorScene::init(std::shared_ptr<LevelEditor> levelEditor, std::shared_ptr<LevelRater> levelRater) {
    // The rest of the class uses both without a null test.
    if (!Layer::init() || !levelEditor || !levelRater)
        return false;
    editor = std::move(levelEditor);
    rater = std::move(levelRater);
    openEditor = this;
    // Comes before the listener and update, which use the board view and the buttons made here.
    layOut();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    // A cancelled touch must end its stroke too: while paintingTouch is set, onTouchBegan turns
    // every touch away.
    listener->onTouchCancelled = [this](engine::Touch* touch) { onTouchEnded(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    scheduleUpdate();
    changed();
    return true;
}

void EditorScene::layOut() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Centres the column: a visible width of 1000 gives 140, and one of 720 or less gives 0.
    left = std::max(0.0f, (visible.width - kColumnWidth) / 2);
    addChild(engine::LayerColor::create({46, 35, 80, 255}), -10);

    // The names, labels, colours and acts are read by one index, so they must keep the same order
    // and length. The names are what worldOfButton looks for.
    const char* names[] = {"save", "play", "undo", "redo", "mirror", "cat"};
    const char* labels[] = {"Save", "Play", "Undo", "Redo", "Mirror", "Cat"};
    const int colours[] = {kGreen, kOrange, kBlue, kBlue, kPurple, kGold};
    std::function<void()> acts[] = {
        [this] { save(); },
        [this] { play(); },
        [this] {
            if (editor->undo())
                changed();
        },
        [this] {
            if (editor->redo())
                changed();
        },
        [this] {
            if (editor->mirror())
                changed();
        },
        [this] { cycleCat(); },
    };
    // Six centres 119 apart run from 62 to 657, and with widths of 112 the last button ends at 713
    // of the column's 720.
    for (int i = 0; i < 6; ++i)
        addButton(names[i], labels[i], {left + 62 + 119.0f * i, 1192}, 112, 52, colours[i], acts[i]);

    const char* numberNames[] = {"bubbles", "columns", "colours"};
    for (int i = 0; i < 3; ++i) {
        const float x = left + 240.0f * i;
        // The index is cast to the number's kind, so numberNames must follow the order of
        // LevelDrawing::Number, as must the words in refresh.
        const auto which = static_cast<LevelDrawing::Number>(i);
        addButton(std::string(numberNames[i]) + "-", "-", {x + 168, 1132}, 44, 44, kRed,
                  [this, which] { stepNumber(which, -1); });
        addButton(std::string(numberNames[i]) + "+", "+", {x + 214, 1132}, 44, 44, kGreen,
                  [this, which] { stepNumber(which, +1); });
    }
    addButton("kind", "Kind", {left + 468, 1076}, 76, 44, kPurple, [this] { stepTarget(1, 0, 0); });
    addButton("count-", "-", {left + 532, 1076}, 44, 44, kRed, [this] { stepTarget(0, -1, 0); });
    addButton("count+", "+", {left + 578, 1076}, 44, 44, kGreen, [this] { stepTarget(0, +1, 0); });
    addButton("animal", "Animal", {left + 660, 1076}, 104, 44, kPurple, [this] { stepTarget(0, 0, 1); });

    boardView = EditorBoardView::create({{left, 480}, {kColumnWidth, 550}});
    addChild(boardView);
    // Without a palette the editor still opens, and painting then writes the empty code.
    palette = EditorPalette::create({{left + 10, 290}, {kColumnWidth - 20, 170}});
    if (palette)
        addChild(palette);
}

void EditorScene::addButton(const std::string& name, const std::string& label, engine::Vec2 at, int width,
                            int height, int colourIndex, std::function<void()> act) {
    engine::Sprite* sprite = editor_pictures::button(label, width, height, kColours[colourIndex]);
    sprite->setPosition(at);
    addChild(sprite, 5);
    // onTouchBegan keeps a pointer into this list, so no button may be added while one is pressed.
    buttons.push_back({name, sprite, std::move(act)});
}

// Replaces the sprite in `slot`: the old one, if any, is removed and the new one is stored through
// the reference. A null slot thus just gains a label.
void EditorScene::setText(engine::Sprite*& slot, const std::string& words, engine::Vec2 at, double size,
                          int colour, float anchorX) {
    if (slot)
        slot->removeFromParent();
    slot = colour == kWhite ? editor_pictures::text(words, size, kColumnWidth)
                            : editor_pictures::colouredText(words, size, kColours[colour], kColumnWidth);
    slot->setAnchorPoint({anchorX, 0.5f});
    slot->setPosition(at);
    addChild(slot, 5);
}

engine::Vec2 EditorScene::worldOfButton(const std::string& name) const {
    for (const Button& button : buttons) {
        if (button.name == name)
            return convertToWorldSpace(button.sprite->getPosition());
    }
    return {};
}

engine::Vec2 EditorScene::worldOfCode(char code) const {
    return palette ? palette->worldOfCode(code) : engine::Vec2{};
}

engine::Vec2 EditorScene::worldOfCell(CellIndex cell) const {
    return boardView->worldOfCell(cell);
}

engine::Vec2 EditorScene::worldOfFillButton(int row) const {
    return boardView->worldOfFillButton(row);
}

// Offers the touch to the buttons, the palette, the fill buttons and the board cells, in that
// order, and the first one hit takes it. Returning true claims the touch, so that its moves and
// its end arrive here as well.
bool EditorScene::onTouchBegan(engine::Touch* touch) {
    const engine::Vec2 at = touch->getLocation();
    if (paintingTouch)
        return false;  // one stroke at a time
    for (const Button& button : buttons) {
        if (button.sprite->getBoundingBox().containsPoint(convertToNodeSpace(at))) {
            pressed = &button;
            button.sprite->setScale(0.9f);
            return true;
        }
    }
    // Used by both the fill buttons and the cells, so the right button can clear a whole row.
    const char code = touch->getId() == kEraseTouch || !palette ? CellCode::kEmpty : palette->chosen();
    if (palette) {
        if (const auto chosen = palette->codeAt(at)) {
            palette->choose(*chosen);
            return true;
        }
    }
    if (const auto row = boardView->fillButtonAt(at)) {
        if (editor->fillRow(*row, code))
            changed();
        return true;
    }
    if (const auto cell = boardView->cellAt(at)) {
        // The id marks this touch as the stroke's owner; beginStroke is matched by the endStroke
        // in onTouchEnded.
        paintingTouch = touch->getId();
        editor->beginStroke();
        if (editor->paint(*cell, code))
            boardStale = true;
        return true;
    }
    return false;
}

void EditorScene::onTouchMoved(engine::Touch* touch) {
    // A touch that began on a button, the palette or a fill button paints nothing when dragged
    // over the board.
    if (!paintingTouch || *paintingTouch != touch->getId())
        return;
    const char code = touch->getId() == kEraseTouch || !palette ? CellCode::kEmpty : palette->chosen();
    if (const auto cell = boardView->cellAt(touch->getLocation())) {
        if (editor->paint(*cell, code))
            boardStale = true;
    }
}

void EditorScene::onTouchEnded(engine::Touch* touch) {
    if (pressed) {
        const Button* button = pressed;
        pressed = nullptr;
        // Back to full size first, so the release is tested against the button's whole area.
        // Letting go outside it drops the press.
        button->sprite->setScale(1);
        if (button->sprite->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation())))
            button->act();
        return;
    }
    if (paintingTouch && *paintingTouch == touch->getId()) {
        paintingTouch.reset();
        editor->endStroke();
        changed();
    }
}

// Each call sets the wait back to its full length, so a quick run of edits is rated once, after
// the last. The board is left to update, which rebuilds it once however many changes a frame
// brings.
void EditorScene::changed() {
    boardStale = true;
    refresh();
    ratingDue = kRatingDelay;
}

void EditorScene::refresh() {
    const LevelDrawing& drawing = editor->state().drawing;
    std::string heading = editor->levelFileName() + ": level " + std::to_string(editor->level());
    if (editor->chapter())
        heading += " (chapter " + std::to_string(*editor->chapter()) + ")";
    if (editor->unsaved())
        heading += " *";
    setText(title, heading, {left + kColumnWidth / 2, 1248}, kTitleSize, kWhite, 0.5f);
    const char* numberWords[] = {"Bubbles", editor->hexagon() ? "Size" : "Columns", "Colours"};
    for (int i = 0; i < 3; ++i) {
        const int value = drawing.number(static_cast<LevelDrawing::Number>(i), editor->hexagon());
        setText(numberLabels[static_cast<std::size_t>(i)],
                std::string(numberWords[i]) + " " + std::to_string(value), {left + 8 + 240.0f * i, 1132},
                kLineSize + 2);
    }
    setText(targetLabel, targetWords(), {left + 8, 1076}, kLineSize + 2);

    const std::vector<LevelFinding> findings = editor->findings();
    checkTexts.clear();
    for (const LevelFinding& finding : findings)
        checkTexts.push_back(finding.text);
    // This line makes checkTexts non-empty, so the colour below has to be judged by findings.
    if (checkTexts.empty())
        checkTexts.push_back("Checks: nothing wrong");
    for (engine::Sprite* label : checkLabels)
        label->removeFromParent();
    checkLabels.clear();
    for (std::size_t i = 0; i < std::min(checkTexts.size(), kShownChecks); ++i) {
        engine::Sprite* label = nullptr;
        setText(label, checkTexts[i], {left + 8, 262 - kLineGap * static_cast<float>(i)}, kLineSize,
                findings.empty() ? kGreen : kRed);
        checkLabels.push_back(label);
    }
}

std::string EditorScene::targetWords() const {
    // stepTarget refuses such a level too, so the words say why its buttons do nothing.
    if (!editor->chapter())
        return "Target: none (no chapter of the map plays this level)";
    const auto& target = editor->state().target;
    if (!target)
        return "Target: none yet (Kind adds one)";
    return "Target: " + describeTarget(static_cast<int>(target->type()), target->count, target->animalKind);
}

void EditorScene::update(float dt) {
    if (boardStale) {
        boardStale = false;
        boardView->show(*editor, editor->findings());
    }
    // The wait stands still during a stroke, so a half-drawn level is not sent to be rated.
    if (ratingDue && !paintingTouch) {
        *ratingDue -= dt;
        if (*ratingDue <= 0) {
            ratingDue.reset();
            // With no request, or no workers, the rater is told to cancel instead, so that it does
            // not go on with an earlier drawing.
            if (const auto request = editor->ratingRequest(cat_choice::currentCat());
                request && rater->available())
                rater->start(*request);
            else
                rater->cancel();
        }
    }
    // Polled before the texts are made, so they show the newest result in the same frame.
    rater->poll();
    refreshRating();
}

// Gathers the lines anew in each frame, but replaces the labels just when the joined text differs
// from what is shown, since each label costs a drawing and a new texture.
void EditorScene::refreshRating() {
    const LevelRating& rating = rater->rating();
    std::vector<std::string> lines;
    std::vector<int> colours;
    if (!rater->available()) {
        lines.push_back("Rating: off (no level bot workers)");
        colours.push_back(kWhite);
    } else if (!editor->ratingRequest(1)) {
        // The request above is asked for just to see whether there is one; the cat given there
        // does not reach the rater.
        lines.push_back("Rating: only a level a chapter of the map plays is rated");
        colours.push_back(kWhite);
    } else {
        // Indexed by the line's tone, so the order must follow that enum.
        const int tones[] = {kWhite, kGreen, kRed};
        for (const WordLine& line : ratingWords(rating, *editor->chapter())) {
            lines.push_back(line.text);
            colours.push_back(tones[static_cast<int>(line.tone)]);
        }
    }
    if (!statusText.empty()) {
        lines.push_back(statusText);
        colours.push_back(kGold);
    }
    std::string key;
    for (const std::string& line : lines)
        key += line + "\n";
    if (key == shownRatingKey)
        return;
    shownRatingKey = key;
    ratingTexts = lines;
    for (engine::Sprite* label : ratingLabels)
        label->removeFromParent();
    ratingLabels.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::Sprite* label = nullptr;
        setText(label, lines[i], {left + 8, 128 - kLineGap * static_cast<float>(i)}, kLineSize, colours[i]);
        ratingLabels.push_back(label);
    }
}

void EditorScene::save() {
    std::string error;
    if (editor->save(&error)) {
        statusText = "Saved " + editor->path();
        engine::log("editor: saved level %d to %s", editor->level(), editor->path().c_str());
    } else {
        statusText = "Not saved: " + error;
        engine::log("editor: %s", error.c_str());
    }
    // An empty key makes the next refreshRating draw the labels again, while refresh brings the
    // heading's star up to date.
    shownRatingKey.clear();
    refresh();
}

void EditorScene::stepNumber(LevelDrawing::Number which, int step) {
    const int value = editor->state().drawing.number(which, editor->hexagon());
    const int lowest = which == LevelDrawing::kBubbles ? BubbleClear::kFewestBubbles : 1;
    const int highest = which == LevelDrawing::kBubbles   ? 999
                        : which == LevelDrawing::kColumns ? BubbleClear::kMaxColumns
                                                          : CellCode::kColourCount;
    // A hexagon board's size is odd: a step of one would land on the same board.
    const int stride = which == LevelDrawing::kColumns && editor->hexagon() ? 2 : 1;
    // A classic board of 11 columns steps up to 12, a hexagon of size 7 to 9. At a limit the clamp
    // gives the old value, as with 999 bubbles and a step up, and nothing is changed.
    const int next = std::clamp(value + step * stride, lowest, highest);
    if (next != value && editor->setNumber(which, next))
        changed();
}

void EditorScene::stepTarget(int kindStep, int countStep, int animalStep) {
    if (!editor->chapter())
        return;
    ChapterTarget target = editor->state().target.value_or(ChapterTarget{});
    // A target without a kind gets the first one, whichever button was pressed.
    if (kindStep != 0 || target.kind == 0) {
        const int* found = std::find(std::begin(kTargetKinds), std::end(kTargetKinds), target.kind);
        // An unlisted kind counts as index -1 and so moves to the first entry, 1. From 1 the step
        // goes to 3, and from 6, at index 4, (4 + 1) % 5 leads back to 1.
        const std::ptrdiff_t index = found == std::end(kTargetKinds) ? -1 : found - std::begin(kTargetKinds);
        target.kind = kTargetKinds[static_cast<std::size_t>(index + 1) % std::size(kTargetKinds)];
    }
    target.count = std::clamp(target.count + countStep, 1, 99);
    // Runs from 1 up to kAnyAnimal and then back to 1.
    if (animalStep != 0)
        target.animalKind = target.animalKind % kAnyAnimal + 1;
    if (editor->setTarget(target))
        changed();
}

void EditorScene::cycleCat() {
    // Goes 1, 2, 3 and back to 1, which is why kCatNames has a blank entry at index 0.
    const int next = cat_choice::currentCat() % 3 + 1;
    cat_choice::openAndChooseCat(next);
    statusText = std::string("Plays as the ") + kCatNames[next] + " cat";
    // The cat is part of the rating request, so a new rating is due.
    changed();
}

void EditorScene::play() {
    if (!editor->kind()) {
        statusText = "The single-screen and plain boards are drawn here, not played";
        shownRatingKey.clear();
        return;
    }
    // Comes before the scene is made, which is given the mode, level and chapter but not the
    // drawing.
    editor->serveToGame();
    engine::Scene* game =
        GameScene::createScene(editor->kind()->mode, editor->level(), editor->chapter().value_or(0));
    if (!game) {
        statusText = "The level could not be opened; see the checks";
        shownRatingKey.clear();
        return;
    }
    // One button over the level brings the drawing back as it was.
    engine::Sprite* back = editor_pictures::button("Edit", 120, 56, kColours[kOrange]);
    // Above the peas bar, clear of the board and the shooter.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    back->setPosition({visible.width - 100, kBackButtonHeight});
    game->addChild(back, kBackZOrder);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Keeps a touch on the button from reaching the level under it; touches elsewhere are refused
    // in onTouchBegan and go on to the game.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [back](engine::Touch* touch) {
        return back->getBoundingBox().containsPoint(
            back->getParent()->convertToNodeSpace(touch->getLocation()));
    };
    // Popping brings back the editor's scene, which pushScene left in place below.
    listener->onTouchEnded = [](engine::Touch*) { engine::Director::getInstance()->popScene(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  back);
    engine::Director::getInstance()->pushScene(game);
}

// Brings the editor back once the game has left the level for some other scene. It does nothing
// while the editor's own scene or a level is running, or when no editor is open, so repeated calls
// do no harm.
void EditorScene::returnFromPlay() {
    EditorScene* editorScene = current();
    engine::Director* director = engine::Director::getInstance();
    const engine::Scene* running = director->getRunningScene();
    if (!editorScene || !running || running == editorScene->getParent() || showsALevel(running))
        return;
    director->popScene();
    // The editor starts no music of its own, so what the game left playing has to be stopped here.
    engine::AudioPlayer::get().stopBackgroundMusic();
}
