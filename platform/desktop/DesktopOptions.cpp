/*
 * Turns the program's arguments into a DesktopOptions, checks the asset path and holds the help
 * text. `parse` walks the arguments with a CommandLine, converts each value as it meets it and
 * stops at the first wrong one with a message. Once the whole line is read, `runConflicts` judges
 * the options together, so the order of different options does not matter. Options that were not
 * given keep the struct's defaults, and the optional numbers stay empty so that 0 can be a real
 * value. `checkFolders` is a separate step on finished options, and the one that touches the disk.
 */
#include "DesktopOptions.h"

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/CommandLine.h"

namespace {

// The error text of --window and its usage depend on this bound: the message spells out 16384, so
// change both together.
constexpr int kLargestWindowSide = 16384;

/// "MODE,ORDINAL,CHAPTER": a board kind 1 … 4, a level number and a chapter 1 … 60.
std::optional<LevelOption> levelChoice(const std::string& text) {
    // For "2,15,7" the commas are at 1 and 4, which gives the pieces "2", "15" and "7": board kind
    // 2, level 15, chapter 7.
    const auto first = text.find(',');
    // When the first comma is missing, its npos is passed on as the second position, so the one
    // test below covers both a text with no comma and a text with one.
    const auto second = first == std::string::npos ? first : text.find(',', first + 1);
    if (second == std::string::npos)
        return std::nullopt;
    const auto mode = wholeNumber(text.substr(0, first), 1, 4);
    const auto level = wholeNumber(text.substr(first + 1, second - first - 1), 1, 9999);
    // The chapter is everything after the second comma, so a further comma would end up in this
    // piece and not be dropped silently.
    const auto chapter = wholeNumber(text.substr(second + 1), 1, 60);
    // One bad piece rejects the whole choice; a level is never opened with a default filled in for
    // the part that could not be read.
    if (!mode || !level || !chapter)
        return std::nullopt;
    return LevelOption{static_cast<int>(*mode), static_cast<int>(*level), static_cast<int>(*chapter)};
}

/// Why the options of a recorded, replayed or monkey run do not go together, or nothing.
std::string runConflicts(const DesktopOptions& options) {
    // The optional fields are tested for being given, not for their value, so --seed 0 clashes
    // with --replay just as --seed 7 does. Testing the window's width is enough, because `parse`
    // sets width and height together.
    if (!options.replay.empty()) {
        // A replay starts from what the recording says, and nothing else.
        // A replay's --edit names another copy of the level file to edit.
        if (options.seed || options.level || options.windowWidth || options.declinePurchases ||
            options.hints || options.frames || options.monkey || !options.record.empty()) {
            return "--replay takes the seed, the screen, the options and the frames from the recording; give "
                   "it "
                   "only with --headless, --screenshot, --assets and --profile-dir";
        }
    }
    // --edit beside --replay gets through to here, since the replay test above does not list it.
    // The editor brings its own level and is not played by the monkey, so those two are refused.
    if (!options.edit.empty() && (options.level || options.monkey))
        return "--edit opens the level editor; leave out --level and --monkey";
    // --workers 0 counts as given too, and so needs --edit like any other number.
    if (options.workers && options.edit.empty())
        return "--workers sets the level editor's rating processes; give it with --edit";
    // The monkey's own number already says how long the run is, so a second length would leave two
    // answers to when it stops.
    if (options.monkey && options.frames)
        return "--monkey FRAMES plays that many frames; leave out --frames";
    // An empty string means no conflict, which is what `parse` tests for; each message above must
    // therefore stay non-empty.
    return {};
}

}  // namespace

