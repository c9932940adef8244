#pragma once

class Cats;

/// Makes the shooter the player chose ("current_cat": 1 pink, 2 cerulean, any other value
/// purple). Until the cerulean and purple cats are built, the pink cat stands in for them,
/// with one log line each time it does, and the skill button is the one of the cat built.
class CatFactory {
public:
    /// The shooter for a "current_cat" value; nothing when its set-up fails.
    static Cats* createCat(int currentCat);
    /// The number of the cat createCat builds for a "current_cat" value (for its skill button).
    static int builtCatNumber(int currentCat);
};
