// The target file keeps every byte but the values of the chapter's own entry, which the game's
// reader then reads as the editor wrote them.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/TempFolder.h"
#include "targets/TaskInfo.h"
#include "tools/leveleditor/TargetDocument.h"
#include "utility/ChapterTable.h"

namespace {

// Checks that TargetDocument rewrites the entry of one chapter in the target file and leaves the
// other bytes alone. Each test starts from a copy of the shipped file or a small text put in its
// place, opens a chapter, saves a ChapterTarget and compares raw bytes. Changed entries are also
// read back through TaskInfo::fromXml, so the text must be right for the game's reader as well.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TargetDocumentTest : public ::testing::Test {
protected:
    // Runs before each test, so every test has its own copy at path to overwrite. The text in
    // shipped stays as it was read and is what the saved files are measured against.
    void SetUp() override {
        shipped = readFile(std::filesystem::path(PAWPOP_SOURCE_ASSETS) / TaskInfo::kFileName);
        path = (folder / TaskInfo::kFileName).string();
        std::ofstream(path, std::ios::binary) << shipped;
    }

    engine::testing::TempFolder folder;
    std::string shipped;
    std::string path;
};

TEST_F(TargetDocumentTest, EveryChaptersTargetSavesBackByteForByte) {
    // All chapters are saved into the same copy one after another, so a byte changed by one save
    // would also fail the chapters after it.
    for (int chapter = 1; chapter <= ChapterTable::kChapterCount; ++chapter) {
        std::string error;
        auto document = TargetDocument::open(path, chapter, &error);
        // A document can open for a chapter that has no entry, and original() is then empty, so
        // both are checked before original() is dereferenced.
        ASSERT_TRUE(document && document->original()) << chapter << ": " << error;
        ASSERT_TRUE(document->save(*document->original(), &error)) << error;
        EXPECT_EQ(readFile(path), shipped) << "chapter " << chapter;
    }
}

TEST_F(TargetDocumentTest, AChangedTargetRewritesOnlyItsValues) {
    struct Case {
        const char* what;
        int chapter;
        ChapterTarget target;
        const char* written;  // the entry as it must stand in the file
    };
    // A target's values stand in the order kind, count, star, animal: {1, 4, 11500, 1} is written
    // as kind 1, count 4, star 11500 and animal 1.
    const Case cases[] = {
        {"fish become rabbits, gaining the animal",
         5,
         {1, 4, 11500, 1},
         "<target chapter=\"5\" kind=\"1\" count=\"4\" star=\"11500\" animal=\"1\"/>"},
        {"rabbits become triangles",
         1,
         {1, 2, 13500, 3},
         "<target chapter=\"1\" kind=\"1\" count=\"2\" star=\"13500\" animal=\"3\"/>"},
        {"animals become monsters, the animal kept as written",
         9,
         {5, 2, 16500, 4},
         "<target chapter=\"9\" kind=\"5\" count=\"2\" star=\"16500\" animal=\"4\"/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the shipped text back, because the comparisons below allow for one changed entry
        // only and the case before has changed another.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << shipped;
        std::string error;
        auto document = TargetDocument::open(path, c.chapter, &error);
        ASSERT_TRUE(document) << error;
        ASSERT_TRUE(document->save(c.target, &error)) << error;
        const std::string saved = readFile(path);
        EXPECT_NE(saved.find(c.written), std::string::npos) << saved.substr(0, 1200);
        // The closing quote belongs to the search: without it, chapter 1 would also match the
        // start of chapter 10.
        const std::string entry = "<target chapter=\"" + std::to_string(c.chapter) + "\"";
        const std::size_t start = shipped.find(entry);
        const std::size_t end = shipped.find('\n', start);
        EXPECT_EQ(saved.substr(0, start), shipped.substr(0, start));
        // The text before the entry is the same in both files, so start fits both. The entry's end
        // is looked up anew in the saved text, because new values can make the line longer or
        // shorter.
        EXPECT_EQ(saved.substr(saved.find('\n', start)), shipped.substr(end));
        const auto read = TaskInfo::fromXml(saved, c.chapter);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->type, c.target.type());
        EXPECT_EQ(read->count, c.target.count);
    }
}

TEST_F(TargetDocumentTest, AChapterWithoutAnEntryGainsOneAfterTheLast) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << "<targets>\n  <target chapter=\"1\" kind=\"6\" count=\"3\" star=\"9\"/>\n</targets>\n";
    std::string error;
    auto document = TargetDocument::open(path, 2, &error);
    ASSERT_TRUE(document) << error;
    // No entry for chapter 2 means no original target, yet the document is open and can be saved
    // to.
    EXPECT_FALSE(document->original());
    // kNewStarScore is written as 15000. The new entry goes on its own line before the closing
    // tag, indented like the one above it.
    ASSERT_TRUE(document->save({1, 2, ChapterTarget::kNewStarScore, 2}, &error)) << error;
    EXPECT_EQ(
        readFile(path),
        "<targets>\n  <target chapter=\"1\" kind=\"6\" count=\"3\" star=\"9\"/>\n  <target chapter=\"2\" "
        "kind=\"1\" count=\"2\" star=\"15000\" animal=\"2\"/>\n</targets>\n");
}

}  // namespace