// Returns either complete options or nothing, never a half-filled set. When an option is repeated,
// the later value replaces the earlier one. --help just sets a flag and the reading goes on, so a
// wrong option after it still makes the whole call fail.
std::optional<DesktopOptions> DesktopOptions::parse(const std::vector<std::string>& arguments,
                                                    std::string* error) {
    DesktopOptions options;
    // Stores the message and returns the empty result, so that each wrong option can leave with a
    // single return. `error` may be null when the caller does not want the text, and it is left
    // untouched when the parse succeeds.
    auto fail = [error](const std::string& message) -> std::optional<DesktopOptions> {
        if (error)
            *error = message;
        return std::nullopt;
    };

    CommandLine line(arguments);
    while (line.next()) {
        const std::string& name = line.name();

        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--headless") {
            // A switch refuses an attached value, so that something like --headless=0 is reported
            // and not taken as switching it on. The other switches below do the same.
            if (line.hasInlineValue())
                return fail("--headless takes no value");
            options.headless = true;
        } else if (name == "--decline-purchases") {
            if (line.hasInlineValue())
                return fail("--decline-purchases takes no value");
            options.declinePurchases = true;
        } else if (name == "--frames") {
            auto text = line.value();
            // A missing value and one that is no number in range both end as an empty `count`, so
            // one test handles both; `text` is kept for the message, which shows '' when there was
            // none. The upper bound is the largest int, so the cast below cannot overflow.
            auto count = text ? wholeNumber(*text, 1, std::numeric_limits<int>::max()) : std::nullopt;
            if (!count)
                return fail("--frames needs a whole number of frames, 1 or more (got '" + text.value_or("") +
                            "')");
            options.frames = static_cast<int>(*count);
        } else if (name == "--screenshot") {
            auto file = line.value();
            // An empty name is refused because an empty `screenshot` already means that no picture
            // is wanted; the request would otherwise vanish without a word.
            if (!file || file->empty())
                return fail("--screenshot needs a file name");
            options.screenshot = *file;
        } else if (name == "--seed") {
            auto text = line.value();
            // The range is that of the 32-bit field, 0 included. The message writes the upper end
            // out as 4294967295, so it has to follow if the type changes.
            auto seed =
                text ? wholeNumber(*text, 0, std::numeric_limits<std::uint32_t>::max()) : std::nullopt;
            if (!seed)
                return fail("--seed needs a whole number from 0 to 4294967295 (got '" + text.value_or("") +
                            "')");
            options.seed = static_cast<std::uint32_t>(*seed);
        } else if (name == "--profile-dir") {
            auto folder = line.value();
            // An empty folder would be taken for the default, the per-user folder, and the run
            // would then use the player's real data instead of the folder meant.
            if (!folder || folder->empty())
                return fail("--profile-dir needs a folder");
            options.profileDir = *folder;
        } else if (name == "--assets") {
            auto folder = line.value();
            // Only emptiness is tested here; whether the path is a folder or a zip archive is left
            // to `checkFolders`.
            if (!folder || folder->empty())
                return fail("--assets needs a folder or an archive");
            options.assets = *folder;
        } else if (name == "--level") {
            auto text = line.value();
            // `levelChoice` does not say which of the three pieces was wrong, so the message
            // explains the whole form and repeats the text as given.
            auto level = text ? levelChoice(*text) : std::nullopt;
            if (!level)
                return fail(
                    "--level needs MODE,ORDINAL,CHAPTER: a board kind 1 to 4, its level number and a "
                    "chapter 1 to 60, such as 1,1,1 (got '" +
                    text.value_or("") + "')");
            options.level = *level;
        } else if (name == "--timings") {
            if (line.hasInlineValue())
                return fail("--timings takes no value");
            options.timings = true;
        } else if (name == "--pixel-counts") {
            if (line.hasInlineValue())
                return fail("--pixel-counts takes no value");
            options.pixelCounts = true;
        } else if (name == "--hints") {
            if (line.hasInlineValue())
                return fail("--hints takes no value");
            options.hints = true;
        } else if (name == "--verbose") {
            if (line.hasInlineValue())
                return fail("--verbose takes no value");
            options.verbose = true;
        } else if (name == "--renderer") {
            // A missing value becomes an empty string, matches none of the kinds and reaches the
            // error branch, so it needs no test of its own. The names are compared exactly, so
            // "GPU" is refused.
            const std::string kind = line.value().value_or("");
            if (kind == "software") {
                options.renderer = engine::RendererKind::Software;
            } else if (kind == "gpu") {
                options.renderer = engine::RendererKind::Gpu;
            } else if (kind == "gles") {
                options.renderer = engine::RendererKind::Gles;
            } else {
                return fail(
                    "--renderer needs software (drawn on the CPU), gpu (SDL's renderer on the graphics "
                    "card) or gles (the phone's OpenGL ES 2 renderer on the graphics card) (got '" +
                    kind + "')");
            }
        } else if (name == "--cat") {
            auto text = line.value();
            auto cat = text ? wholeNumber(*text, 1, 3) : std::nullopt;
            if (!cat)
                return fail(
                    "--cat needs 1 (pink), 2 (cerulean, the slingshot) or 3 (purple, the cannon) (got '" +
                    text.value_or("") + "')");
            options.cat = static_cast<int>(*cat);
        } else if (name == "--edit") {
            // The text is kept whole, with any ":N" still on it; splitting off the level number is
            // not done here. The field is set before the test, which does no harm because a failed
            // parse drops `options`.
            options.edit = line.value().value_or("");
            if (options.edit.empty())
                return fail("--edit needs a level file, FILE or FILE:N (level N of it)");
        } else if (name == "--workers") {
            auto text = line.value();
            // 0 is a real choice here, to rate nothing, and differs from leaving the option out,
            // which keeps the field empty and lets the default apply.
            auto workers = text ? wholeNumber(*text, 0, 256) : std::nullopt;
            if (!workers)
                return fail("--workers needs the number of rating processes, 0 (none) to 256 (got '" +
                            text.value_or("") + "')");
            options.workers = static_cast<int>(*workers);
        } else if (name == "--window") {
            auto text = line.value().value_or("");
            // Either letter case separates the sides: "450x800" and "450X800" both have the cross
            // at 3 and give 450 and 800.
            const auto cross = text.find_first_of("xX");
            // Without a cross both sides stay empty, so a lone "450" fails as a whole and is not
            // taken as a width with a default height.
            auto width = cross == std::string::npos
                             ? std::nullopt
                             : wholeNumber(text.substr(0, cross), 16, kLargestWindowSide);
            auto height = cross == std::string::npos
                              ? std::nullopt
                              : wholeNumber(text.substr(cross + 1), 16, kLargestWindowSide);
            if (!width || !height)
                return fail(
                    "--window needs WIDTHxHEIGHT in pixels, 16 to 16384 each, such as 450x800 (got '" + text +
                    "')");
            // Both fields are set together and nowhere else in `parse`; `runConflicts` relies on
            // this when it looks at the width alone.
            options.windowWidth = static_cast<int>(*width);
            options.windowHeight = static_cast<int>(*height);
        } else if (name == "--record" || name == "--replay") {
            // The two options share one branch because they differ only in the field they fill;
            // `name` picks the field and also starts the error message.
            auto file = line.value();
            if (!file || file->empty())
                return fail(name + " needs a file name");
            (name == "--record" ? options.record : options.replay) = *file;
        } else if (name == "--monkey") {
            auto text = line.value();
            // At least one frame is required, so a monkey run that would play nothing, and so
            // check nothing, is refused.
            auto count = text ? wholeNumber(*text, 1, std::numeric_limits<int>::max()) : std::nullopt;
            if (!count)
                return fail("--monkey needs a whole number of frames to play, 1 or more (got '" +
                            text.value_or("") + "')");
            options.monkey = static_cast<int>(*count);
        } else {
            // Anything not matched above ends here, a stray word included, so a mistyped option
            // stops the parse and is not ignored.
            return fail("unknown option '" + line.given() + "'");
        }
    }
    // This has to wait until the loop is over, as a clash may come from an option further along
    // the line.
    if (std::string conflict = runConflicts(options); !conflict.empty())
        return fail(conflict);
    return options;
}

