// The level bot: plays every level of a board kind headless, with the real built assets,
// to show each can be won with the bubbles it gives.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/backends/sdl/SdlPaths.h"
#include "scenes/GameScene.h"
#include "targets/TaskInfo.h"
#include "targets/TaskManager.h"
#include "tools/levelbot/HeadlessGame.h"
#include "tools/levelbot/LevelPlay.h"
#include "tools/levelbot/LevelSummary.h"
#include "tools/levelbot/LevelbotOptions.h"
#include "utility/ChapterTable.h"
#include "utility/FunnyNumber.h"

namespace {

/// The levels of a kind that chapters of the map play, or the one asked for.
std::vector<int> levelsToPlay(const LevelbotOptions& options) {
    // Passed on unchecked; main looks up its chapter and refuses a level that has none.
    if (options.level)
        return {*options.level};
    std::vector<int> levels;
    // Relies on the kind's levels running from 1 without a gap, since the first level no chapter
    // plays ends the list: with chapters for levels 1 to 20, the loop stops at 21.
    for (int level = 1; ChapterTable::chapterOf(options.kind.mode, level); ++level)
        levels.push_back(level);
    return levels;
}

/// The words for the target of an opened level.
std::string targetOf(const GameScene* game) {
    const TaskManager* task = game->getTaskManager();
    if (!task)
        return describeTarget(0, 0, 0);
    const int count = task->getTarShow() ? task->getTarShow()->getNumber() : 0;
    return describeTarget(static_cast<int>(task->getTaskType()), count, task->getAnimalKind());
}

/// Serves the file at `path` as the asset `assetName` for the whole run; false (said) when it
/// cannot be read.
bool replaceAsset(const std::string& assetName, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "levelbot: cannot read %s; check the path\n", path.c_str());
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::FileUtils::getInstance()->setReplacement(assetName, std::move(text));
    return true;
}

/// Prints what the engine logged while the bot could not go on.
void printLog(const HeadlessGame& game) {
    for (const std::string& line : game.getLog())
        std::fprintf(stderr, "  %s\n", line.c_str());
}

}  // namespace

