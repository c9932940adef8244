// The generated audio folder as the game sees it: every file it names, each in the format
// its name says, the same bytes on every run, and nothing rewritten that did not change.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "AudioChecks.h"
#include "GenerateAudio.h"
#include "LogCapture.h"
#include "support/TempFolder.h"

namespace audiogen::testing {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

// The total allowed for the listed files is 8 × 1,048,576 = 8,388,608 bytes. Starting the product
// from std::uintmax_t keeps it in the type fs::file_size returns.
constexpr std::uintmax_t kAudioBudgetBytes = std::uintmax_t{8} * 1024 * 1024;

// Every file the game plays, as the game spells it.
std::vector<std::string> filesTheGameNames() {
    // Spelling and extension both matter: the names are compared with the directory listing, and
    // the extension decides which container the bytes must announce.
    std::vector<std::string> files = {
        "mapmusic.ogg",   "bgmusic1.ogg",    "bgmusic2.ogg",   "bgmusic3.ogg",      "throught.ogg",
        "break.ogg",      "dockover.ogg",    "cat.wav",        "rocket.ogg",        "egg.ogg",
        "woodgear.ogg",   "bubblelight.ogg", "bubblebomb.ogg", "winbom.ogg",        "catshoot1a.ogg",
        "catshoot1b.ogg", "catshoot1c.ogg",  "shoot.ogg",      "pullslingshot.ogg", "fail.ogg",
        "success.ogg",    "rabbit.ogg",      "cry.ogg",        "energy.ogg",        "energyfull.ogg",
        "exchange.ogg",   "mist.ogg",        "so.wav",         "animal.mp3",        "rewardcoin.mp3"};
    // The bound is inclusive: piano0 to piano21 add 22 names to the 30 above, 52 in all.
    for (int n = 0; n <= 21; ++n)
        files.push_back("piano" + std::to_string(n) + ".ogg");
    return files;
}

// The container a file's first bytes announce.
std::string containerOf(const std::vector<std::uint8_t>& bytes) {
    // The size is checked before the comparison, so a short buffer simply fails to match instead
    // of being read past its end. "WAVE" at 8, for instance, needs at least 12 bytes.
    auto startsWith = [&](const char* tag, std::size_t at = 0) {
        std::string text(tag);
        return bytes.size() >= at + text.size() && std::equal(text.begin(), text.end(), bytes.begin() + at);
    };
    if (startsWith("OggS"))
        return "ogg";
    // RIFF alone is a general container; the form type that makes it a wave file follows the tag
    // and a four-byte size, hence offset 8.
    if (startsWith("RIFF") && startsWith("WAVE", 8))
        return "wav";
    // The sync is eleven set bits: all of the first byte and the top three of the second. A second
    // byte of 0xFB passes, as 0xFB & 0xE0 is 0xE0. A file opening with an ID3 tag would be
    // reported as unknown.
    if (bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0)
        return "mp3";  // frame sync
    return "unknown";
}

// Lists the bare names directly inside the folder, without descending. A set makes the comparison
// independent of the order in which the directory is read.
std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

// One full generation shared by the tests of this suite.
class GeneratedTree : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The capture ends with this function, so its
    // lines are copied out, and the result is kept for a test to assert. The empty list of names
    // asks for every sound.
    static void SetUpTestSuite() {
        folder_ = new TempFolder();
        LogCapture log;
        made_ = generateAudio(folder_->path(), {});
        logged_ = log.lines();
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static fs::path audioFolder() { return *folder_ / "audio"; }

    // These are static because GoogleTest builds a new fixture object for each test, while the
    // generated folder has to outlive them all.
    static TempFolder* folder_;
    static bool made_;
    static std::vector<std::string> logged_;
};

TempFolder* GeneratedTree::folder_ = nullptr;
bool GeneratedTree::made_ = false;
std::vector<std::string> GeneratedTree::logged_;

TEST_F(GeneratedTree, MakesEveryFileTheGameNamesAndNothingElse) {
    ASSERT_TRUE(made_);
    std::vector<std::string> expected = filesTheGameNames();
    // Comparing whole sets catches a surplus file as well as a missing one.
    EXPECT_EQ(filesIn(audioFolder()), std::set<std::string>(expected.begin(), expected.end()));
    for (const std::string& name : expected) {
        std::optional<std::vector<std::uint8_t>> bytes = readFile(audioFolder() / name);
        ASSERT_TRUE(bytes) << name;
        EXPECT_EQ(containerOf(*bytes), fs::path(name).extension().string().substr(1)) << name;
    }
}

TEST_F(GeneratedTree, EveryScoreAndRecipeRunsWithoutComplaint) {
    // Even one line logged during the full generation fails this, so a score token that is skipped
    // with a message cannot slip through.
    EXPECT_EQ(logged_, std::vector<std::string>{});
}

TEST_F(GeneratedTree, ASecondRunGivesTheSameBytes) {
    // A separate empty folder forces every file to be made anew; in the shared folder, unchanged
    // files would be left alone.
    TempFolder again;
    ASSERT_TRUE(generateAudio(again.path(), {}));
    for (const std::string& name : filesTheGameNames()) {
        EXPECT_EQ(readFile(again / "audio" / name), readFile(audioFolder() / name)) << name;
    }
}

TEST_F(GeneratedTree, MatchesTheFilesTheBuildMadeInAnotherProcess) {
    for (const std::string& name : filesTheGameNames()) {
        EXPECT_EQ(readFile(fs::path(PAWPOP_BUILT_AUDIO_DIR) / name), readFile(audioFolder() / name)) << name;
    }
}

TEST_F(GeneratedTree, StaysWithinTheAudioBudget) {
    std::uintmax_t total = 0;
    for (const std::string& name : filesTheGameNames())
        total += fs::file_size(audioFolder() / name);
    EXPECT_LE(total, kAudioBudgetBytes);
}

TEST(GenerateAudioTest, MakesOnlyTheNamedSoundsAndGroups) {
    struct Case {
        std::vector<std::string> only;
        std::set<std::string> made;
    };
    std::set<std::string> notes;
    for (int n = 0; n <= 21; ++n)
        notes.insert("piano" + std::to_string(n) + ".ogg");
    // A sound may be asked for by stem or by full file name, and a group name such as "notes"
    // stands for all of its files.
    const Case cases[] = {
        {{"break"}, {"break.ogg"}},
        {{"so.wav", "rewardcoin"}, {"so.wav", "rewardcoin.mp3"}},
        {{"notes"}, notes},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        ASSERT_TRUE(generateAudio(folder.path(), c.only));
        EXPECT_EQ(filesIn(folder / "audio"), c.made);
    }
}

TEST(GenerateAudioTest, RefusesAnUnknownNameBeforeWritingAnything) {
    TempFolder folder;
    LogCapture log;
    // The valid name comes first, so a generator that wrote while still checking names would leave
    // an audio folder behind.
    EXPECT_FALSE(generateAudio(folder.path(), {"break", "brake"}));
    EXPECT_FALSE(fs::exists(folder / "audio"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("'brake'"), std::string::npos);
}

TEST(GenerateAudioTest, RewritesAFileOnlyWhenItsBytesChange) {
    TempFolder folder;
    const fs::path file = folder / "audio" / "break.ogg";
    ASSERT_TRUE(generateAudio(folder.path(), {"break"}));
    const std::optional<std::vector<std::uint8_t>> made = readFile(file);
    // Moving the time back a whole day makes a rewrite visible even where file times are coarse.
    const fs::file_time_type longAgo = fs::last_write_time(file) - std::chrono::hours(24);
    fs::last_write_time(file, longAgo);

    ASSERT_TRUE(generateAudio(folder.path(), {"break"}));
    EXPECT_EQ(fs::last_write_time(file), longAgo);  // the same bytes: left alone

    fs::resize_file(file, 100);  // damaged: it must be made again
    // Truncating the file touched its time, so it is set back again before the next run.
    fs::last_write_time(file, longAgo);
    ASSERT_TRUE(generateAudio(folder.path(), {"break"}));
    EXPECT_EQ(readFile(file), made);
    EXPECT_GT(fs::last_write_time(file), longAgo);
    EXPECT_EQ(filesIn(folder / "audio"), std::set<std::string>{"break.ogg"});  // no temporary left
}

TEST(GenerateAudioTest, ReportsAnOutputFolderItCannotWrite) {
    TempFolder folder;
    // A plain file takes the folder's name, so the folder cannot be created. The inner scope
    // closes the stream before generation starts.
    const fs::path blocker = folder / "audio";
    { std::ofstream(blocker) << "a file where the folder should be"; }
    LogCapture log;
    EXPECT_FALSE(generateAudio(folder.path(), {"break"}));
    EXPECT_FALSE(log.lines().empty());
}

}  // namespace
}  // namespace audiogen::testing
