// The desktop program as a player or a script starts it: seeded runs that repeat to the byte,
// one clear line and exit code 2 for what cannot start, a second program refused on a profile
// in use, and the monkey playing every screen for five minutes of game time, its recording
// replaying to the same end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "ProfileLock.h"
#include "ProgramRun.h"
#include "assets/ZipFixture.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

// Reads in binary mode so the bytes compare exactly. A file that is not there gives an empty
// string, not an error, so two missing files would compare equal.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Headless runs on the built asset tree, each in a folder of its own.
class DesktopRunTest : public ::testing::Test {
protected:
    /// Runs pawpop headless on the built assets with `arguments`, in the test's folder.
    ProgramRun run(std::vector<std::string> arguments) {
        // The fixed flags go in front and a test's own arguments follow. A case that passes its
        // own --assets therefore comes after this one, and the refusals below expect the later
        // path to be the one reported.
        arguments.insert(arguments.begin(), {"--headless", "--assets", PAWPOP_ASSET_TREE});
        // Each run truncates pawpop.out and pawpop.err in this folder, so the output of an earlier
        // run survives only in the ProgramRun it returned.
        return runPawpop(arguments, folder.path());
    }
    /// A seeded level run of `frames` frames; its screenshot and profile, as bytes.
    std::pair<std::string, std::string> seededLevel(const std::string& name, const std::string& seed,
                                                    int frames) {
        // `name` keys both outputs, the profile folder and the PNG beside it. Calls within one
        // test need different names, or the second run would start on the first one's profile.
        const ProgramRun result =
            run({"--seed", seed, "--level", "1,1,1", "--frames", std::to_string(frames), "--profile-dir",
                 folder.file(name), "--screenshot", folder.file(name + ".png")});
        // EXPECT and not ASSERT, because ASSERT can only return from a void function. After a
        // failed run the caller still gets a pair, possibly of empty strings.
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return {bytesOf(folder.file(name + ".png")), bytesOf(folder.file(name + "/profile.dat"))};
    }

    // GoogleTest builds a new fixture object for each test, so no test meets a profile or a
    // recording left by another.
    TempFolder folder;
};

TEST_F(DesktopRunTest, TwoSeededRunsOfALevelGiveTheSameScreenshotAndProfile) {
    const auto first = seededLevel("first", "5", 900);
    const auto second = seededLevel("second", "5", 900);
    // Rules out the empty case first: without these two checks, runs that wrote nothing would
    // count as equal.
    ASSERT_FALSE(first.first.empty());
    ASSERT_FALSE(first.second.empty());
    // Compares inside EXPECT_TRUE so that a mismatch prints the short message and not the raw
    // bytes of two pictures.
    EXPECT_TRUE(first.first == second.first) << "the screenshots differ";
    EXPECT_TRUE(first.second == second.second) << "the profiles differ";
    // The counter-check: if the seed had no effect, the comparisons above would still hold, but
    // this one would fail.
    EXPECT_FALSE(seededLevel("other", "6", 900).first == first.first) << "another seed, another board";
}

// A newcomer's game shows the first-time hints; a seeded run shows none unless asked, so its
// pictures and recordings stay as they were.
TEST_F(DesktopRunTest, ASeededRunShowsNoHintsUnlessAskedWhileAPlainGameShowsThem) {
    // Unlike seededLevel, this leaves the seed to `extra`, so one of the runs can go without any
    // seed at all.
    const auto level = [&](const std::string& name, std::vector<std::string> extra) {
        std::vector<std::string> arguments = {
            "--level",       "1,1,1",           "--frames",     "400",
            "--profile-dir", folder.file(name), "--screenshot", folder.file(name + ".png")};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const ProgramRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return std::pair{bytesOf(folder.file(name + ".png")), bytesOf(folder.file(name + "/profile.dat"))};
    };
    // Searched for as plain text in the raw bytes of the profile, so the test relies on the
    // profile storing this key readably.
    const std::string seen = "hint_board_classic_seen";
    const auto seeded = level("seeded", {"--seed", "5"});
    const auto asked = level("asked", {"--seed", "5", "--hints"});
    const auto plain = level("plain", {});
    EXPECT_EQ(seeded.second.find(seen), std::string::npos) << "no hint in a seeded run";
    EXPECT_NE(asked.second.find(seen), std::string::npos) << "--hints asks for them";
    // Both runs use seed 5 and differ only in --hints, so a different picture comes from the
    // hints. The plain run has no fixed seed, so only its profile is looked at.
    EXPECT_FALSE(seeded.first == asked.first) << "the hint's card shows on the level";
    EXPECT_NE(plain.second.find(seen), std::string::npos) << "a plain game shows them";
}