// Exits with 2 when the run cannot go on or a result file cannot be written, 1 when it finished
// but some level was never won, and 0 otherwise, help included. Each stage returns at once on
// failure, so the levels are opened only after the assets are found, the art is loaded and the
// replacements are in place.
int main(int argc, char** argv) {
    std::string error;
    const auto options = LevelbotOptions::parse({argv + 1, argv + argc}, &error);
    if (!options) {
        std::fprintf(stderr, "levelbot: %s\n\n%s", error.c_str(), LevelbotOptions::usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(LevelbotOptions::usage().c_str(), stdout);
        return 0;
    }

    const std::string assets = options->assets.empty() ? sdl_paths::defaultAssetRoot() : options->assets;
    HeadlessGame game(assets);
    if (!game.hasBuiltAssets()) {
        std::fprintf(stderr,
                     "levelbot: no built asset tree in %s; build it (cmake --build --preset dev) or pass "
                     "--assets DIR\n",
                     assets.c_str());
        return 2;
    }
    if (!game.loadArt()) {
        std::fprintf(stderr, "levelbot: the art in %s could not be loaded; build the assets again:\n",
                     assets.c_str());
        printLog(game);
        return 2;
    }

    // Both replacements are made before the loop below opens its first level, so that no game
    // starts on the asset tree's text.
    if (!options->levelFile.empty() &&
        !replaceAsset("levels/" + std::string(options->kind.levelFile), options->levelFile))
        return 2;
    if (!options->targetFile.empty() && !replaceAsset(TaskInfo::kFileName, options->targetFile))
        return 2;

    std::vector<LevelSummary> summaries;
    for (const int level : levelsToPlay(*options)) {
        const auto chapter = ChapterTable::chapterOf(options->kind.mode, level);
        // Only a level asked for with --level can fail here, since the full list is built from
        // levels that have a chapter. The message calls levelsToPlay again with nothing but the
        // kind set, so it counts all the kind's levels and not the single one asked for.
        if (!chapter) {
            std::fprintf(
                stderr,
                "levelbot: no chapter of the map plays %s level %d; pick one of its levels 1 ... %zu\n",
                std::string(options->kind.name).c_str(), level, levelsToPlay({.kind = options->kind}).size());
            return 2;
        }
        // A kind whose rules are incomplete still gets its row in the summaries, marked as not
        // played, and no scene is opened for it.
        if (!options->kind.rulesComplete) {
            summaries.emplace_back(options->kind, level, *chapter, "");
            summaries.back().markNotPlayed();
            std::printf("%s\n", summaries.back().line().c_str());
            continue;
        }
        // Filled in during the first game, because the target's words come from an opened scene.
        // The lines after the loop read it, so `seeds` must be at least 1.
        std::optional<LevelSummary> summary;
        // With firstSeed 10 and seeds 3 the games use 10, 11 and 12.
        for (int seed = options->firstSeed; seed < options->firstSeed + options->seeds; ++seed) {
            GameScene* scene = game.openLevel(options->kind.mode, level, *chapter,
                                              static_cast<std::uint32_t>(seed), options->cat);
            if (!scene) {
                std::fprintf(stderr, "levelbot: %s level %d could not be opened; check it in %s:\n",
                             std::string(options->kind.name).c_str(), level,
                             authoredLevelFile(options->kind).c_str());
                printLog(game);
                return 2;
            }
            if (!summary)
                summary.emplace(options->kind, level, *chapter, targetOf(scene));
            std::optional<ScriptedPlayer::Noise> noise;
            // The hand's noise takes the game's seed, so playing a seed again with the same spread
            // strays the aims from the same start.
            if (options->spread)
                noise = ScriptedPlayer::Noise{*options->spread, static_cast<std::uint32_t>(seed)};
            LevelPlay play(
                scene, [&game](float dt) { game.step(dt); }, options->frameCap, noise);
            const PlayResult result = play.playToEnd();
            summary->add(result);
            if (options->eachGame) {
                std::printf("%s\n", gameLine(seed, result).c_str());
                // Flushed so that the line shows as soon as the game ends, even when stdout is a
                // pipe, where output is otherwise held back in blocks.
                std::fflush(stdout);
            }
            game.closeLevel();
            // Cleared after each finished game, so that a later failure does not print its lines.
            game.clearLog();
        }
        std::printf("%s\n", summary->line().c_str());
        std::fflush(stdout);
        summaries.push_back(std::move(*summary));
    }

    if (!options->report.empty()) {
        std::ofstream report(options->report);
        report << LevelSummary::headerRows();
        for (const LevelSummary& summary : summaries)
            report << summary.tableRow();
        // Tested after the writes: a stream that failed to open ignores them and stays failed, so
        // one test covers both.
        if (!report) {
            std::fprintf(stderr,
                         "levelbot: cannot write the report %s; check the folder exists and is writable\n",
                         options->report.c_str());
            return 2;
        }
    }

    if (!options->curve.empty()) {
        std::ofstream curve(options->curve);
        curve << LevelSummary::curveHeader();
        for (const LevelSummary& summary : summaries)
            curve << summary.curveLine();
        if (!curve) {
            std::fprintf(stderr,
                         "levelbot: cannot write the curve %s; check the folder exists and is writable\n",
                         options->curve.c_str());
            return 2;
        }
    }

    int neverWon = 0;
    for (const LevelSummary& summary : summaries) {
        // Advice is printed for each such level before the exit code is chosen, so one run names
        // them all.
        if (summary.neverWon()) {
            std::fprintf(stderr, "%s\n", summary.advice().c_str());
            ++neverWon;
        }
    }
    return neverWon > 0 ? 1 : 0;
}
