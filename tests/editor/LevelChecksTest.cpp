// Each check the editor shows beside the board, on a small level that has just that fault,
// and a clean level of each kind that has none.
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/leveleditor/LevelChecks.h"
#include "tools/leveleditor/LevelEditor.h"

namespace {

// One row of the table: a board with its drawing and target go into checkLevel, and the expected
// findings are compared with what comes back.
struct Case {
    const char* what;
    DrawnBoard board;
    // The header's three numbers are bubbles, columns and colours, followed by the rows from the
    // top, one character for each cell.
    LevelDrawing drawing;
    std::optional<ChapterTarget> target;
    // The whole list in order, so an extra finding fails a row just as a missing one does.
    std::vector<LevelProblem> found;
    std::vector<CellIndex> cells;  // of the first problem found
};

// Fills in the star score, which no row here varies, so that a row states only the kind, the count
// and, where it matters, the animal.
ChapterTarget target(int kind, int count, int animal = kAnyAnimal) {
    return ChapterTarget{kind, count, ChapterTarget::kNewStarScore, animal};
}

// The five empty strings hold the places of rows 0 to 4, which puts the 'v' at row 5, column 5.
// That is the cell the two faulty spin boards are expected to report.
const std::vector<std::string> kSpinRows = {"", "", "", "", "", "00003v30000"};
// The 'u' stands in the top row at column 5, the cell reported when it is absent.
const std::vector<std::string> kSwingRows = {"00000u00000", "00003300000"};

TEST(LevelChecksTest, EachCheckFindsItsFaultOnASmallLevel) {
    // Cells are row then column, both from 0: in {"33333", "00700"} the 7 is at {1, 2}. Digits
    // from 3 up are colour slots, so 3 to 6 fit a four-colour level and 7 is slot 5. An off-centre
    // 'v' at column 4 is still reported at {5, 5}, where it belongs. A row of 12 characters on 11
    // columns, or rows too far down, name no cell, while a bubble in the hexagon's cut-off corner
    // names its own.
    const Case cases[] = {
        {"clean classic",
         DrawnBoard::Classic,
         {{30, 11, 4}, {"33445566334", "0w000000000"}},
         target(1, 1, 1),
         {},
         {}},
        {"clean spin", DrawnBoard::Spin, {{30, 11, 4}, kSpinRows}, target(3, 1), {}, {}},
        {"clean swing", DrawnBoard::Swing, {{30, 11, 4}, kSwingRows}, target(4, 1), {}, {}},
        {"spin without its centre",
         DrawnBoard::Spin,
         {{30, 11, 4}, {"", "", "", "", "", "00003330000"}},
         target(3, 1),
         {LevelProblem::NoSpinCentre},
         {{5, 5}}},
        {"spin centre off the middle",
         DrawnBoard::Spin,
         {{30, 11, 4}, {"", "", "", "", "", "0000v330000"}},
         std::nullopt,
         {LevelProblem::NoSpinCentre},
         {{5, 5}}},
        {"swing without its spider",
         DrawnBoard::Swing,
         {{30, 11, 4}, {"00000300000"}},
         std::nullopt,
         {LevelProblem::NoSpider},
         {{0, 5}}},
        {"colour slot 5 in a four-colour level",
         DrawnBoard::Classic,
         {{30, 11, 4}, {"33333", "00700"}},
         std::nullopt,
         {LevelProblem::ColoursBeyondCount},
         {{1, 2}}},
        {"a triangle in the top row",
         DrawnBoard::Classic,
         {{30, 11, 4}, {"333x3333333"}},
         std::nullopt,
         {LevelProblem::CreatureStuck},
         {{0, 3}}},
        {"a hexagon monster at the right edge",
         DrawnBoard::Classic,
         {{30, 11, 4}, {"33333333333", "3333333333z"}},
         std::nullopt,
         {LevelProblem::CreatureDoesNotFit},
         {{1, 10}}},
        {"a hexagon monster over a triangle's cells",
         DrawnBoard::Classic,
         {{30, 11, 4}, {"33333333333", "000x0000000", "00z00000000"}},
         std::nullopt,
         {LevelProblem::CreatureDoesNotFit},
         {{2, 2}}},
        {"a rhombus below the hexagon's last row",
         DrawnBoard::Spin,
         {{30, 11, 4}, {"", "", "", "", "", "00003v30000", "", "", "", "00000y00000"}},
         std::nullopt,
         {LevelProblem::CreatureDoesNotFit},
         {{9, 5}}},
        {"a row wider than the board",
         DrawnBoard::Classic,
         {{30, 11, 4}, {"333333333333"}},
         std::nullopt,
         {LevelProblem::RowsPastGrid},
         {}},
        {"a cell outside the hexagon",
         DrawnBoard::Spin,
         {{30, 11, 4}, {"3", "", "", "", "", "00003v30000"}},
         std::nullopt,
         {LevelProblem::RowsPastGrid},
         {{0, 0}}},
        {"rows below a spin board's last",
         DrawnBoard::Spin,
         {{30, 11, 4}, {"", "", "", "", "", "00003v30000", "", "", "", "", "", "00000300000"}},
         std::nullopt,
         {LevelProblem::RowsPastGrid},
         {}},
        {"save two rabbits with one rabbit",
         DrawnBoard::Classic,
         {{30, 11, 4}, {"33333", "0w0x0"}},
         target(1, 2, 1),
         {LevelProblem::TargetLacks},
         {}},
        {"save any two animals counts triangles",
         DrawnBoard::Classic,
         {{30, 11, 4}, {"33333", "0w0x0"}},
         target(1, 2, 4),
         {},
         {}},
        {"beat a monster without one",
         DrawnBoard::Classic,
         {{30, 11, 4}, {"33333"}},
         target(5, 1),
         {LevelProblem::TargetLacks},
         {}},
        {"a spider target on a spin board",
         DrawnBoard::Spin,
         {{30, 11, 4}, kSpinRows},
         target(4, 1),
         {LevelProblem::TargetLacks},
         {}},
        {"fish on a swing board",
         DrawnBoard::Swing,
         {{30, 11, 4}, kSwingRows},
         target(6, 3),
         {LevelProblem::TargetLacks},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<LevelFinding> findings = checkLevel(c.board, c.drawing, c.target);
        std::vector<LevelProblem> problems;
        // Reduces the findings to their kinds for the comparison. The wording is only required not
        // to be empty, so texts can change without touching the table.
        for (const LevelFinding& finding : findings) {
            problems.push_back(finding.problem);
            EXPECT_FALSE(finding.text.empty());
        }
        EXPECT_EQ(problems, c.found);
        // front() on an empty vector is undefined, hence the guard. A row that expected a finding
        // and got none has already failed just above.
        if (!findings.empty())
            EXPECT_EQ(findings.front().cells, c.cells);
    }
}

// The checks find nothing on the levels we ship, each with its chapter's target: a check that
// did would stop a designer for nothing.
TEST(LevelChecksTest, EveryShippedLevelPassesEveryCheck) {
    const std::filesystem::path levels = std::filesystem::path(PAWPOP_SOURCE_ASSETS) / "levels";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(levels)) {
        // Levels count from 1 and the loop has no limit of its own. Opening a number past the last
        // level still succeeds, as a new drawing, so the break below has to end it.
        for (int level = 1;; ++level) {
            std::string error;
            auto editor = LevelEditor::open(entry.path().string() + ":" + std::to_string(level), &error);
            // Leaves the whole test, because without an editor there is neither a level to check
            // nor a way to tell where the file ends.
            ASSERT_TRUE(editor) << error;
            // Either sign marks a level that the file does not hold: no rows, or a drawing that is
            // not saved yet. Numbers must therefore run without a gap, as the first absent one
            // ends the file.
            if (editor->state().drawing.rows.empty() || editor->unsaved())
                break;  // past the file's last level
            SCOPED_TRACE(entry.path().filename().string() + " level " + std::to_string(level));
            // ADD_FAILURE does not stop the loop, so one run lists every finding of every level,
            // each under the file and number traced above.
            for (const LevelFinding& finding : editor->findings())
                ADD_FAILURE() << finding.text;
            // Only a level that belongs to a chapter must have a target; the others pass without
            // one.
            if (editor->chapter())
                EXPECT_TRUE(editor->state().target) << "a chapter of the map has a target";
            ++checked;
        }
    }
    // Keeps the test from passing on nothing, as it would if the folder were empty or the loop
    // broke off at each file's first level.
    EXPECT_GT(checked, 60);
}

}  // namespace
