// The editor keeps level files byte for byte: every shipped file comes back unchanged, and a
// changed level rewrites only its own element, read back by the game's reader to the same cells.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "board/BoardKinds.h"
#include "board/LevelFile.h"
#include "support/TempFolder.h"
#include "tools/leveleditor/LevelDocument.h"

namespace {

// Checks that opening one level through LevelDocument and saving it changes no more of the file
// than the edit calls for. Each test puts a file into a temporary folder, opens a level of it by
// number, takes the drawing from original() and hands it, edited or not, to save(). The result is
// compared as raw bytes, and edited levels are also parsed by LevelFile to see that the cells
// match. The shipped assets are only read; all saving goes to copies in the fixture's folder.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The hexagon flag of LevelDocument::open has to be known before the file is opened, so it is
// taken from the file's name: the spin and swing files get true, all others false.
bool isHexagonFile(const std::string& name) {
    return name == BoardKinds::levelFileOf(BoardKinds::kSpin) ||
           name == BoardKinds::levelFileOf(BoardKinds::kSwing);
}

class LevelDocumentTest : public ::testing::Test {
protected:
    // Replaces any file of that name and returns its full path. The stream is a temporary, so it
    // is flushed and closed at the end of its statement and the file can be opened at once. Binary
    // mode keeps line endings as they are given, which the byte comparisons rely on.
    std::filesystem::path write(const std::string& name, const std::string& text) {
        std::filesystem::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    engine::testing::TempFolder folder;
};

TEST_F(LevelDocumentTest, EveryShippedLevelFileSavesBackByteForByte) {
    const std::filesystem::path levels = std::filesystem::path(PAWPOP_SOURCE_ASSETS) / "levels";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(levels)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::string shipped = readFile(entry.path());
        const std::filesystem::path copy = write(name, shipped);
        ++files;
        // Every level of the file, and one past the last, which opens empty and is not written.
        for (int level = 1; level <= 30; ++level) {
            std::string error;
            // Each round opens the copy the round before has saved, so a byte lost at one level
            // would also show at the later ones.
            auto document = LevelDocument::open(copy.string(), level, isHexagonFile(name), &error);
            ASSERT_TRUE(document) << error;
            // withLevel gives the new text in memory and save puts it in the file; both ways are
            // held to the shipped bytes.
            EXPECT_EQ(document->withLevel(document->original()), shipped) << "level " << level;
            ASSERT_TRUE(document->save(document->original(), &error)) << error;
            EXPECT_EQ(readFile(copy), shipped) << "level " << level;
        }
    }
    // The loop would pass on an empty folder too, so the number of files is pinned. A level file
    // added to the assets needs a new number here.
    EXPECT_EQ(files, 6);
}

TEST_F(LevelDocumentTest, AChangedLevelRewritesOnlyItsOwnElement) {
    const std::string name(BoardKinds::levelFileOf(BoardKinds::kClassic));
    const std::string shipped = readFile(std::filesystem::path(PAWPOP_SOURCE_ASSETS) / "levels" / name);
    const std::filesystem::path copy = write(name, shipped);
    std::string error;
    auto document = LevelDocument::open(copy.string(), 3, false, &error);
    ASSERT_TRUE(document) << error;
    LevelDrawing drawing = document->original();
    const BoardShape shape = drawing.shape(false);
    // Rows count from 0, so this is the seventh row. On 11 columns it becomes the run of eleven
    // fives looked for further down.
    ASSERT_TRUE(drawing.fillRow(shape, 6, '5'));
    drawing.setNumber(LevelDrawing::kBubbles, 44, false);
    ASSERT_TRUE(document->save(drawing, &error)) << error;

    const std::string saved = readFile(copy);
    for (int level = 1; level <= 19; ++level) {
        const auto before = LevelFile::parse(shipped, level, name);
        const auto after = LevelFile::parse(saved, level, name);
        ASSERT_TRUE(before && after) << level;
        if (level == 3) {
            EXPECT_EQ(after->rows, drawing.rowsToWrite(shape));
            // The header holds the numbers in the order bubbles, columns, colours: 44 was set
            // above, while 11 and 4 are the level's own and must survive the edit.
            EXPECT_EQ(after->header, (std::vector<int>{44, 11, 4}));
        } else {
            EXPECT_EQ(after->rows, before->rows) << level;
            EXPECT_EQ(after->header, before->header) << level;
        }
    }
    // The bytes before and after the level's element are the file's own, comments included.
    const std::size_t start = shipped.find("<level number=\"3\"");
    // The 8 is the length of the closing tag, so end is the first byte after the element.
    const std::size_t end = shipped.find("</level>", start) + 8;
    EXPECT_EQ(saved.substr(0, start), shipped.substr(0, start));
    // The rewritten element may differ in length, so the tail is counted from the back: as many
    // bytes as follow the element in the shipped file must close the saved one.
    EXPECT_EQ(saved.substr(saved.size() - (shipped.size() - end)), shipped.substr(end));
    EXPECT_NE(saved.find("  <level number=\"3\" bubbles=\"44\" columns=\"11\" colours=\"4\">\n    <row>"),
              std::string::npos);
    EXPECT_NE(saved.find("<row>55555555555</row>"), std::string::npos);

    // Undone by hand, the file is what it was.
    const auto shippedLevel = LevelDocument::open(write("again.xml", shipped).string(), 3, false, &error);
    // The shipped drawing comes from a second file and is saved through the first document, which
    // has already rewritten its element once. So a document has to find its level again after its
    // own save. The null check stands first, because the right side uses shippedLevel.
    ASSERT_TRUE(shippedLevel && document->save(shippedLevel->original(), &error)) << error;
    EXPECT_EQ(readFile(copy), shipped);
}

TEST_F(LevelDocumentTest, NewLevelsAndNewFilesAreWrittenInTheFilesOwnShape) {
    struct Case {
        const char* what;
        std::string before;  // "" for a file that does not exist yet
        std::string after;
    };
    const Case cases[] = {
        {"a new file", "",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<levels>\n  <level number=\"2\" bubbles=\"100\" "
         "columns=\"12\" colours=\"6\">\n    <row>035000000000</row>\n  </level>\n</levels>\n"},
        {"a level after the last one",
         "<levels>\n\t<level number=\"1\" bubbles=\"20\"><r>33</r></level>\n</levels>\n",
         "<levels>\n\t<level number=\"1\" bubbles=\"20\"><r>33</r></level>\n\t<level number=\"2\" "
         "bubbles=\"100\" "
         "columns=\"12\" colours=\"6\">\n\t  <row>035000000000</row>\n\t</level>\n</levels>\n"},
        {"a level given only some numbers keeps their names and gains the one set",
         "<levels>\n  <level n='2' b='30'/>\n</levels>\n",
         "<levels>\n  <level n='2' b='30' columns=\"12\">\n    <row>035000000000</row>\n  "
         "</level>\n</levels>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path path = folder / "levels.xml";
        // The cases share one path. Without the removal, a case that wants no file would open what
        // an earlier one left behind.
        std::filesystem::remove(path);
        if (!c.before.empty())
            write("levels.xml", c.before);
        std::string error;
        auto document = LevelDocument::open(path.string(), 2, false, &error);
        ASSERT_TRUE(document) << error;
        LevelDrawing drawing = document->original();
        // Sets the columns to the value they already read as, which makes them a number the level
        // states. In the last case only the bubbles were given, so columns="12" is added, while
        // the colours, never set, stay out of the element.
        drawing.setNumber(LevelDrawing::kColumns, drawing.number(LevelDrawing::kColumns, false), false);
        // Cells are row, then column: 3 at column 1 and 5 at column 2, filled up with zeros to
        // twelve columns, give 035000000000.
        ASSERT_TRUE(drawing.paint(drawing.shape(false), {0, 1}, '3'));
        ASSERT_TRUE(drawing.paint(drawing.shape(false), {0, 2}, '5'));
        ASSERT_TRUE(document->save(drawing, &error)) << error;
        EXPECT_EQ(readFile(path), c.after);
        const auto reread = LevelFile::parse(c.after, 2, "levels.xml");
        ASSERT_TRUE(reread);
        EXPECT_EQ(reread->rows, std::vector<std::string>{"035000000000"});
    }
}

TEST_F(LevelDocumentTest, AFileTheEditorCannotKeepIsRefused) {
    std::string error;
    // Both elements are left open, so open returns no document and puts its reason into error.
    EXPECT_FALSE(
        LevelDocument::open(write("broken.xml", "<levels><level number=\"1\">").string(), 1, false, &error));
    EXPECT_NE(error.find("not well-formed XML"), std::string::npos) << error;
}

}  // namespace
