// The difficulty curve's tools: the level bot's options for the noisy player and its curve
// file, and the checks that say where a measured curve leaves its bands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/levelbot/LevelbotOptions.h"
#include "tools/levelcurve/CurveData.h"

namespace game::testing {
namespace {

using levelcurve::CurvePoint;

// Each row is parsed on its own. The zero in the spread column stands both for a refused row and
// for one whose spread is not compared, so "--spread=0" and the empty command line check
// acceptance alone.
TEST(DifficultyCurveTest, NoisyOptionsTakeASpreadInTenthsOfADegree) {
    struct Case {
        std::vector<std::string> arguments;
        bool accepted;
        float spread;  // 0: not noisy
    };
    const Case cases[] = {
        {{"--noisy"}, true, 3},
        {{"--spread", "2.5"}, true, 2.5f},
        {{"--spread=0"}, true, 0},
        {{"--spread", "20"}, true, 20},
        {{"--spread", "21"}, false, 0},
        {{"--spread", "2.55"}, false, 0},
        {{"--spread", "-1"}, false, 0},
        {{"--spread", "a"}, false, 0},
        {{"--noisy=4"}, false, 0},
        {{"--curve"}, false, 0},
        {{}, true, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto options = LevelbotOptions::parse(c.arguments, &error);
        EXPECT_EQ(options.has_value(), c.accepted)
            << (c.arguments.empty() ? "" : c.arguments[0]) << ": " << error;
        // Only a row that expects a spread above 0 looks at the value. The ASSERT comes before the
        // dereference because an empty optional must not be read.
        if (options && c.spread > 0) {
            ASSERT_TRUE(options->spread.has_value());
            EXPECT_FLOAT_EQ(*options->spread, c.spread);
        }
        // A refusal has to give its reason in the error text; an accepted row makes no demand on
        // that text.
        if (!options)
            EXPECT_FALSE(error.empty());
    }
}

// The first line of the text is the header, so the two data lines become entries 0 and 1, in file
// order.
TEST(DifficultyCurveTest, CurveFilesAreReadLineByLineAndBadLinesRefused) {
    std::string error;
    const auto read = levelcurve::readCurve(
        "kind,level,chapter,games,wins,median_shots_left\nspin,4,11,32,30,6.5\nclassic,1,1,32,32,19.0\n",
        &error);
    ASSERT_TRUE(read.has_value()) << error;
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].kind, "spin");
    EXPECT_EQ((*read)[0].chapter, 11);
    // The win rate is wins over games as a fraction, not a percentage: 30 / 32 = 0.9375.
    EXPECT_DOUBLE_EQ((*read)[0].winRate(), 30.0 / 32);
    EXPECT_DOUBLE_EQ((*read)[0].medianShotsLeft, 6.5);
    // One fault per line: 33 wins out of 32 games, two fields too few, a kind with a capital
    // letter, and a negative number of games.
    for (const char* bad : {"spin,4,11,32,33,1.0", "spin,4,11,32", "Spin,4,11,32,3,1", "spin,4,11,-1,0,0"}) {
        EXPECT_FALSE(levelcurve::readCurve(std::string("header\n") + bad + "\n", &error)) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

TEST(DifficultyCurveTest, WhatLeavesTheBandsIsNamed) {
    // A curve that fits: the opening won nearly always, then a gentle fall with a breather in
    // every six chapters and few of them.
    auto fitting = [] {
        std::vector<CurvePoint> points;
        for (int chapter = 1; chapter <= 60; ++chapter) {
            // Out of 32 games these are about 97% for chapters 1 to 10, 84% up to 30 and 62.5%
            // after that, each above the floor of its band.
            int wins = chapter <= 10 ? 31 : chapter <= 30 ? 27 : 20;
            // With a breather on each multiple of five, no run of six chapters is without one. At
            // 30 of 32 (93.75%) it also keeps chapters 5 and 10 over the opening band's 90%.
            if (chapter % 5 == 0)
                wins = 30;  // a breather
            points.push_back({"spin", chapter, chapter, 32, wins, 5});
        }
        return points;
    };
    EXPECT_TRUE(levelcurve::outsideBands(fitting()).empty());

    struct Case {
        const char* name;
        int chapter;
        int wins;
        const char* said;
    };
    // Each row spoils one chapter of the fitting curve: 28 of 32 is 87.5%, under 90%, and 18 of 32
    // is 56.25%, under 60%. Chapter 35 is the only breather from 31 to 36, since its neighbours
    // are 30 and 40.
    const Case cases[] = {
        {"a level never won", 44, 0, "chapter 44 (spin 44) was never won"},
        {"an opening level lost too often", 3, 28, "under the opening band's 90%"},
        {"a middle level under its band", 17, 18, "under the middle band's 60%"},
        {"no breather in six chapters", 35, 20, "chapters 31 … 36 hold no breather"},
    };
    for (const Case& c : cases) {
        std::vector<CurvePoint> points = fitting();
        // Chapters count from 1 and the points from 0, so chapter 44 is point 43.
        points[static_cast<std::size_t>(c.chapter - 1)].wins = c.wins;
        const std::vector<std::string> said = levelcurve::outsideBands(points);
        // Exactly one message may come of one spoilt chapter: a level never won is not also
        // reported as under its band.
        ASSERT_EQ(said.size(), 1u) << c.name;
        EXPECT_NE(said[0].find(c.said), std::string::npos) << c.name << ": " << said[0];
    }

    // A late map won almost always does not rise.
    std::vector<CurvePoint> flat = fitting();
    for (CurvePoint& point : flat)
        point.wins = 32;
    // This curve may break more than one rule, so only the last message is checked, which must be
    // the one about the rise.
    const std::vector<std::string> said = levelcurve::outsideBands(flat);
    ASSERT_FALSE(said.empty());
    EXPECT_NE(said.back().find("too easy to rise"), std::string::npos) << said.back();
}

TEST(DifficultyCurveTest, TheTableGoesBetweenThePagesMarkers) {
    const std::string page = "intro\n<!-- a -->\nold table\n<!-- b -->\nafter\n";
    // Both markers and the line break after the first one stay, so the page can be filled again
    // later.
    EXPECT_EQ(levelcurve::replaceBetween(page, "<!-- a -->", "<!-- b -->", "new\n"),
              "intro\n<!-- a -->\nnew\n<!-- b -->\nafter\n");
    // Without the markers the result is empty rather than the page unchanged, so a caller can tell
    // that nothing was replaced.
    EXPECT_FALSE(levelcurve::replaceBetween("no markers\n", "<!-- a -->", "<!-- b -->", "x"));
}

}  // namespace
}  // namespace game::testing
