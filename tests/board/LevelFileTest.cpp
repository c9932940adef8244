// Reading level files: levels found by their first attribute, header numbers by position,
// rows, and files that are missing or broken.
#include "BoardFixture.h"
#include "board/LevelFile.h"

namespace game::testing {
namespace {

using LevelFileTest = BoardFixture;

TEST_F(LevelFileTest, HeaderIsReadByPositionWhateverTheNames) {
    // The first child has zz="1", so asking for level 2 must pass over it. In the second, n is the
    // level number and the next three values form the header; w="77" is a fourth and is left out.
    const auto found = LevelFile::parse(
        R"(<root><q zz="1" bubbles="5"/><anything n="2" colours="40" x="9" y="4" w="77"><r>35</r><r/><r>8</r></anything></root>)",
        2, "t.xml");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->header, (std::vector<int>{40, 9, 4}));
    // The empty element stays as an empty string, so "8" keeps its index 2 instead of moving up a
    // row.
    EXPECT_EQ(found->rows, (std::vector<std::string>{"35", "", "8"}));
}

TEST_F(LevelFileTest, ReadingStopsAtTheFirstMissingOrNonNumericAttribute) {
    // In the last case reading ends at c="many", so d="4" is not taken although it is a number;
    // otherwise 4 would slip into the position meant for c.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {R"(<l a="1"/>)", {}},
        {R"(<l a="1" b="30"/>)", {30}},
        {R"(<l a="1" b="30" c="9"/>)", {30, 9}},
        {R"(<l a="1" b="30" c="many" d="4"/>)", {30}},
    };
    for (const auto& [element, header] : cases) {
        SCOPED_TRACE(element);
        const auto found = LevelFile::parse("<root>" + element + "</root>", 1, "t.xml");
        ASSERT_TRUE(found);
        EXPECT_EQ(found->header, header);
    }
    // The log is not cleared between the cases, so this one line is the total for all four:
    // attributes that are simply absent add none.
    ASSERT_EQ(logLines.size(), 1u);  // only the non-numeric value is worth a line
    EXPECT_NE(logLines[0].find("c=\"many\""), std::string::npos);
}

TEST_F(LevelFileTest, OnlyWholeDecimalNumbersThatFitAreNumbers) {
    struct Case {
        const char* value;
        // Length 3 means VALUE was accepted, length 1 that reading stopped there, before d.
        std::vector<int> header;  // what is read of b="30" c=VALUE d="4"
    };
    // Surrounding spaces are accepted, trailing letters are not. The large values probe the limits
    // of a 32-bit int: 2147483647 is the highest that fits, -2147483649 is one below the lowest,
    // and 4294967307 is 2^32 + 11, which would pass as 11 if it were cut to 32 bits.
    const Case cases[] = {
        {"9", {30, 9, 4}}, {"-3", {30, -3, 4}}, {" 9 ", {30, 9, 4}},  {"2147483647", {30, 2147483647, 4}},
        {"0x1F", {30}},    {"4abc", {30}},      {"4294967307", {30}}, {"-2147483649", {30}},
        {"3.0", {30}},     {"", {30}},          {"1e3", {30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("c=\"") + c.value + "\"");
        // Cleared for each case because the number of lines is compared per case below.
        logLines.clear();
        const auto found = LevelFile::parse(
            std::string(R"(<r><l a="1" b="30" c=")") + c.value + R"(" d="4"/></r>)", 1, "t.xml");
        ASSERT_TRUE(found);
        EXPECT_EQ(found->header, c.header);
        EXPECT_EQ(logLines.size(), c.header.size() == 1 ? 1u : 0u);
    }
    // The level number is read the same way: "0x1" is not level 1.
    EXPECT_FALSE(LevelFile::parse(R"(<r><l a="0x1" b="30"/></r>)", 1, "t.xml"));
    // An unreadable level number only rules out its own element; the search goes on to the next
    // one.
    EXPECT_TRUE(LevelFile::parse(R"(<r><l a="0x1" b="30"/><l a="1" b="31"/></r>)", 1, "t.xml"));
}

TEST_F(LevelFileTest, TheFirstElementOfTheLevelNumberWins) {
    // Level 3 stands twice, with 10 and 12. The element between them has no numeric level and must
    // not end or disturb the search.
    const auto found = LevelFile::parse(
        R"(<r><l a="3" b="10"/><l a="x" b="11"/><l a="3" b="12"/><l a="4" b="13"/></r>)", 3, "t.xml");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->header, std::vector<int>{10});
}

TEST_F(LevelFileTest, RowsPastAHundredAreIgnored) {
    std::string text = R"(<r><l a="1">)";
    // Each row holds the last digit of its index, so the final row kept shows where the cut fell:
    // index 99 gives "9", while keeping all 105 would end in "4".
    for (int row = 0; row < 105; ++row)
        text += "<row>" + std::to_string(row % 10) + "</row>";
    text += "</l></r>";
    const auto found = LevelFile::parse(text, 1, "t.xml");
    ASSERT_TRUE(found);
    ASSERT_EQ(found->rows.size(), 100u);
    EXPECT_EQ(found->rows.back(), "9");
    // One line covers all five surplus rows.
    ASSERT_EQ(logLines.size(), 1u);
}

TEST_F(LevelFileTest, MissingLevelBrokenFileAndMissingFileAreOneLineEach) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file
        const char* logged;
    };
    const Case cases[] = {
        {"no such level", R"(<r><l a="1"/></r>)", "has no level 2"},
        {"not XML", "<r><l a=\"2\">", "is not valid XML"},
        {"empty file", "", "is not valid XML"},
        {"no file", nullptr, "is missing"},
    };
    // Taken by reference because the file name below is worked out from the element's address
    // within the array.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLog();
        // A separate name per case keeps the "no file" case from finding a file written by an
        // earlier one.
        const std::string name = std::string("case") + std::to_string(&c - cases) + ".xml";
        // An empty string still creates a file of no length; only nullptr leaves the file out.
        if (c.content)
            writeAsset("levels/" + name, c.content);
        EXPECT_FALSE(LevelFile::load(name, 2));
        // Stops the test here on a wrong count, since the next lines read the first entry.
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("levels/" + name), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(c.logged), std::string::npos) << logLines[0];
    }
}

TEST_F(LevelFileTest, UnplayableNamesWhatIsWrongWithALevelWithoutLogging) {
    // The two literals join into one document. Level 1 has only "0" cells and an empty row, so it
    // holds no bubbles; the single "3" in level 2 is enough to make it playable.
    writeAsset("levels/few.xml", R"(<r><l a="1" b="20"><row>0000</row><row></row></l>)"
                                 R"(<l a="2" b="20"><row>0030</row></l></r>)");
    writeAsset("levels/broken.xml", "<r><l a=\"1\">");
    struct Case {
        const char* file;
        int level;
        const char* problem;  // "" when the level can be played
    };
    const Case cases[] = {
        {"few.xml", 2, ""},
        {"few.xml", 1, "levels/few.xml: level 1 has no bubbles"},
        {"few.xml", 3, "levels/few.xml has no level 3"},
        {"broken.xml", 1, "levels/broken.xml is not valid XML"},
        {"gone.xml", 1, "levels/gone.xml is missing"},
    };
    clearLog();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.level));
        // An empty result means playable; otherwise the text names the file and the problem.
        const std::string problem = LevelFile::unplayable(c.file, c.level);
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "");
        else
            EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
    }
    // Checked once after the loop, so a line logged by any of the five cases fails it. The message
    // is evaluated only on failure, when the log has a first entry.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

}  // namespace
}  // namespace game::testing
