#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/BoardKinds.h"
#include "tools/levelbot/LevelPlay.h"

/// The level bot's command line.
struct LevelbotOptions {
    /// Games per level unless --seeds says otherwise.
    static constexpr int kDefaultSeeds = 5;
    /// A person's spread of aim, in degrees either side, unless --spread says otherwise.
    static constexpr float kDefaultSpread = 3;

    bool help = false;
    BoardKind kind =
        *BoardKinds::of(BoardKinds::kClassic);  ///< --mode: the board kind whose levels are played
    std::optional<int> level;                   ///< --level: one level of that kind; all when empty
    int seeds = kDefaultSeeds;                  ///< --seeds: games per level, seeded firstSeed … on
    int firstSeed = 1;                          ///< --first-seed: the seed of the first game
    std::string assets;                         ///< --assets: the built asset tree (empty: the build's)
    std::string report;                         ///< --report: a Markdown table of the results is written here
    int frameCap = LevelPlay::kFrameCap;        ///< --frame-cap: frames before a game counts as too long
    int cat = 1;                                ///< --cat: the cat that plays (1 pink, 2 cerulean, 3 purple)
    /// --noisy or --spread: the player aims as a person does, each shot up to this many degrees
    /// off the aim it chose, and never swaps bubbles.
    std::optional<float> spread;
    std::string curve;  ///< --curve: one line per level for the difficulty curve is written here
    /// --file: the levels are read from this file instead of the kind's file in the asset tree.
    std::string levelFile;
    /// --targets: the chapters' targets are read from this file instead of the asset tree's.
    std::string targetFile;
    bool eachGame = false;  ///< --each-game: a line for every game, as PlayResult::gameLine writes it

    /// Reads the arguments after the program name; nothing and a message in `error` when one
    /// is wrong.
    static std::optional<LevelbotOptions> parse(const std::vector<std::string>& arguments,
                                                std::string* error);
    /// How to call the program.
    static std::string usage();
};
