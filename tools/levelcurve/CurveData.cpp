/*
 * Reads one record per line into points, holds the points against fixed win-rate bands by chapter,
 * and lays them out as a Markdown table. The points from readCurve feed both outsideBands and
 * markdownTable, and replaceBetween can put the table between two marks of a page. The functions
 * share only the table of bands and keep no results between calls.
 */
#include "tools/levelcurve/CurveData.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace levelcurve {

const std::vector<Band>& bands() {
    static const std::vector<Band> kBands = {
        {1, 10, 0.9, 1.0, "opening"},
        {11, 30, 0.6, 0.95, "middle"},
        {31, 60, 0.25, 0.9, "late"},
    };
    return kBands;
}

// Chapter 12 falls in the middle band. A chapter in no band, such as 61, gets the last one. The
// reference stays valid because the table is static.
const Band& bandOf(int chapter) {
    for (const Band& band : bands()) {
        if (chapter >= band.firstChapter && chapter <= band.lastChapter)
            return band;
    }
    return bands().back();
}

std::optional<std::vector<CurvePoint>> readCurve(const std::string& text, std::string* error) {
    std::vector<CurvePoint> points;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (number == 1 || line.empty())
            continue;  // the header
        CurvePoint point;
        char kind[32] = {};
        // The width 31 leaves room in `kind` for the closing zero. All six fields must be read:
        // classic,3,2,5,4,7.5 gives level 3 of chapter 2 with 4 wins in 5 games, while 6 wins in 5
        // games is refused. One bad line rejects the whole text.
        if (std::sscanf(line.c_str(), "%31[a-z],%d,%d,%d,%d,%lf", kind, &point.level, &point.chapter,
                        &point.games, &point.wins, &point.medianShotsLeft) != 6 ||
            point.games < 0 || point.wins < 0 || point.wins > point.games) {
            if (error)
                *error = "line " + std::to_string(number) +
                         " is not kind,level,chapter,games,wins,median: " + line;
            return std::nullopt;
        }
        point.kind = kind;
        points.push_back(point);
    }
    return points;
}

std::vector<std::string> outsideBands(const std::vector<CurvePoint>& points) {
    std::vector<std::string> found;
    auto percent = [](double rate) { return std::to_string(std::lround(rate * 100)) + "%"; };
    int sinceBreather = 0;
    for (const CurvePoint& point : points) {
        const std::string name = "chapter " + std::to_string(point.chapter) + " (" + point.kind + " " +
                                 std::to_string(point.level) + ")";
        const Band& band = bandOf(point.chapter);
        // Tested first so that a level with no wins gets this message and not a second one for
        // falling under its band.
        if (point.wins == 0) {
            found.push_back(name + " was never won");
        } else if (point.winRate() < band.lowest) {
            found.push_back(name + " was won " + percent(point.winRate()) + " of the time, under the " +
                            band.name + " band's " + percent(band.lowest));
        }
        sinceBreather = point.winRate() >= kBreatherRate ? 0 : sinceBreather + 1;
        // Testing for equality reports a long run once, as it reaches kBreatherRun; a breather
        // must reset the count before another report. The names assume points in chapter order
        // without gaps: a run of 5 ending at chapter 14 would be named 10 … 14.
        if (sinceBreather == kBreatherRun)
            found.push_back("chapters " + std::to_string(point.chapter - kBreatherRun + 1) + " … " +
                            std::to_string(point.chapter) + " hold no breather (a level won " +
                            percent(kBreatherRate) + " of the time)");
    }
    for (const Band& band : bands()) {
        // A win rate cannot pass 1, so such a band has no upper limit to check.
        if (band.highest >= 1)
            continue;
        int levels = 0;
        int easy = 0;
        for (const CurvePoint& point : points) {
            if (point.chapter < band.firstChapter || point.chapter > band.lastChapter)
                continue;
            ++levels;
            easy += point.winRate() > band.highest ? 1 : 0;
        }
        if (levels > 0 && easy > kMostBreathers * levels)
            found.push_back(std::string("the ") + band.name + " band (chapters " +
                            std::to_string(band.firstChapter) + " … " + std::to_string(band.lastChapter) +
                            ") has " + std::to_string(easy) + " of " + std::to_string(levels) +
                            " levels above its " + percent(band.highest) + ": too easy to rise");
    }
    return found;
}

std::string markdownTable(const std::vector<CurvePoint>& points) {
    std::string table = "| Chapter | Level | Won | Median shots left |\n|---|---|---|---|\n";
    for (const CurvePoint& point : points) {
        char rate[16];
        std::snprintf(rate, sizeof rate, "%.0f%%", point.winRate() * 100);
        char left[16];
        std::snprintf(left, sizeof left, "%.1f", point.medianShotsLeft);
        // 4 wins in 5 games show as 80% (4/5). Without a win there is no median worth showing, so
        // a dash takes its place.
        table += "| " + std::to_string(point.chapter) + " | " + point.kind + " " +
                 std::to_string(point.level) + " | " + rate + " (" + std::to_string(point.wins) + "/" +
                 std::to_string(point.games) + ") | " + (point.wins > 0 ? left : "—") + " |\n";
    }
    return table;
}

// The search for `end` starts after `begin`, so an earlier `end` is passed over. Both marks stay,
// so the page can be filled again. `insert` has to bring its own last line break if `end` is to
// keep a line to itself.
std::optional<std::string> replaceBetween(const std::string& page, const std::string& begin,
                                          const std::string& end, const std::string& insert) {
    const std::size_t from = page.find(begin + "\n");
    if (from == std::string::npos)
        return std::nullopt;
    const std::size_t bodyStart = from + begin.size() + 1;
    const std::size_t to = page.find(end, bodyStart);
    if (to == std::string::npos)
        return std::nullopt;
    return page.substr(0, bodyStart) + insert + page.substr(to);
}

}  // namespace levelcurve
