// levelcurve: the difficulty curve of the map from the level bot's noisy games. Reads the
// curve files `levelbot --noisy --curve` wrote, draws the picture, writes the table into the
// Markdown page between its markers, and says what lies outside the bands.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/levelcurve/CurveData.h"
#include "tools/levelcurve/CurvePlot.h"

namespace {

// Both marker strings go to replaceBetween as the bounds of the table and are printed when it
// fails, so a change to either must be made in the Markdown page too.
constexpr const char* kBegin = "<!-- difficulty table: written by scripts/level-curve -->";
constexpr const char* kEnd = "<!-- end of the difficulty table -->";

const char* kUsage =
    "usage: levelcurve --png FILE --page FILE CURVE...\n"
    "Draws the difficulty curve of the CURVE files (levelbot --noisy --curve) into the PNG FILE\n"
    "and writes its table into the Markdown page between its markers; lists what lies outside\n"
    "the bands.\n";

// Binary mode keeps line endings as they are, which matters because main writes the page back from
// this text. An empty file still counts as read and gives an empty string; when opening fails,
// *text is left untouched.
bool readFile(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    *text = all.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string png;
    std::string page;
    std::vector<std::string> curves;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // The bound check keeps argv[++i] inside the arguments, and the increment steps over the
        // value. With "--png a.png --page p.md c1 c2", png and page take their values and c1 and
        // c2 become curves. A flag in last place has no value and lands among the curves.
        if ((argument == "--png" || argument == "--page") && i + 1 < argc) {
            (argument == "--png" ? png : page) = argv[++i];
        } else if (argument == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            curves.push_back(argument);
        }
    }
    // All three inputs are required, and bad usage exits with 2 like the failures below, while
    // --help exits with 0.
    if (png.empty() || page.empty() || curves.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    std::vector<levelcurve::CurvePoint> points;
    for (const std::string& file : curves) {
        std::string text;
        std::string error;
        if (!readFile(file, &text)) {
            std::fprintf(stderr, "levelcurve: cannot read %s; run levelbot --noisy --curve %s first\n",
                         file.c_str(), file.c_str());
            return 2;
        }
        const auto read = levelcurve::readCurve(text, &error);
        if (!read) {
            std::fprintf(stderr, "levelcurve: %s: %s\n", file.c_str(), error.c_str());
            return 2;
        }
        // Points from all files are pooled, so one bad file ends the run before any output is
        // written.
        points.insert(points.end(), read->begin(), read->end());
    }
    // Orders by chapter whatever the order of the files on the command line. std::sort is not
    // stable, so points of the same chapter may come out in either order.
    std::sort(points.begin(), points.end(),
              [](const auto& a, const auto& b) { return a.chapter < b.chapter; });

    // The picture is drawn before the page is touched, so a later page error leaves the new PNG in
    // place.
    if (!levelcurve::drawCurve(points, png)) {
        std::fprintf(stderr, "levelcurve: cannot write the picture %s; check its folder exists\n",
                     png.c_str());
        return 2;
    }
    std::string text;
    if (!readFile(page, &text)) {
        std::fprintf(stderr, "levelcurve: cannot read the page %s\n", page.c_str());
        return 2;
    }
    const auto replaced = levelcurve::replaceBetween(text, kBegin, kEnd, levelcurve::markdownTable(points));
    if (!replaced) {
        std::fprintf(stderr, "levelcurve: %s lacks the lines\n  %s\n  %s\nput them where the table goes\n",
                     page.c_str(), kBegin, kEnd);
        return 2;
    }
    // Opening truncates the page, so it must come after the old text is read and the replacement
    // is known to exist. Missing markers therefore leave the page as it was.
    std::ofstream out(page, std::ios::binary);
    out << *replaced;
    if (!out) {
        std::fprintf(stderr, "levelcurve: cannot write the page %s\n", page.c_str());
        return 2;
    }
    // Levels outside the bands are only reported; the exit code stays 0.
    const std::vector<std::string> outside = levelcurve::outsideBands(points);
    for (const std::string& line : outside)
        std::printf("outside the bands: %s\n", line.c_str());
    std::printf("levelcurve: %zu levels, %zu outside the bands; wrote %s and the table in %s\n",
                points.size(), outside.size(), png.c_str(), page.c_str());
    return 0;
}
