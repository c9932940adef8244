// The editor's rating is the level bot's: the same noisy games, shared out among worker
// processes, add up to the figures `levelbot --noisy` gives for the same level and seeds.
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/TempFolder.h"
#include "tools/leveleditor/LevelEditor.h"
#include "tools/leveleditor/LevelRater.h"

namespace {

constexpr int kGames = 5;
constexpr int kWorkers = 3;  // two noisy workers and the careful one

/// The curve line `levelbot --noisy` writes for one level: games, wins, median shots left.
std::string levelbotCurve(const std::string& kind, int level, const engine::testing::TempFolder& folder) {
    const std::string curve = (folder / "curve.csv").string();
    const std::string command = std::string(PAWPOP_LEVELBOT) + " --mode " + kind + " --level " +
                                std::to_string(level) + " --noisy --seeds " + std::to_string(kGames) +
                                " --assets " + PAWPOP_ASSET_TREE + " --curve " + curve + " > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(curve);
    std::string header, line;
    std::getline(in, header);
    std::getline(in, line);
    // "kind,level,chapter,games,wins,median": the last three.
    std::size_t cut = line.find(',');
    for (int comma = 0; comma < 2; ++comma)
        cut = line.find(',', cut + 1);
    return line.substr(cut + 1);
}

TEST(LevelRaterTest, TheRatingOfAShippedLevelIsTheLevelBots) {
    // Of this process: the suite also runs whole beside its tests run one by one.
    const engine::testing::TempFolder folder;
    std::filesystem::create_directories(folder / "levels");
    std::filesystem::copy_file(std::filesystem::path(PAWPOP_SOURCE_ASSETS) / "levels/spinbubble.xml",
                               folder / "levels/spinbubble.xml",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(std::filesystem::path(PAWPOP_SOURCE_ASSETS) / "targetinfo.xml",
                               folder / "targetinfo.xml", std::filesystem::copy_options::overwrite_existing);
    std::string error;
    auto editor = LevelEditor::open((folder / "levels/spinbubble.xml").string() + ":1", &error);
    ASSERT_TRUE(editor) << error;
    auto request = editor->ratingRequest(1);
    ASSERT_TRUE(request);
    request->games = kGames;
    request->carefulGames = 2;

    LevelRater rater(PAWPOP_LEVELBOT, PAWPOP_ASSET_TREE, kWorkers);
    ASSERT_TRUE(rater.available());
    rater.start(*request);
    rater.finish();
    const LevelRating& rating = rater.rating();
    EXPECT_FALSE(rating.failed);
    EXPECT_EQ(rating.played, kGames);
    EXPECT_EQ(rating.carefulPlayed, 2);
    EXPECT_TRUE(rating.carefulWon);
    char figures[64];
    std::snprintf(figures, sizeof figures, "%d,%d,%.1f", rating.played, rating.won, rating.medianShotsLeft);
    EXPECT_EQ(figures, levelbotCurve("spin", 1, folder));
}

TEST(LevelRaterTest, AStartCancelsTheRatingUnderWayAndALevelTheBotCannotOpenFails) {
    LevelRater rater(PAWPOP_LEVELBOT, PAWPOP_ASSET_TREE, 2);
    RatingRequest request;
    request.kindName = "classic";
    request.level = 1;
    request.levelFileName = "classicalbubble.xml";
    request.levelText =
        "<levels><level number=\"1\" bubbles=\"30\" columns=\"11\" "
        "colours=\"4\"><row>33</row></level></levels>";
    request.targetText = "<targets/>";
    request.games = 4;
    rater.start(request);
    request.level = 77;  // no chapter plays it: the level bot refuses it
    rater.start(request);
    rater.finish();
    EXPECT_TRUE(rater.rating().failed);
    EXPECT_EQ(rater.rating().played, 0);
    EXPECT_FALSE(rater.rating().running());
}

}  // namespace
