#pragma once

#include <string>
#include <vector>

#include "tools/leveleditor/LevelRater.h"

/// How a line of the editor's words is shown: as a plain fact, good news or bad news.
enum class WordTone { Plain, Good, Bad };

struct WordLine {
    std::string text;
    WordTone tone = WordTone::Plain;
    bool operator==(const WordLine&) const = default;
};

/// What the rating of a level that `chapter` plays has come to so far: the noisy bot's wins and
/// median shots left, the band of the difficulty curve the chapter lies in and where the level
/// lands in it, and whether the careful bot can win.
std::vector<WordLine> ratingWords(const LevelRating& rating, int chapter);
