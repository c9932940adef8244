/*
 * Turns the command line into a LevelbotOptions, or into nothing and a message about the first
 * argument that does not fit. One loop takes the options in turn, checks each value against its
 * range and stores it, so a repeated option with a value overwrites the earlier one. The conflict
 * between one level and all levels is tested after the loop, when the order of the arguments no
 * longer matters. Files and folders are only checked for having a name; none is opened here. The
 * help text at the end repeats the limits and defaults in words.
 */
#include "tools/levelbot/LevelbotOptions.h"

#include <limits>

#include "engine/core/CommandLine.h"

namespace {

// Also keeps room above the first seed: the highest one accepted is this much below the largest
// int, so first seed + games - 1 still fits.
constexpr int kMostSeeds = 10000;
// In tenths of a degree, so 200 is the 20 degrees the messages speak of.
constexpr int kMostSpreadTenths = 200;

/// A number of degrees with at most one decimal ("3", "2.5"), in tenths; nothing otherwise.
std::optional<long long> decimalTenths(const std::string& text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
        // The bound is on whole degrees here and so ten times too wide: "150" passes as 1500
        // tenths, and the caller's own check turns it down.
        const auto whole = wholeNumber(text, 0, kMostSpreadTenths);
        return whole ? std::optional<long long>(*whole * 10) : std::nullopt;
    }
    const auto whole = wholeNumber(text.substr(0, dot), 0, kMostSpreadTenths);
    const auto tenth = wholeNumber(text.substr(dot + 1), 0, 9);
    // The length test asks for exactly one character after the point. "2.5" has its point at 1 and
    // a length of 3, so it passes; "2." and "2.50" do not, and "2.05" cannot be taken for 2.5.
    if (!whole || !tenth || text.size() != dot + 2)
        return std::nullopt;
    // "2.5" gives 2 * 10 + 5 = 25.
    return *whole * 10 + *tenth;
}

}  // namespace

std::optional<LevelbotOptions> LevelbotOptions::parse(const std::vector<std::string>& arguments,
                                                      std::string* error) {
    LevelbotOptions options;
    // Stores the message if the caller gave a place for it, and returns the empty result, so a
    // branch can report and leave in one statement. The options filled in so far are dropped.
    auto fail = [error](const std::string& message) -> std::optional<LevelbotOptions> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    // Not part of the result: leaving the level unset already means all of them, so this serves
    // only the conflict check at the end.
    bool all = false;
    CommandLine line(arguments);
    while (line.next()) {
        const std::string& name = line.name();
        // The option's value, or "" when it has none (which every check below refuses).
        auto value = [&line] { return line.value().value_or(""); };

        if (name == "--help" || name == "-h") {
            // Parsing goes on after this, so a bad argument further along still fails the whole
            // call.
            options.help = true;
        } else if (name == "--all") {
            // A flag refuses an attached value instead of ignoring it, so the user learns that it
            // had no effect.
            if (line.hasInlineValue())
                return fail("--all takes no value");
            all = true;
        } else if (name == "--mode") {
            // Fetched once and kept, since both the check and the message need it.
            const std::string text = value();
            const BoardKind* kind = BoardKinds::named(text);
            if (!kind)
                return fail(
                    "--mode needs a board kind the map plays: classic (1), spin (3) or swing (4) (got '" +
                    text + "')");
            // Copied, so the options do not depend on the table entry.
            options.kind = *kind;
        } else if (name == "--level") {
            const std::string text = value();
            // The upper bound is the largest int, which makes the narrowing cast below exact.
            const auto level = wholeNumber(text, 1, std::numeric_limits<int>::max());
            if (!level)
                return fail("--level needs a level number, 1 or more (got '" + text + "')");
            options.level = static_cast<int>(*level);
        } else if (name == "--seeds") {
            const std::string text = value();
            const auto seeds = wholeNumber(text, 1, kMostSeeds);
            if (!seeds)
                return fail("--seeds needs a number of games per level from 1 to " +
                            std::to_string(kMostSeeds) + " (got '" + text + "')");
            options.seeds = static_cast<int>(*seeds);
        } else if (name == "--first-seed") {
            const std::string text = value();
            // The bound leaves room for the largest number of games, whichever of --seeds and
            // --first-seed comes first.
            const auto seed = wholeNumber(text, 1, std::numeric_limits<int>::max() - kMostSeeds);
            if (!seed)
                return fail("--first-seed needs the seed of the first game, 1 or more (got '" + text + "')");
            options.firstSeed = static_cast<int>(*seed);
        } else if (name == "--file") {
            options.levelFile = value();
            // An option without a value also arrives as "", so this one test covers both a missing
            // and an empty name.
            if (options.levelFile.empty())
                return fail("--file needs a level file, such as one the editor saved");
        } else if (name == "--targets") {
            options.targetFile = value();
            if (options.targetFile.empty())
                return fail("--targets needs a target file");
        } else if (name == "--each-game") {
            if (line.hasInlineValue())
                return fail("--each-game takes no value");
            options.eachGame = true;
        } else if (name == "--frame-cap") {
            const std::string text = value();
            const auto cap = wholeNumber(text, 1, std::numeric_limits<int>::max());
            if (!cap)
                return fail("--frame-cap needs a number of frames, 1 or more (got '" + text + "')");
            options.frameCap = static_cast<int>(*cap);
        } else if (name == "--cat") {
            const std::string text = value();
            // Three cats exist, so 0 and 4 are refused here and do not reach the profile.
            const auto cat = wholeNumber(text, 1, 3);
            if (!cat)
                return fail("--cat needs 1 (pink), 2 (cerulean) or 3 (purple) (got '" + text + "')");
            options.cat = static_cast<int>(*cat);
        } else if (name == "--noisy") {
            if (line.hasInlineValue())
                return fail("--noisy takes no value; give the spread with --spread D");
            // Keeps a spread that was already given. "--spread 5 --noisy" and "--noisy --spread 5"
            // both end at 5, as --spread overwrites the default.
            options.spread = options.spread.value_or(kDefaultSpread);
        } else if (name == "--spread") {
            const std::string text = value();
            const auto tenths = decimalTenths(text);
            // This is where the 20 degree limit is enforced: "20" gives 200 and passes, "20.1"
            // gives 201 and fails.
            if (!tenths || *tenths > kMostSpreadTenths)
                return fail(
                    "--spread needs the degrees a person's aim strays either side, 0 to 20, "
                    "such as 3 or 2.5 (got '" +
                    text + "')");
            // Converted before the division, so 25 tenths become 2.5 and not 2.
            options.spread = static_cast<float>(*tenths) / 10;
        } else if (name == "--curve") {
            options.curve = value();
            if (options.curve.empty())
                return fail("--curve needs a file name");
        } else if (name == "--assets") {
            options.assets = value();
            if (options.assets.empty())
                return fail("--assets needs the folder of the built asset tree");
        } else if (name == "--report") {
            options.report = value();
            if (options.report.empty())
                return fail("--report needs a file name");
        } else {
            // An unknown option ends the parse, so a misspelt one cannot lead to a run with the
            // defaults.
            return fail("unknown option '" + line.given() + "'");
        }
    }
    // Tested on the level's presence, not its value, so any --level clashes with --all.
    if (all && options.level)
        return fail("--level and --all exclude each other: give one level or all of them");
    return options;
}

