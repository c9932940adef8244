/*
 * Turns a level rating into lines of text, each with a tone. A failed rating gives one bad line
 * and nothing else. Otherwise there are three lines: the noisy bot's figures, the chapter's band
 * with a verdict once it is due, and how the careful bot fared. Nothing is kept between calls, so
 * it can be called again while a rating is still running.
 */
#include "tools/leveleditor/RatingWords.h"

#include <cstdio>

#include "tools/levelcurve/CurveData.h"

namespace {

// The share is a fraction of 1: 21 wins in 32 games is 0.656 and reads "66 %".
std::string percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f %%", share * 100);
    return text;
}

std::string oneDecimal(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string ofGames(int done, int games) {
    return std::to_string(done) + "/" + std::to_string(games);
}

}  // namespace

std::vector<WordLine> ratingWords(const LevelRating& rating, int chapter) {
    if (rating.failed)
        return {{"Rating: the level bot could not play this level (see the checks)", WordTone::Bad}};
    std::vector<WordLine> lines;
    std::string noisy = "Noisy bot: ";
    if (rating.played < rating.games)
        noisy += "playing " + ofGames(rating.played, rating.games) + ", ";
    // Wins are set against the games finished, not those asked for: 6 won of 8 finished reads "won
    // 6/8 (75 %)".
    noisy += "won " + ofGames(rating.won, rating.played);
    if (rating.played > 0)
        noisy += " (" + percent(static_cast<double>(rating.won) / rating.played) + ")";
    if (rating.won > 0)
        noisy += ", median shots left " + oneDecimal(rating.medianShotsLeft);
    lines.push_back({noisy, WordTone::Plain});

    const levelcurve::Band& band = levelcurve::bandOf(chapter);
    WordLine bandLine{"Chapters " + std::to_string(band.firstChapter) + "-" +
                          std::to_string(band.lastChapter) + ", the " + band.name + " band: won " +
                          percent(band.lowest) +
                          (band.highest < 1 ? " to " + percent(band.highest) : " or more"),
                      WordTone::Plain};
    // The verdict waits for the last noisy game, because the share can still move until then. It
    // compares the unrounded share, and both ends of the band count as in it.
    if (rating.games > 0 && rating.played == rating.games) {
        const double share = static_cast<double>(rating.won) / rating.games;
        if (share < band.lowest) {
            bandLine.text += "; below it";
            bandLine.tone = WordTone::Bad;
        } else {
            bandLine.text += share > band.highest ? "; above it, a breather" : "; in it";
            bandLine.tone = WordTone::Good;
        }
    }
    lines.push_back(bandLine);

    if (rating.carefulWon)
        lines.push_back({"Careful bot: can win it", WordTone::Good});
    else if (rating.carefulPlayed < rating.carefulGames)
        lines.push_back(
            {"Careful bot: playing " + ofGames(rating.carefulPlayed, rating.carefulGames), WordTone::Plain});
    else
        lines.push_back({"Careful bot: never won it in " + std::to_string(rating.carefulGames) + " games",
                         WordTone::Bad});
    return lines;
}
