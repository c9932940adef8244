// The desktop program's command line: every option, and a clear message for each mistake.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DesktopOptions.h"

namespace {

using Arguments = std::vector<std::string>;

// Options that take a value are given here both as two arguments ("--frames", "120") and as one
// joined by an equals sign ("--screenshot=shot.png"), mixed in a single command line, so neither
// spelling may disturb the reading of the next option. The window size is written with a capital
// X, which must split 600X800 just as a small one would.
TEST(DesktopOptionsTest, ReadsEveryOptionInBothSpellings) {
    std::string error;
    const auto options = DesktopOptions::parse(
        {"--headless", "--frames", "120", "--screenshot=shot.png", "--seed", "4294967295", "--profile-dir",
         "p", "--window=600X800", "--assets", "a", "--level", "3,2,4", "--cat=2", "--verbose", "--hints"},
        &error);
    // The assertion ends the test when parsing fails, so the lines below never dereference an
    // empty result.
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->screenshot, "shot.png");
    // 4294967295 is 2^32 - 1, the largest seed accepted; the table of mistakes holds the next
    // number, 4294967296, which must be refused.
    EXPECT_EQ(options->seed, 4294967295u);
    EXPECT_EQ(options->profileDir, "p");
    EXPECT_EQ(options->windowWidth, 600);
    EXPECT_EQ(options->windowHeight, 800);
    EXPECT_EQ(options->assets, "a");
    // The three numbers keep the order they were typed in: mode 3, ordinal 2, chapter 4. The
    // parentheses stop the macro from taking the commas inside the braces as separators between
    // its own arguments.
    EXPECT_EQ(options->level, (LevelOption{3, 2, 4}));
    EXPECT_EQ(options->cat, 2);
    EXPECT_TRUE(options->verbose);
    EXPECT_TRUE(options->hints);
    EXPECT_FALSE(options->help);

    // An empty command line is valid, and whatever was not given must read as false, so that
    // callers can tell "not given" from a chosen value.
    const auto none = DesktopOptions::parse({}, &error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->headless);
    EXPECT_FALSE(none->frames);
    EXPECT_FALSE(none->seed);
    EXPECT_FALSE(none->level);
    EXPECT_FALSE(none->cat);
    EXPECT_FALSE(none->verbose);
    EXPECT_FALSE(none->hints);
    EXPECT_TRUE(DesktopOptions::parse({"--help"}, &error)->help);

    // Recording goes together with a seed and a monkey run. A replay accepts --headless and
    // --profile-dir, but the table of mistakes shows it refusing --seed, --level, --window,
    // --hints and --record.
    const auto recorded = DesktopOptions::parse({"--record", "r.rec", "--monkey=600", "--seed", "3"}, &error);
    ASSERT_TRUE(recorded) << error;
    EXPECT_EQ(recorded->record, "r.rec");
    EXPECT_EQ(recorded->monkey, 600);
    const auto replayed =
        DesktopOptions::parse({"--replay=r.rec", "--headless", "--profile-dir", "p"}, &error);
    ASSERT_TRUE(replayed) << error;
    EXPECT_EQ(replayed->replay, "r.rec");
}

TEST(DesktopOptionsTest, ReadsEachRenderer) {
    const std::pair<const char*, engine::RendererKind> cases[] = {
        {"software", engine::RendererKind::Software},
        {"gpu", engine::RendererKind::Gpu},
        {"gles", engine::RendererKind::Gles},
    };
    for (const auto& [name, kind] : cases) {
        std::string error;
        const auto options = DesktopOptions::parse({"--renderer", name}, &error);
        ASSERT_TRUE(options) << name << ": " << error;
        EXPECT_EQ(options->renderer, kind) << name;
    }
    // Passing a null error pointer is allowed, and with no --renderer the field stays unset
    // instead of falling back to one of the three kinds.
    EXPECT_FALSE(DesktopOptions::parse({}, nullptr)->renderer) << "the display chooses";
}

struct BadCase {
    Arguments arguments;
    const char* mentioned;  // the message names what is wrong
};

class DesktopOptionsErrorTest : public ::testing::TestWithParam<BadCase> {};