std::string LevelbotOptions::usage() {
    // These numbers are plain text and must be changed by hand along with the code: 20 degrees is
    // kMostSpreadTenths / 10, and 36000 frames is 10 * 60 * 60, the value of LevelPlay::kFrameCap.
    return "usage: levelbot [--mode M] [--level N | --all] [--seeds K] [--first-seed S] [--cat C]\n"
           "                [--assets DIR] [--file FILE] [--targets FILE] [--report FILE] [--frame-cap F]\n"
           "                [--noisy | --spread D] [--curve FILE] [--each-game]\n"
           "Plays the levels of one board kind headless, K seeded games each, and prints one line per\n"
           "level. Exits non-zero when a level of the map is never won.\n"
           "  --mode M       classic (1, the default), spin (3) or swing (4)\n"
           "  --level N      only level N of that kind's level file\n"
           "  --all          every level of the kind that a chapter of the map plays (the default)\n"
           "  --seeds K      games per level, seeded 1 ... K (default 5)\n"
           "  --first-seed S the first game's seed, so the games are seeded S ... S+K-1 (default 1)\n"
           "  --file FILE    read the kind's levels from FILE (one the editor saved) instead of the\n"
           "                 asset tree's\n"
           "  --targets FILE read the chapters' targets from FILE instead of the asset tree's\n"
           "  --cat C        the cat that plays: 1 pink (the default), 2 cerulean with the slingshot,\n"
           "                 3 purple with the cannon\n"
           "  --assets DIR   the built asset tree (default: build/<preset>/assets beside the program)\n"
           "  --report FILE  also write the results as a Markdown table\n"
           "  --frame-cap F  frames of 1/60 s before a game counts as lost for running too long\n"
           "                 (default 36000, ten minutes)\n"
           "  --noisy        aim as a person does: each shot strays up to 3 degrees either side of\n"
           "                 the aim chosen (seeded with the game), and no swapping of bubbles\n"
           "  --spread D     as --noisy, straying up to D degrees (0 to 20, tenths allowed)\n"
           "  --curve FILE   also write one line per level for the difficulty curve: kind, level,\n"
           "                 chapter, games, wins, median shots left in the won games\n"
           "  --each-game    also print a line for every game: \"game SEED OUTCOME FIRED GIVEN STARS\n"
           "                 FRAMES COUNTED NEEDED\", OUTCOME being won, lost or too-long\n";
}