TEST_F(DesktopRunTest, APlainRunLogsItsStartAndProfileFolderAndVerboseAddsThePlatformTraffic) {
    const auto level = [&](const std::string& name, std::vector<std::string> extra) {
        std::vector<std::string> arguments = {"--seed",   "2",   "--level",       "1,1,1",
                                              "--frames", "300", "--profile-dir", folder.file(name)};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return run(arguments);
    };
    const ProgramRun plain = level("plain", {});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    // ASSERT, because the next check indexes the first line. It also pins the quiet run to exactly
    // one line on stderr, so a new log line there breaks this test.
    ASSERT_EQ(plain.errorLines().size(), 1u) << plain.err;
    // The program ends the folder's path with a slash, although the argument was passed without
    // one.
    EXPECT_EQ(plain.errorLines()[0], "pawpop: progress is saved in " + folder.file("plain") + "/");

    const ProgramRun verbose = level("verbose", {"--verbose"});
    ASSERT_EQ(verbose.exitCode, 0) << verbose.err;
    EXPECT_NE(verbose.err.find("desktop peer: um_starlvel 1"), std::string::npos) << verbose.err;
    EXPECT_NE(verbose.err.find("QuorvelUtil::sendUserActionsOpt"), std::string::npos) << verbose.err;
}

TEST_F(DesktopRunTest, ALevelPlaysTheSameFromAZipArchiveOfTheAssets) {
    std::vector<engine::testing::ZipFixture::Entry> entries;
    const std::filesystem::path tree = PAWPOP_ASSET_TREE;
    for (const auto& file : std::filesystem::recursive_directory_iterator(tree)) {
        // Directories get no entry of their own; they show only in the file names, which are
        // relative to the tree and use forward slashes, as zip archives do.
        if (file.is_regular_file())
            entries.push_back({std::filesystem::relative(file.path(), tree).generic_string(),
                               engine::testing::ZipFixture::readBytes(file.path())});
    }
    engine::testing::ZipFixture::writeZip(folder.file("assets.zip"), entries);
    const auto fromFolder = seededLevel("folder", "5", 600);
    // Calls runPawpop directly because run() would put the folder tree's --assets in front. Seed,
    // level and the 600 frames match seededLevel, so the two runs differ only in where the assets
    // come from.
    const ProgramRun zipped = runPawpop(
        {"--headless", "--assets", folder.file("assets.zip"), "--seed", "5", "--level", "1,1,1", "--frames",
         "600", "--profile-dir", folder.file("zip"), "--screenshot", folder.file("zip.png")},
        folder.path());
    ASSERT_EQ(zipped.exitCode, 0) << zipped.err;
    EXPECT_TRUE(bytesOf(folder.file("zip.png")) == fromFolder.first) << "the screenshots differ";
    EXPECT_TRUE(bytesOf(folder.file("zip/profile.dat")) == fromFolder.second) << "the profiles differ";
}