namespace {

/// True when the file starts as a zip archive does (a local file header, or the end of an
/// empty archive's directory); the archive reader checks the rest.
bool looksLikeZip(const std::string& path) {
    // The zeros matter for files that cannot be opened or are shorter than four bytes: what is not
    // read stays 0 and matches neither signature. A file holding just "PK" gives P, K, 0, 0 and is
    // turned down.
    char start[4] = {};
    std::ifstream(path, std::ios::binary).read(start, sizeof start);
    return start[0] == 'P' && start[1] == 'K' &&
           ((start[2] == 3 && start[3] == 4) || (start[2] == 5 && start[3] == 6));
}

}  // namespace

// An empty `assets` means the default folder and is not checked. The error code overloads return
// false on a failed lookup instead of throwing, so an unreadable path ends in the message too.
std::string DesktopOptions::checkFolders() const {
    std::error_code failed;
    // The order of the tests means the file is opened just when the path is given and is not a
    // folder.
    if (!assets.empty() && !std::filesystem::is_directory(assets, failed) && !looksLikeZip(assets)) {
        // This only picks the wording, telling a wrong kind of file from a path that is not there.
        const bool exists = std::filesystem::exists(assets, failed);
        return "--assets " + assets +
               (exists ? " is neither a folder nor a zip archive" : ": there is no such folder") +
               "; give the folder of the built assets (build/release/assets, say) or a zip archive of it";
    }
    return {};
}

