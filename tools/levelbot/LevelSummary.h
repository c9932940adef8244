#pragma once

#include <string>
#include <vector>

#include "board/BoardKinds.h"
#include "tools/levelbot/LevelPlay.h"

/// Where a kind's level file is authored, from the repository's root ("assets/levels/NAME").
std::string authoredLevelFile(const BoardKind& kind);

/// What the games of one level came to: how often it was won, the shots and stars of the
/// wins, how long the games ran, and the words that say so in the bot's output.
class LevelSummary {
public:
    /// A summary of level `level` of `kind`, played as `chapter` for a target `target`
    /// ("save 3 rabbits").
    LevelSummary(BoardKind kind, int level, int chapter, std::string target);

    /// Adds one game's result.
    void add(const PlayResult& result);
    /// Marks the level as not played: its board's rules are not complete yet.
    void markNotPlayed() { notPlayed = true; }

    /// The games played, won, and stopped by the frame cap.
    int played() const { return static_cast<int>(results.size()); }
    int won() const;
    int tooLong() const;
    /// True when a level that should be winnable was played and never won.
    bool neverWon() const { return !notPlayed && played() > 0 && won() == 0; }

    /// One line for the terminal: "classic 1 (chapter 1, save 3 rabbits): won 5/5, …".
    std::string line() const;
    /// One row of the Markdown table that headerRows starts.
    std::string tableRow() const;
    /// The header and rule of the Markdown table.
    static std::string headerRows();
    /// What went wrong and what to change, for a level never won.
    std::string advice() const;
    /// The median of the shots left in the won games (0 when none was won).
    double medianShotsLeft() const;
    /// One line of the difficulty curve's file: "kind,level,chapter,games,wins,median".
    std::string curveLine() const;
    /// The first line of that file, which names its columns.
    static std::string curveHeader();

private:
    /// Average over the won games (over all games when none was won) of `field`.
    double averageOfWins(int PlayResult::*field) const;
    double averageFrames() const;
    int bestStars() const;
    /// The largest count the target panel reached in any game.
    int bestCounted() const;
    std::string name() const;

    BoardKind kind;
    int level;
    int chapter;
    std::string target;
    bool notPlayed = false;
    std::vector<PlayResult> results;
};

/// The words for a target: "save 3 rabbits", "beat 1 monster", "get 5 fish" …
std::string describeTarget(int taskType, int count, int animalKind);