TEST_F(DesktopRunTest, WhatCannotStartIsOneLineAndExitCodeTwo) {
    const std::string aFile = folder.write("not-a-folder", {'x'});
    const std::string damaged = folder.write("damaged.rec", {'p', 'a', 'w', 'p', 'o', 'p', '\n'});
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before its path is returned. The text is well formed up to an event, and only the end
    // line is absent.
    const std::string cutShort = [&] {
        std::ofstream(folder.file("cut.rec")) << "pawpop-recording 1\nseed 1\nclock 2025-06-01 12:00:00\n"
                                                 "screen 720 1280\n12 down 0 5 5\n";
        return folder.file("cut.rec");
    }();
    // A complete recording, so the two cases that replay it are refused for their profile folder
    // and not for the file.
    const std::string good = [&] {
        std::ofstream(folder.file("good.rec")) << "pawpop-recording 1\nseed 1\nclock 2025-06-01 12:00:00\n"
                                                  "screen 720 1280\nend 2\n";
        return folder.file("good.rec");
    }();
    std::filesystem::create_directories(folder.file("used"));
    // One byte is enough here: the case using this folder expects a refusal because a profile
    // exists, whatever it contains.
    folder.write("used/profile.dat", {'P'});
    const std::string unwritable = folder.file("no-such-folder/game.rec");

    struct Case {
        std::vector<std::string> arguments;
        std::string line;  // what the one line says
    };
    // Each case breaks one thing. The frame counts of 100000001 are one above the limit of
    // 100000000, so they test the boundary itself.
    const Case cases[] = {
        {{"--assets", folder.file("no-such-folder")},
         "--assets " + folder.file("no-such-folder") + ": there is no such folder"},
        {{"--assets", aFile}, "--assets " + aFile + " is neither a folder nor a zip archive"},
        {{"--replay", folder.file("none.rec"), "--profile-dir", folder.file("p")}, "there is no such file"},
        {{"--replay", damaged, "--profile-dir", folder.file("p")},
         "cannot replay " + damaged + ": line 1: not a recording"},
        {{"--replay", cutShort, "--profile-dir", folder.file("p")}, "cut short: it has no end line"},
        {{"--replay", good}, "--replay plays on a profile of its own"},
        {{"--replay", good, "--profile-dir", folder.file("used")},
         "(" + folder.file("used") + " holds a profile)"},
        {{"--monkey", "10"}, "the monkey plays on a profile folder of its own"},
        // A recording that could not be written, or not replayed, is refused before the game.
        {{"--record", unwritable, "--frames", "10", "--profile-dir", folder.file("p")},
         "cannot record: there is no folder " + folder.file("no-such-folder") + " to write " + unwritable},
        {{"--record", folder.path(), "--frames", "10", "--profile-dir", folder.file("p")},
         folder.path() + " is a folder"},
        {{"--record", folder.file("long.rec"), "--frames", "100000001", "--profile-dir", folder.file("p")},
         "a recording holds at most 100000000 frames"},
        {{"--monkey", "100000001", "--profile-dir", folder.file("m")}, "a recording holds at most"},
    };
    for (const Case& c : cases) {
        // The value after the first option, such as a path or a count, labels a failure. Every
        // case needs at least two arguments for this.
        SCOPED_TRACE(c.arguments[1]);
        const ProgramRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        // With exactly one line on stderr, the two searches below must both match that same line.
        // They look for substrings, so a case may give just the telling part of its message.
        ASSERT_EQ(result.errorLines().size(), 1u) << result.err;
        EXPECT_NE(result.err.find("pawpop: "), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(c.line), std::string::npos) << result.err;
    }
}

TEST_F(DesktopRunTest, AReplayInAWindowShowsTheScreenSizesItRecorded) {
    // Starts at 720 by 1280 and changes to 540 by 960 at 5, well before the end at 30, so the
    // closing screenshot must have the second size.
    std::ofstream(folder.file("resized.rec")) << "pawpop-recording 1\nseed 1\nclock 2025-06-01 12:00:00\n"
                                                 "screen 720 1280\n5 screen 540 960\nend 30\n";
    // Goes past run() because that would add --headless, and this replay is meant to have a
    // window.
    const ProgramRun replay =
        runPawpop({"--assets", PAWPOP_ASSET_TREE, "--replay", folder.file("resized.rec"), "--profile-dir",
                   folder.file("replay"), "--screenshot", folder.file("resized.png")},
                  folder.path());
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    // A PNG's width and height are the big-endian words at bytes 16 and 20.
    const std::string png = bytesOf(folder.file("resized.png"));
    // The height's last byte is at 23, so 24 bytes are needed before either word may be read.
    ASSERT_GE(png.size(), 24u);
    // The casts matter where char is signed. The height 960 ends in the bytes 03 C0, which give 3
    // * 256 + 192; without the cast C0 would extend to a negative int and the result would be -64.
    const auto word = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(word(16), 540);
    EXPECT_EQ(word(20), 960);
}

