/*
 * Collects the results of one level's games and words them as a terminal line, a Markdown row, a
 * line of the difficulty curve or advice on an unwon level. Results come in through add, and every
 * figure is worked out again from the list when it is asked for. Averages, medians and bests
 * therefore do not depend on the order of the games; only the bubbles given and the count needed
 * are read from the first one. A level marked as not played gets a fixed wording in the terminal
 * line and the table.
 */
#include "tools/levelbot/LevelSummary.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "targets/TaskType.h"

namespace {

std::string fixed(double value, int decimals) {
    // snprintf cuts the text to this buffer instead of writing past it; 12.34 with one decimal
    // gives "12.3".
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

/// "1 rabbit", "3 rabbits".
std::string counted(int count, const char* one, const char* many) {
    // Only 1 takes the singular, so 0 reads "0 rabbits".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

// The animal kind matters only for SaveAnimal, and the spin, spider and no-target wordings leave
// the count out as well.
std::string describeTarget(int taskType, int count, int animalKind) {
    switch (static_cast<TaskType>(taskType)) {
        case TaskType::SaveAnimal:
            switch (animalKind) {
                case 1:
                    return "save " + counted(count, "rabbit", "rabbits");
                case 2:
                    return "save " + counted(count, "rhombus creature", "rhombus creatures");
                case 3:
                    return "save " + counted(count, "triangle creature", "triangle creatures");
                default:
                    return "save " + counted(count, "animal", "animals");
            }
        case TaskType::BeatMonster:
            return "beat " + counted(count, "monster", "monsters");
        case TaskType::GetFish:
            // Written without counted, as "fish" is the same for one and for many.
            return "get " + std::to_string(count) + " fish";
        case TaskType::AnimalSpin:
            return "free the spinning animal";
        case TaskType::SpiderSwing:
            return "free the spider";
        case TaskType::None:
            return "no target";
        default:
            return "a target without a counter";
    }
}

std::string authoredLevelFile(const BoardKind& kind) {
    return "assets/levels/" + std::string(kind.levelFile);
}

LevelSummary::LevelSummary(BoardKind kind, int level, int chapter, std::string target)
    : kind(kind), level(level), chapter(chapter), target(std::move(target)) {}

void LevelSummary::add(const PlayResult& result) {
    results.push_back(result);
}

int LevelSummary::won() const {
    return static_cast<int>(
        std::count_if(results.begin(), results.end(), [](const PlayResult& r) { return r.won(); }));
}

int LevelSummary::tooLong() const {
    return static_cast<int>(std::count_if(results.begin(), results.end(), [](const PlayResult& r) {
        return r.outcome == PlayResult::Outcome::TooLong;
    }));
}

// The member pointer picks the field, so one loop serves shots and stars alike. Wins with 10 and
// 14 shots and a loss with 20 average 12; losses with 18 and 20 and no win average 19.
double LevelSummary::averageOfWins(int PlayResult::*field) const {
    const bool anyWon = won() > 0;
    double sum = 0;
    int games = 0;
    for (const PlayResult& result : results) {
        if (anyWon && !result.won())
            continue;
        sum += result.*field;
        ++games;
    }
    // The guard covers a level without results, and the double sum keeps the fraction.
    return games > 0 ? sum / games : 0;
}

// Unlike averageOfWins, this takes in every game, lost and capped ones too.
double LevelSummary::averageFrames() const {
    double sum = 0;
    for (const PlayResult& result : results)
        sum += result.frames;
    return results.empty() ? 0 : sum / static_cast<double>(results.size());
}

int LevelSummary::bestStars() const {
    int best = 0;
    for (const PlayResult& result : results)
        best = std::max(best, result.stars);
    return best;
}

int LevelSummary::bestCounted() const {
    int best = 0;
    for (const PlayResult& result : results)
        best = std::max(best, result.counted);
    return best;
}

std::string LevelSummary::name() const {
    std::string text =
        std::string(kind.name) + " " + std::to_string(level) + " (chapter " + std::to_string(chapter);
    // An empty target drops the comma as well, leaving "classic 1 (chapter 1)".
    if (!target.empty())
        text += ", " + target;
    return text + ")";
}

std::string LevelSummary::line() const {
    if (notPlayed)
        return name() + ": not played: board rules pending";
    // The first game speaks for the level here, with 0 when there are no results.
    const int given = results.empty() ? 0 : results.front().shotsGiven;
    // Without a win averageOfWins falls back to the lost games, so the shots are labelled as such,
    // and the stars are set to 0 rather than averaged.
    std::string text = name() + ": won " + std::to_string(won()) + "/" + std::to_string(played()) +
                       ", shots " + fixed(averageOfWins(&PlayResult::shotsFired), 1) + " of " +
                       std::to_string(given) + (won() > 0 ? "" : " (lost games)") + ", stars " +
                       fixed(won() > 0 ? averageOfWins(&PlayResult::stars) : 0, 1) + " (best " +
                       std::to_string(bestStars()) + "), " + fixed(averageFrames(), 0) + " frames";
    // Left out without a win, since the median's 0 would read like wins on the last bubble.
    if (won() > 0)
        text += ", median shots left " + fixed(medianShotsLeft(), 1);
    if (tooLong() > 0)
        text += ", " + std::to_string(tooLong()) + " too long";
    return text;
}

std::string LevelSummary::headerRows() {
    // Seven columns: tableRow has to write as many cells, in this order.
    return "| Level | Chapter | Target | Won | Shots used of given | Stars (best) | Frames |\n"
           "|---|---|---|---|---|---|---|\n";
}

std::string LevelSummary::tableRow() const {
    std::string row = "| " + std::to_string(level) + " | " + std::to_string(chapter) + " | " + target + " | ";
    // The three cells already written, this text and three empty cells still make the seven
    // columns.
    if (notPlayed)
        return row + "not played: board rules pending | | | |\n";
    const int given = results.empty() ? 0 : results.front().shotsGiven;
    row += std::to_string(won()) + "/" + std::to_string(played());
    if (tooLong() > 0)
        row += " (" + std::to_string(tooLong()) + " too long)";
    row += " | " + fixed(averageOfWins(&PlayResult::shotsFired), 1) + " of " + std::to_string(given) + " | " +
           fixed(won() > 0 ? averageOfWins(&PlayResult::stars) : 0, 1) + " (" + std::to_string(bestStars()) +
           ") | " + fixed(averageFrames(), 0) + " |\n";
    return row;
}

// Built for a level where neverWon holds: the opening words state it without checking. The best
// count beside the needed one shows how close the games came.
std::string LevelSummary::advice() const {
    const int needed = results.empty() ? 0 : results.front().needed;
    std::string text = "levelbot: " + std::string(kind.name) + " level " + std::to_string(level) +
                       " (chapter " + std::to_string(chapter) + ") was never won in " +
                       std::to_string(played()) + " games; the best game counted " +
                       std::to_string(bestCounted()) + " of " + std::to_string(needed) + " for '" + target +
                       "'.";
    // Added only when a game hit the cap, because more bubbles may not help a board that keeps
    // moving.
    if (tooLong() > 0) {
        text += " " + std::to_string(tooLong()) +
                " ran past the frame cap: look for a shot or a creature that never settles.";
    }
    return text + " Give the level more bubbles or free its creatures more easily in " +
           authoredLevelFile(kind) + ", or ask for less in chapter " + std::to_string(chapter) +
           "'s entry of assets/targetinfo.xml.";
}

double LevelSummary::medianShotsLeft() const {
    // A separate list, so that sorting leaves the results in the order they were added.
    std::vector<int> left;
    for (const PlayResult& result : results) {
        if (result.won())
            left.push_back(result.shotsLeft());
    }
    // Returns before the indexing below, which needs at least one element.
    if (left.empty())
        return 0;
    std::sort(left.begin(), left.end());
    const std::size_t middle = left.size() / 2;
    // Wins with 1, 4 and 7 shots left give 4. With 1, 4, 7 and 8 the middle index is 2, so 4 and 7
    // are averaged to 5.5; dividing by 2.0 keeps the half.
    return left.size() % 2 == 1 ? left[middle] : (left[middle - 1] + left[middle]) / 2.0;
}

std::string LevelSummary::curveHeader() {
    return "kind,level,chapter,games,wins,median_shots_left\n";
}

// The fields follow the order of curveHeader and are joined by bare commas. Five games with four
// wins and a median of 6.5 end the line with "5,4,6.5"; a level without results ends it with
// "0,0,0.0".
std::string LevelSummary::curveLine() const {
    return std::string(kind.name) + "," + std::to_string(level) + "," + std::to_string(chapter) + "," +
           std::to_string(played()) + "," + std::to_string(won()) + "," + fixed(medianShotsLeft(), 1) + "\n";
}
