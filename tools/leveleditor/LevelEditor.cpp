/*
 * Holds one level and its chapter's target as a single EditorState and turns edits into steps that
 * can be undone. Each edit works on a copy of the current state and hands it to change, which
 * records history and swaps it in; undo and redo replace the state directly. Whether there is
 * something to save is found by comparing the current state with the one last opened or saved. For
 * playing and rating, the same state is written out as files holding just this level and target,
 * served to the game in place of its own or packed into a request.
 */
#include "tools/leveleditor/LevelEditor.h"

#include <filesystem>

#include "board/BubbleClear.h"
#include "board/SingleScreen.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/CommandLine.h"
#include "targets/TaskInfo.h"
#include "utility/ChapterTable.h"

namespace {

constexpr const char* kLevelFolder = "levels/";
constexpr const char* kSingleScreenFile = "singlescreen.xml";
constexpr const char* kPlainBoardFile = "bubbleclear.xml";
constexpr int kMostLevel = 10000;
constexpr int kNewLevelBubbles = 30;
constexpr int kNewLevelColumns = 11;
constexpr int kNewLevelColours = 4;

/// The target file that goes with a level file: "targetinfo.xml" above a "levels" folder, as
/// in the assets, or else beside the level file.
std::string targetFileFor(const std::filesystem::path& levelFile) {
    const std::filesystem::path folder = levelFile.parent_path();
    const std::filesystem::path home = folder.filename() == "levels" ? folder.parent_path() : folder;
    return (home / TaskInfo::kFileName).string();
}

}  // namespace

std::optional<LevelEditor> LevelEditor::open(const std::string& fileAndLevel, std::string* error) {
    std::string path = fileAndLevel;
    int level = 1;
    // The last colon splits off the level, so "a/b.xml:12" opens level 12 of "a/b.xml". Whatever
    // follows a colon must be a number in range: a path with a colon of its own needs ":N" added.
    if (const std::size_t colon = fileAndLevel.rfind(':'); colon != std::string::npos) {
        const auto number = wholeNumber(fileAndLevel.substr(colon + 1), 1, kMostLevel);
        if (!number) {
            *error = "--edit needs FILE or FILE:N with a level number N from 1 to " +
                     std::to_string(kMostLevel) + " (got '" + fileAndLevel + "')";
            return std::nullopt;
        }
        path = fileAndLevel.substr(0, colon);
        level = static_cast<int>(*number);
    }
    const std::string name = std::filesystem::path(path).filename().string();
    const BoardKind* kind = nullptr;
    for (const BoardKind& candidate : BoardKinds::all()) {
        if (candidate.levelFile == name)
            kind = &candidate;
    }
    if (!kind && name != kSingleScreenFile && name != kPlainBoardFile) {
        std::string names;
        for (const BoardKind& candidate : BoardKinds::all())
            names += std::string(candidate.levelFile) + ", ";
        *error = "the level file's name says its board kind: name it " + names + kSingleScreenFile + " or " +
                 kPlainBoardFile + " (got '" + name + "')";
        return std::nullopt;
    }
    // Without a kind, the single-screen and plain boards are drawn as classic ones.
    const DrawnBoard board = !kind                              ? DrawnBoard::Classic
                             : kind->mode == BoardKinds::kSpin  ? DrawnBoard::Spin
                             : kind->mode == BoardKinds::kSwing ? DrawnBoard::Swing
                                                                : DrawnBoard::Classic;
    auto document = LevelDocument::open(path, level, board != DrawnBoard::Classic, error);
    if (!document)
        return std::nullopt;
    LevelEditor editor(std::move(*document), board);
    editor.mapKind = kind;
    editor.fileName = name;
    editor.current.drawing = editor.document.original();
    // A kind off the map gets no chapter, and so no target document: setTarget then refuses and
    // save writes the level alone.
    if (kind && kind->onMap)
        editor.mapChapter = ChapterTable::chapterOf(kind->mode, level);
    if (editor.mapChapter) {
        auto targets = TargetDocument::open(targetFileFor(path), *editor.mapChapter, error);
        if (!targets)
            return std::nullopt;
        editor.current.target = targets->original();
        editor.targets = std::move(targets);
    }
    // Taken before the start header is filled in below, so a level the file lacks counts as
    // unsaved from the moment it opens.
    editor.saved = editor.current;
    // A level the file lacks starts as our boards are: 11 columns, four colours, a few bubbles.
    if (editor.current.drawing == LevelDrawing{})
        editor.current.drawing.header = {kNewLevelBubbles, kNewLevelColumns, kNewLevelColours};
    return editor;
}

bool LevelEditor::unsaved() const {
    return current != saved;
}