// The text is written by hand, apart from the parser, so a new option, range or default must be
// entered here as well as in `parse`. The short form -h is accepted though it is not listed.
std::string DesktopOptions::usage() {
    return "usage: pawpop [options]\n"
           "  --headless          run without a window and without sound\n"
           "  --frames N          stop after N frames, each stepping exactly 1/60 s\n"
           "  --screenshot FILE   write the last frame as a PNG (works headless too)\n"
           "  --seed N            a repeatable run: the random generator seeded with N, and a clock\n"
           "                      that starts at 2025-06-01 12:00 and moves with the frames\n"
           "  --window WxH        window size in pixels (default: 450x800, smaller on a small screen;\n"
           "                      headless: 720x1280)\n"
           "  --assets DIR|ZIP    folder of the game's assets, or a zip archive of the folder's contents\n"
           "                      (default: the build's assets folder)\n"
           "  --profile-dir DIR   folder of the player's saved data (default: the per-user data folder)\n"
           "  --decline-purchases the desktop's stand-in shop declines every purchase\n"
           "  --level M,N,C       after loading, play level N of board kind M (1 classic, 2 slide,\n"
           "                      3 spin, 4 swing) as chapter C, instead of showing the title\n"
           "  --cat N             play as cat N from now on: 1 pink, 2 cerulean with the slingshot,\n"
           "                      3 purple with the cannon (opened and saved with the player's data)\n"
           "  --edit FILE[:N]     open level N (default 1) of the level file FILE in the level editor;\n"
           "                      the file is named after its board kind (classicalbubble.xml, ...)\n"
           "  --workers N         the editor rates the level in N processes of the level bot (default:\n"
           "                      all cores but one; none when headless); 0 rates nothing\n"
           "  --renderer KIND     draw the window in software (on the CPU), with the gpu (SDL's renderer)\n"
           "                      or with gles (the phone's OpenGL ES 2 renderer); default: gpu where\n"
           "                      the display has a graphics card, software elsewhere\n"
           "  --timings           print how long each step of the start-up took, and the longest frame\n"
           "  --pixel-counts      print, at the end, how many pixels a frame of the last screen redrew\n"
           "                      and how many of them changed colour, on average (window only)\n"
           "  --hints             show the first-time hints in a run with --seed or --monkey too (a plain\n"
           "                      game shows each once, to a new player)\n"
           "  --verbose           also log what the game asks of the platform (ads, events, purchases)\n"
           "  --record FILE       write every input of the run to FILE, to play it again with --replay\n"
           "  --replay FILE       play the recording FILE again, to the same end (needs an empty\n"
           "                      --profile-dir: the recording brings its own profile)\n"
           "  --monkey FRAMES     play FRAMES frames of random touches, drags, keys and trips to the\n"
           "                      background, checking the game after each; on a fault, write the\n"
           "                      recording that shows it (to --record FILE, or pawpop-monkey-SEED.rec)\n"
           "  --help              show this text\n";
}
