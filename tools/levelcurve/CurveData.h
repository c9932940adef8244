#pragma once

#include <optional>
#include <string>
#include <vector>

namespace levelcurve {

/// One level of the map as the noisy games played it.
struct CurvePoint {
    std::string kind;  ///< "classic", "spin", "swing"
    int level = 0;
    int chapter = 0;
    int games = 0;
    int wins = 0;
    double medianShotsLeft = 0;

    double winRate() const { return games > 0 ? static_cast<double>(wins) / games : 0; }
};

/// The bands the curve is tuned to, by chapter: the win rates a level should lie between. A
/// level above its band is a breather, an easier level among harder ones.
struct Band {
    int firstChapter;
    int lastChapter;
    double lowest;   ///< win rate the level must reach
    double highest;  ///< above this it counts as a breather
    const char* name;
};

/// The bands, in chapter order: the opening, the middle and the late map.
const std::vector<Band>& bands();
/// Every run of this many chapters holds a breather (a level won at least kBreatherRate of
/// the time), and at most this share of a band's levels are breathers.
inline constexpr int kBreatherRun = 6;
inline constexpr double kBreatherRate = 0.9;
inline constexpr double kMostBreathers = 0.4;

/// The band a chapter lies in.
const Band& bandOf(int chapter);

/// Reads the lines of one curve file ("kind,level,chapter,games,wins,median_shots_left" after
/// its header); nothing and a message in `error` when a line is not of that form.
std::optional<std::vector<CurvePoint>> readCurve(const std::string& text, std::string* error);

/// What in the curve lies outside its bands, one line each (a level never won, a level under
/// its band, a run of chapters without a breather, a band with too many breathers to rise);
/// empty when the curve fits.
std::vector<std::string> outsideBands(const std::vector<CurvePoint>& points);

/// The Markdown table of the curve, one row per chapter.
std::string markdownTable(const std::vector<CurvePoint>& points);

/// `page` with the text between the lines `begin` and `end` replaced by `insert`; nothing when
/// the page lacks either line.
std::optional<std::string> replaceBetween(const std::string& page, const std::string& begin,
                                          const std::string& end, const std::string& insert);

}  // namespace levelcurve
