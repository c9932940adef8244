#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/BoardKinds.h"
#include "tools/leveleditor/EditHistory.h"
#include "tools/leveleditor/LevelChecks.h"
#include "tools/leveleditor/LevelDocument.h"
#include "tools/leveleditor/LevelRater.h"
#include "tools/leveleditor/TargetDocument.h"

class BubbleClear;

/// What the editor changes: the level as drawn and its chapter's target.
struct EditorState {
    LevelDrawing drawing;
    std::optional<ChapterTarget> target;
    bool operator==(const EditorState&) const = default;
};

/// One level open in the editor, without any picture: its file and its chapter's target,
/// the edits with their undo and redo, the checks, and what playing and rating it take.
class LevelEditor {
public:
    /// Opens "FILE:N" (level N of FILE) or "FILE" (its level 1). The file is named after its
    /// board kind ("classicalbubble.xml" …) and need not exist yet. Nothing, and what to do in
    /// `error`, otherwise.
    static std::optional<LevelEditor> open(const std::string& fileAndLevel, std::string* error);

    /// The board kind of the map or the level bot, or nullptr for the single-screen and plain
    /// boards, which the editor draws but does not play.
    const BoardKind* kind() const { return mapKind; }
    DrawnBoard board() const { return drawnBoard; }
    bool hexagon() const { return drawnBoard != DrawnBoard::Classic; }
    /// The level file's name, as the boards read it from "levels/".
    const std::string& levelFileName() const { return fileName; }
    int level() const { return document.level(); }
    const std::string& path() const { return document.path(); }
    /// The chapter of the map that plays the level, if one does.
    std::optional<int> chapter() const { return mapChapter; }
    /// Where the chapter's target is written.
    std::string targetPath() const { return targets ? targets->path() : std::string(); }

    const EditorState& state() const { return current; }
    BoardShape shape() const { return current.drawing.shape(hexagon()); }
    /// True when the drawing or the target differ from the files.
    bool unsaved() const;

    /// A stroke of painting: its cells are undone together.
    void beginStroke();
    /// Paints a cell during a stroke (or as one stroke of its own); true when it changed.
    bool paint(CellIndex cell, char code);
    void endStroke();
    /// Edits of their own, each undone in one step; true when something changed.
    bool fillRow(int row, char code);
    bool mirror();
    bool setNumber(LevelDrawing::Number which, int value);
    bool setTarget(const ChapterTarget& target);
    bool undo();
    bool redo();

    /// Writes the level (and the target, for a map chapter) to their files; false with the
    /// reason in `error`.
    bool save(std::string* error);
    /// What is wrong with the level as drawn.
    std::vector<LevelFinding> findings() const;

    /// A level file that holds only the level as drawn, and a target file that holds only the
    /// chapter's target, for playing and rating it.
    std::string levelAlone() const { return document.levelAlone(current.drawing); }
    std::string targetAlone() const;
    /// Serves the level as drawn (and its target) to the game in place of the asset tree's files.
    void serveToGame() const;
    /// Takes those back.
    void stopServing() const;
    /// Makes the level's board as the game would, from the level as drawn; the caller holds it.
    BubbleClear* createBoard() const;
    /// A rating of the level as drawn by the cat `cat`; nothing when no chapter plays it.
    std::optional<RatingRequest> ratingRequest(int cat) const;

private:
    LevelEditor(LevelDocument document, DrawnBoard board)
        : document(std::move(document)), drawnBoard(board) {}
    bool change(const EditorState& next);

    LevelDocument document;
    DrawnBoard drawnBoard;
    const BoardKind* mapKind = nullptr;
    std::string fileName;
    std::optional<int> mapChapter;
    std::optional<TargetDocument> targets;
    EditorState current;
    EditorState saved;
    EditHistory<EditorState> history;
    std::optional<EditorState> strokeStart;
};
