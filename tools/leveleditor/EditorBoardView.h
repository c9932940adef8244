#pragma once

#include <optional>
#include <vector>

#include "board/BoardGeometry.h"
#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "tools/leveleditor/LevelChecks.h"

class BubbleClear;
class LevelEditor;

/// The level as drawn, shown as the game shows it: the kind's own board made from the drawing,
/// scaled into a box, with a dot on every free cell that can be painted, a ring round each
/// cell a check points at, a mark on the random colours, and a fill button beside each row.
class EditorBoardView : public engine::Node {
public:
    /// Rows a classic board shows at least, and at most (the rest of its hundred lie below).
    static constexpr int kFewestRows = 9;
    static constexpr int kMostRows = 14;
    /// The width kept on the left for the rows' fill buttons.
    static constexpr float kFillColumn = 56;

    /// A view filling `box` of its parent.
    static EditorBoardView* create(engine::Rect box);
    using Node::init;
    bool init(engine::Rect box);

    /// Makes the board again from the level as drawn, with the cells the findings point at.
    void show(const LevelEditor& editor, const std::vector<LevelFinding>& findings);
    /// The cell of the board under a world point, if any.
    std::optional<CellIndex> cellAt(engine::Vec2 world) const;
    /// The row whose fill button lies under a world point, if any.
    std::optional<int> fillButtonAt(engine::Vec2 world) const;
    /// Where a cell's centre, or a row's fill button, lies in the world.
    engine::Vec2 worldOfCell(CellIndex cell) const;
    engine::Vec2 worldOfFillButton(int row) const;
    /// The rows shown.
    int shownRows() const { return rows; }

private:
    engine::Rect box;
    engine::Node* holder = nullptr;  // scaled; the board and the marks inside it
    BubbleClear* board = nullptr;
    BoardShape shape;
    int rows = 0;
    std::vector<engine::Node*> fillButtons;
};
