#include "utility/FunnyNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Glyph frames are PREFIX + digit + ".png" and PREFIX + "dot.png".
constexpr const char* kPrefixes[] = {"white", "yellow", "green"};
constexpr const char* kDigitSuffix = ".png";
constexpr const char* kSeparatorSuffix = "dot.png";
// A separator stands before every third digit from the right.
constexpr int kDigitsPerGroup = 3;
// An int has at most ten digits; more padding than that is a caller's mistake, and capping
// it keeps a wild value from building millions of sprites.
constexpr int kMaxDigits = 10;

const char* prefixOf(NumberType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kPrefixes) ? kPrefixes[index] : kPrefixes[0];
}

int clampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

FunnyNumber* FunnyNumber::create(NumberType type, bool separators, float spacing, int minDigits) {
    return engine::createAndInit<FunnyNumber>(type, separators, spacing, minDigits);
}

bool FunnyNumber::init(NumberType type, bool separators, float spacing, int digits) {
    return Sprite::init() && initFunnyNumber(type, separators, spacing, digits);
}

bool FunnyNumber::initFunnyNumber(NumberType type, bool separators, float spacing, int digits) {
    numberType = type;
    picturePrefix = prefixOf(type);
    showSeparators = separators;
    glyphSpacing = spacing;
    minDigits = std::clamp(digits, 0, kMaxDigits);
    glyphs.clear();
    shownValue = -1;
    targetValue = 0;
    totalWidth = 0;
    maxHeight = 0;
    countValue = 0;
    countStep = 0;
    framesLeft = 0;
    setCascadeOpacityEnabled(true);
    scheduleUpdate();
    return true;
}

void FunnyNumber::setNumber(int value, bool animating) {
    if (!animating) {
        targetValue = value;
        framesLeft = 0;  // a value set outright ends any count towards an older one
    }
    const int shown = std::max(value, 0);  // there are no glyphs for a minus sign
    if (shown == shownValue)
        return;
    clearAll();
    shownValue = shown;

    int rest = shown;
    int digitCount = 0;
    do {
        const int digit = rest % 10;
        rest /= 10;
        ++digitCount;
        if (showSeparators && digitCount > kDigitsPerGroup && (digitCount - 1) % kDigitsPerGroup == 0)
            addGlyph(picturePrefix + kSeparatorSuffix);
        addGlyph(picturePrefix + std::to_string(digit) + kDigitSuffix);
    } while (rest != 0 || digitCount < minDigits);
    setContentSize({totalWidth, maxHeight});

    // Right to left, least significant first.
    float x = totalWidth;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        engine::Sprite* glyph = glyphs[i];
        const engine::Size size = glyph->getContentSize();
        glyph->setPosition(x - size.width / 2, size.height / 2);
        glyph->setLocalZOrder(static_cast<int>(i));
        x -= size.width + glyphSpacing;
    }
}

void FunnyNumber::setNumberDuration(int target, int frames) {
    if (target == shownValue || frames <= 0)
        return;
    targetValue = target;
    countStep = (static_cast<double>(target) - shownValue) / frames;
    countValue = shownValue;
    framesLeft = frames;
}

void FunnyNumber::clearAll() {
    for (engine::Sprite* glyph : glyphs)
        removeChild(glyph);
    glyphs.clear();
    shownValue = -1;
    totalWidth = 0;
    maxHeight = 0;
    setContentSize({0, 0});
}

void FunnyNumber::update(float) {
    if (framesLeft <= 0)
        return;
    --framesLeft;
    countValue += countStep;
    auto delta = static_cast<std::int64_t>(std::trunc(countValue - shownValue));
    // The last two frames land on the target exactly, whatever rounding the steps had.
    if (framesLeft <= 1)
        delta = static_cast<std::int64_t>(targetValue) - shownValue;
    setNumber(clampToInt(shownValue + delta), true);
}

void FunnyNumber::addGlyph(const std::string& frameName) {
    engine::Sprite* glyph = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!glyph)
        return;  // the engine has logged the missing frame; the number shows without it
    glyph->setName(frameName);
    const engine::Size size = glyph->getContentSize();
    totalWidth += size.width + glyphSpacing;
    maxHeight = std::max(maxHeight, size.height);
    addChild(glyph);
    glyphs.push_back(glyph);
}