// Outside a stroke, the state being replaced goes into the history. During one, nothing is
// recorded here; endStroke records the whole stroke as one step.
bool LevelEditor::change(const EditorState& next) {
    if (next == current)
        return false;
    if (!strokeStart)
        history.changed(current);
    current = next;
    return true;
}

// A set strokeStart also marks that a stroke is going on, which is what change looks at.
void LevelEditor::beginStroke() {
    strokeStart = current;
}

bool LevelEditor::paint(CellIndex cell, char code) {
    EditorState next = current;
    if (!next.drawing.paint(shape(), cell, code))
        return false;
    return change(next);
}

// A stroke that ends on the state it began with, such as a click that changed no cell, leaves no
// step to undo.
void LevelEditor::endStroke() {
    if (strokeStart && *strokeStart != current)
        history.changed(*strokeStart);
    strokeStart.reset();
}

bool LevelEditor::fillRow(int row, char code) {
    EditorState next = current;
    return next.drawing.fillRow(shape(), row, code) && change(next);
}

bool LevelEditor::mirror() {
    EditorState next = current;
    return next.drawing.mirror(shape()) && change(next);
}

// Setting a number the header left out counts as a change even when the value equals the start
// value, because the header grows.
bool LevelEditor::setNumber(LevelDrawing::Number which, int value) {
    EditorState next = current;
    next.drawing.setNumber(which, value, hexagon());
    return change(next);
}

bool LevelEditor::setTarget(const ChapterTarget& target) {
    if (!mapChapter)
        return false;
    EditorState next = current;
    next.target = target;
    return change(next);
}

// Assigns the state without going through change, which would record the undo as a new edit.
bool LevelEditor::undo() {
    if (!history.canUndo())
        return false;
    current = history.undo(current);
    return true;
}

bool LevelEditor::redo() {
    if (!history.canRedo())
        return false;
    current = history.redo(current);
    return true;
}

// The level is written first, so when the target fails the level's file already has the new
// drawing. saved moves on only after both succeed, so unsaved stays true and another save writes
// both again.
bool LevelEditor::save(std::string* error) {
    if (!document.save(current.drawing, error))
        return false;
    if (targets && current.target && !targets->save(*current.target, error))
        return false;
    saved = current;
    return true;
}

std::vector<LevelFinding> LevelEditor::findings() const {
    return checkLevel(drawnBoard, current.drawing, current.target);
}

// With no chapter or no target the list is empty but still a well-formed file, which the rating
// can pass on.
std::string LevelEditor::targetAlone() const {
    if (!mapChapter || !current.target)
        return "<targets/>\n";
    const ChapterTarget& t = *current.target;
    return "<targets>\n  <target chapter=\"" + std::to_string(*mapChapter) + "\" kind=\"" +
           std::to_string(t.kind) + "\" count=\"" + std::to_string(t.count) + "\" star=\"" +
           std::to_string(t.starScore) + "\" animal=\"" + std::to_string(t.animalKind) + "\"/>\n</targets>\n";
}

// The texts are built at this call, so later edits reach the game only when it is called again.
// Without a chapter the game keeps its own target file.
void LevelEditor::serveToGame() const {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setReplacement(kLevelFolder + fileName, levelAlone());
    if (mapChapter)
        files->setReplacement(TaskInfo::kFileName, targetAlone());
}

// The paths and the chapter condition must match those in serveToGame, or a replacement would stay
// behind.
void LevelEditor::stopServing() const {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->clearReplacement(kLevelFolder + fileName);
    if (mapChapter)
        files->clearReplacement(TaskInfo::kFileName);
}

// The level is served before any create, since the boards are given just a number and read the
// level from "levels/" themselves. The replacements stay in place afterwards until stopServing is
// called.
BubbleClear* LevelEditor::createBoard() const {
    serveToGame();
    if (mapKind)
        return mapKind->create(level());
    if (fileName == kSingleScreenFile)
        return SingleScreen::create(level());
    return BubbleClear::create(level());
}

// Needs a map kind with complete rules and a chapter that plays the level. The texts come from the
// current state, so unsaved edits are rated too.
std::optional<RatingRequest> LevelEditor::ratingRequest(int cat) const {
    if (!mapKind || !mapChapter || !mapKind->rulesComplete)
        return std::nullopt;
    RatingRequest request;
    request.kindName = std::string(mapKind->name);
    request.level = level();
    request.levelText = levelAlone();
    request.targetText = targetAlone();
    request.levelFileName = fileName;
    request.games = LevelRater::kNoisyGames;
    request.carefulGames = LevelRater::kCarefulGames;
    request.cat = cat;
    return request;
}