TEST_F(DesktopRunTest, ASecondProgramOnTheSameProfileIsRefused) {
    std::string error;
    auto held = ProfileLock::acquire(folder.path(), &error);  // this test plays the first program
    ASSERT_TRUE(held) << error;
    const ProgramRun second = run({"--frames", "30", "--profile-dir", folder.path()});
    // A profile in use ends with 1, unlike the 2 for arguments that cannot start.
    EXPECT_EQ(second.exitCode, 1);
    ASSERT_EQ(second.errorLines().size(), 1u) << second.err;
    // The lock is held by this test's own process, so its process id is the one the message must
    // name.
    EXPECT_NE(second.err.find("pawpop: another Pawpop (process " + std::to_string(::getpid()) +
                              ") is playing on the "
                              "profile in " +
                              folder.path()),
              std::string::npos)
        << second.err;
    EXPECT_FALSE(std::filesystem::exists(folder.file("profile.dat"))) << "the second program wrote nothing";

    // Gives the lock back. The same command then has to succeed, which shows that the lock alone
    // caused the refusal.
    held.reset();
    EXPECT_EQ(run({"--frames", "30", "--profile-dir", folder.path()}).exitCode, 0) << "free again";
}

TEST_F(DesktopRunTest, TheMonkeyPlaysFiveMinutesWithoutBreakingTheGameAndItsRecordingReplays) {
    // 18000 frames are 300 seconds at 60 frames a second, the five minutes of the test's name.
    const ProgramRun monkey =
        run({"--monkey", "18000", "--seed", "3", "--profile-dir", folder.file("monkey"), "--record",
             folder.file("monkey.rec"), "--screenshot", folder.file("monkey.png")});
    EXPECT_EQ(monkey.exitCode, 0) << monkey.lastErrorLine();
    EXPECT_NE(monkey.err.find("pawpop: monkey: 18000 frames with seed 3, every check held"),
              std::string::npos)
        << monkey.lastErrorLine();
    // It got past the loading screen to the title, the map and into a level without knowing
    // any of them, and says how many levels it entered and won.
    for (const char* screen : {"StartScene", "MapScene", "GameScene"})
        EXPECT_NE(monkey.err.find(screen), std::string::npos) << screen;
    std::smatch levels;
    // ASSERT, because the captured groups are read next. They point into monkey.err, which must
    // stay alive and unchanged until then.
    ASSERT_TRUE(std::regex_search(monkey.err, levels, std::regex("levels entered ([0-9]+), won ([0-9]+)")))
        << monkey.lastErrorLine();
    // Only entering a level is required; the number won is captured but may be zero.
    EXPECT_GE(std::stoi(levels[1]), 1) << monkey.lastErrorLine();

    // Passes neither seed nor monkey, so the run is driven by the recording. It needs a new
    // profile folder, since a replay is refused on one that already holds a profile.
    const ProgramRun replay = run({"--replay", folder.file("monkey.rec"), "--profile-dir",
                                   folder.file("replay"), "--screenshot", folder.file("replay.png")});
    EXPECT_EQ(replay.exitCode, 0) << replay.lastErrorLine();
    EXPECT_TRUE(bytesOf(folder.file("replay.png")) == bytesOf(folder.file("monkey.png")));
    EXPECT_TRUE(bytesOf(folder.file("replay/profile.dat")) == bytesOf(folder.file("monkey/profile.dat")));
}

}  // namespace
}  // namespace engine::testing
