// The words of the rating say where a level lands in its chapter's band of the difficulty curve
// only once all its games are in, and whether the careful bot can win it.
#include <gtest/gtest.h>

#include "tools/leveleditor/RatingWords.h"

namespace {

// Checks the lines ratingWords makes of a rating and a chapter: the noisy bot's figures, the
// chapter's band and the careful bot's result, in that order. The helper builds a rating with all
// games played, so a case varies only the wins and whether the careful bot won. Text and tone are
// compared exactly, so a changed wording must be changed here too.
LevelRating finished(int won, bool carefulWon = true) {
    LevelRating rating;
    rating.games = rating.played = 32;
    rating.won = won;
    rating.medianShotsLeft = 12.5;
    rating.carefulGames = rating.carefulPlayed = 4;
    rating.carefulWon = carefulWon;
    return rating;
}

TEST(RatingWordsTest, TheBandsVerdictWaitsForEveryGame) {
    struct Case {
        const char* what;
        LevelRating rating;
        int chapter;
        WordLine noisy;
        WordLine band;
        WordLine careful;
    };
    // With 10 of 32 games played, the share is taken of the games played: 9 of 10 is 90 %, not 9
    // of 32. A careful bot without a win after one game of four is still plain, not bad.
    LevelRating running = finished(9);
    running.played = 10;
    running.carefulPlayed = 1;
    running.carefulWon = false;
    // The shares are rounded for the text: 30 of 32 is 93.75 % and reads 94, 20 of 32 is 62.5 %
    // and reads 62. Being above a band counts as good, being below it as bad.
    const Case cases[] = {
        {"an opening level won often enough",
         finished(30),
         5,
         {"Noisy bot: won 30/32 (94 %), median shots left 12.5", WordTone::Plain},
         {"Chapters 1-10, the opening band: won 90 % or more; in it", WordTone::Good},
         {"Careful bot: can win it", WordTone::Good}},
        {"an opening level too hard",
         finished(20),
         5,
         {"Noisy bot: won 20/32 (62 %), median shots left 12.5", WordTone::Plain},
         {"Chapters 1-10, the opening band: won 90 % or more; below it", WordTone::Bad},
         {"Careful bot: can win it", WordTone::Good}},
        {"a late breather the careful bot never wins",
         finished(31, false),
         40,
         {"Noisy bot: won 31/32 (97 %), median shots left 12.5", WordTone::Plain},
         {"Chapters 31-60, the late band: won 25 % to 90 %; above it, a breather", WordTone::Good},
         {"Careful bot: never won it in 4 games", WordTone::Bad}},
        {"games still under way",
         running,
         15,
         {"Noisy bot: playing 10/32, won 9/10 (90 %), median shots left 12.5", WordTone::Plain},
         {"Chapters 11-30, the middle band: won 60 % to 95 %", WordTone::Plain},
         {"Careful bot: playing 1/4", WordTone::Plain}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ratingWords(c.rating, c.chapter), (std::vector<WordLine>{c.noisy, c.band, c.careful}));
    }
    LevelRating failed;
    failed.failed = true;
    // A failed rating gives one line in place of three. The size is asserted first because front()
    // needs a line to return.
    ASSERT_EQ(ratingWords(failed, 5).size(), 1u);
    EXPECT_EQ(ratingWords(failed, 5).front().tone, WordTone::Bad);
}

}  // namespace