// Each case must both return no options and fill in the message. The match is on a fragment, so
// the wording around it can change without breaking the test.
TEST_P(DesktopOptionsErrorTest, SaysWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(DesktopOptions::parse(GetParam().arguments, &error));
    EXPECT_NE(error.find(GetParam().mentioned), std::string::npos) << error;
}

// The cases sit on both sides of the limits: board kind 5 and chapter 61 are one too high, ordinal
// 0 and cat 0 one too low. "12x" must be refused whole, not read as 12. Some pairs are wrong only
// in combination: --monkey 10 and --frames 5 would each pass alone, while --workers 2 fails for
// want of --edit. No name generator is given, so a failing case is reported by its position in
// this list.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, DesktopOptionsErrorTest,
    ::testing::Values(
        BadCase{{"--fullscreen"}, "unknown option '--fullscreen'"}, BadCase{{"--frames"}, "--frames needs"},
        BadCase{{"--frames", "0"}, "--frames needs"}, BadCase{{"--frames", "12x"}, "'12x'"},
        BadCase{{"--seed", "-1"}, "--seed needs"}, BadCase{{"--seed", "4294967296"}, "--seed needs"},
        BadCase{{"--window", "800"}, "WIDTHxHEIGHT"}, BadCase{{"--window", "0x800"}, "WIDTHxHEIGHT"},
        BadCase{{"--window=450x"}, "WIDTHxHEIGHT"}, BadCase{{"--screenshot"}, "--screenshot needs"},
        BadCase{{"--assets="}, "--assets needs"}, BadCase{{"--profile-dir"}, "--profile-dir needs"},
        BadCase{{"--headless=yes"}, "--headless takes no value"},
        BadCase{{"--verbose=1"}, "--verbose takes no value"},
        BadCase{{"--hints=no"}, "--hints takes no value"},
        BadCase{{"--replay", "r", "--hints"}, "--replay takes the seed"},
        BadCase{{"--level"}, "MODE,ORDINAL,CHAPTER"}, BadCase{{"--level", "1,1"}, "'1,1'"},
        BadCase{{"--level", "5,1,1"}, "board kind 1 to 4"}, BadCase{{"--level=1,0,1"}, "'1,0,1'"},
        BadCase{{"--level", "1,1,61"}, "chapter 1 to 60"}, BadCase{{"--level", "1,1,1,1"}, "'1,1,1,1'"},
        BadCase{{"--cat"}, "--cat needs 1 (pink)"}, BadCase{{"--cat", "4"}, "(got '4')"},
        BadCase{{"--cat=0"}, "(got '0')"}, BadCase{{"--record"}, "--record needs a file name"},
        BadCase{{"--replay="}, "--replay needs a file name"}, BadCase{{"--monkey", "0"}, "--monkey needs"},
        BadCase{{"--monkey", "10", "--frames", "5"}, "leave out --frames"},
        BadCase{{"--replay", "r", "--seed", "1"}, "--replay takes the seed"},
        BadCase{{"--replay", "r", "--level", "1,1,1"}, "--replay takes the seed"},
        BadCase{{"--replay", "r", "--window", "90x160"}, "--replay takes the seed"},
        BadCase{{"--replay", "r", "--record", "s"}, "--replay takes the seed"},
        BadCase{{"--renderer", "vulkan"}, "or gles (the phone's OpenGL ES 2 renderer"},
        BadCase{{"--renderer"}, "--renderer needs software"},
        BadCase{{"--edit"}, "--edit needs a level file"},
        BadCase{{"--edit", "a.xml", "--level", "1,1,1"}, "leave out --level and --monkey"},
        BadCase{{"--edit", "a.xml", "--monkey", "60"}, "leave out --level and --monkey"},
        BadCase{{"--workers", "2"}, "give it with --edit"},
        BadCase{{"--edit", "a.xml", "--workers", "-1"}, "--workers needs"}));

// The list is kept by hand, so a new option is checked only once it is added here. "gles" is a
// value of --renderer, listed so that the help must name it as well.
TEST(DesktopOptionsTest, UsageNamesEveryOption) {
    const std::string usage = DesktopOptions::usage();
    for (const char* option :
         {"--headless", "--frames", "--screenshot", "--seed", "--window", "--assets", "--profile-dir",
          "--level", "--cat", "--record", "--replay", "--monkey", "--verbose", "--hints", "--edit",
          "--workers", "--renderer", "gles", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
