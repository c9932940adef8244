#pragma once

class Cats;

/// Makes the shooter the player chose ("current_cat": 1 pink, 2 cerulean, any other value
/// purple).
class CatFactory {
public:
    /// The shooter for a "current_cat" value; nothing when its set-up fails.
    static Cats* createCat(int currentCat);
    /// The number (1 … 3) of the cat createCat builds for a "current_cat" value, which names
    /// its skill button's pictures.
    static int builtCatNumber(int currentCat);
};
