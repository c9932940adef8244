#include "tools/levelbot/LevelbotOptions.h"

#include <limits>

#include "engine/core/CommandLine.h"

namespace {

constexpr int kMostSeeds = 10000;

}  // namespace

std::optional<LevelbotOptions> LevelbotOptions::parse(const std::vector<std::string>& arguments,
                                                      std::string* error) {
    LevelbotOptions options;
    auto fail = [error](const std::string& message) -> std::optional<LevelbotOptions> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    bool all = false;
    CommandLine line(arguments);
    while (line.next()) {
        const std::string& name = line.name();
        // The option's value, or "" when it has none (which every check below refuses).
        auto value = [&line] { return line.value().value_or(""); };

        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--all") {
            if (line.hasInlineValue())
                return fail("--all takes no value");
            all = true;
        } else if (name == "--mode") {
            const std::string text = value();
            const BoardKind* kind = BoardKinds::named(text);
            if (!kind)
                return fail(
                    "--mode needs a board kind the map plays: classic (1), spin (3) or swing (4) (got '" +
                    text + "')");
            options.kind = *kind;
        } else if (name == "--level") {
            const std::string text = value();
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
        } else if (name == "--frame-cap") {
            const std::string text = value();
            const auto cap = wholeNumber(text, 1, std::numeric_limits<int>::max());
            if (!cap)
                return fail("--frame-cap needs a number of frames, 1 or more (got '" + text + "')");
            options.frameCap = static_cast<int>(*cap);
        } else if (name == "--cat") {
            const std::string text = value();
            const auto cat = wholeNumber(text, 1, 3);
            if (!cat)
                return fail("--cat needs 1 (pink), 2 (cerulean) or 3 (purple) (got '" + text + "')");
            options.cat = static_cast<int>(*cat);
        } else if (name == "--assets") {
            options.assets = value();
            if (options.assets.empty())
                return fail("--assets needs the folder of the built asset tree");
        } else if (name == "--report") {
            options.report = value();
            if (options.report.empty())
                return fail("--report needs a file name");
        } else {
            return fail("unknown option '" + line.given() + "'");
        }
    }
    if (all && options.level)
        return fail("--level and --all exclude each other: give one level or all of them");
    return options;
}

std::string LevelbotOptions::usage() {
    return "usage: levelbot [--mode M] [--level N | --all] [--seeds K] [--cat C] [--assets DIR]\n"
           "                [--report FILE] [--frame-cap F]\n"
           "Plays the levels of one board kind headless, K seeded games each, and prints one line per\n"
           "level. Exits non-zero when a classic level is never won.\n"
           "  --mode M       classic (1, the default), spin (3) or swing (4)\n"
           "  --level N      only level N of that kind's level file\n"
           "  --all          every level of the kind that a chapter of the map plays (the default)\n"
           "  --seeds K      games per level, seeded 1 ... K (default 5)\n"
           "  --cat C        the cat that plays: 1 pink (the default), 2 cerulean with the slingshot,\n"
           "                 3 purple with the cannon\n"
           "  --assets DIR   the built asset tree (default: build/<preset>/assets beside the program)\n"
           "  --report FILE  also write the results as a Markdown table\n"
           "  --frame-cap F  frames of 1/60 s before a game counts as lost for running too long\n"
           "                 (default 36000, ten minutes)\n";
}
