#pragma once

#include <string>
#include <vector>

#include "engine/core/Sprite.h"

/// Colour family of a number's glyphs.
enum class NumberType { White = 0, Yellow = 1, Green = 2 };

/// A number drawn with sprite-frame digits ("white0.png" … "white9.png", "whitedot.png" and
/// the yellow and green families), one child sprite per glyph, that can count to a value
/// over a number of frames. Every number on screen is one of these.
///
/// The display stands for `getNumber()`; the glyphs may lag behind while a count runs.
/// Negative values are shown as 0 but kept as the number the display stands for.
class FunnyNumber : public engine::Sprite {
public:
    /// A display of one colour family; yields nothing on failure.
    static FunnyNumber* create(NumberType type, bool separators, float spacing, int minDigits);

    using Sprite::init;
    /// Runs the sprite set-up, then initFunnyNumber.
    bool init(NumberType type, bool separators, float spacing, int minDigits);
    /// Stores the arguments, sets the start values and starts the per-frame count step.
    bool initFunnyNumber(NumberType type, bool separators, float spacing, int minDigits);

    /// Shows a value; unless `animating`, it also becomes the number the display stands for
    /// and any running count stops.
    void setNumber(int value, bool animating = false);
    /// Counts from the shown value to `target` over `frames` frames; nothing when `target`
    /// is already shown or `frames` is not positive.
    void setNumberDuration(int target, int frames);
    /// The number the display stands for, even while a count is still running.
    int getNumber() const { return targetValue; }
    /// The value the glyphs show now (−1 before the first value).
    int getShownValue() const { return shownValue; }
    /// The colour family of the glyphs.
    NumberType getNumberType() const { return numberType; }
    /// True while a count is running.
    bool isCounting() const { return framesLeft > 0; }
    /// Removes every glyph; the next setNumber builds them again.
    void clearAll();
    /// The per-frame count step.
    void update(float dt) override;

    /// The glyphs now shown, least significant first (separators included).
    const std::vector<engine::Sprite*>& getGlyphs() const { return glyphs; }

private:
    /// Adds one glyph sprite of `frameName`, growing the width and height of the layout.
    void addGlyph(const std::string& frameName);

    NumberType numberType = NumberType::White;
    std::string picturePrefix;
    bool showSeparators = false;
    float glyphSpacing = 0;
    int minDigits = 0;
    std::vector<engine::Sprite*> glyphs;  // children of this node; the scene graph owns them
    int shownValue = -1;
    int targetValue = 0;
    float totalWidth = 0;
    float maxHeight = 0;
    double countValue = 0;  // double: a count over millions keeps its steps exact enough
    double countStep = 0;
    int framesLeft = 0;
};
