/*
 * Scans a picture once into four bit planes and answers questions about rectangles from the bits
 * alone, without keeping the pixels. The rectangle questions all go through one masked search for
 * a set bit: visibility asks whether one is set, while opacity and flatness ask that none is. A
 * width of zero marks a picture about which nothing is known, and the answers are then cautious:
 * perhaps visible, not opaque, not flat.
 */
#include "engine/render/TextureCoverage.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

constexpr int kWordBits = 64;

/// A texel as one word, wholly transparent ones all the same.
inline std::uint32_t seenAs(const std::uint8_t* texel) {
    std::uint32_t word;
    std::memcpy(&word, texel, sizeof word);
    // A texel with some alpha has a nonzero word, so 0 stands for the transparent ones alone.
    return texel[3] == 0 ? 0 : word;
}

/// The bits `from` … `to` (inclusive, 0 … 63) of a word.
inline std::uint64_t bitsBetween(int from, int to) {
    // Shifting a 64-bit word by 64 is undefined, hence the separate case for bit 63. From 2 to 4
    // gives 31 & ~3 = 28, which is bits 2, 3 and 4.
    const std::uint64_t upTo = to == kWordBits - 1 ? ~0ull : (1ull << (to + 1)) - 1;
    return upTo & ~((1ull << from) - 1);
}

}  // namespace

TextureCoverage::TextureCoverage(int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4)
        return;
    width_ = width;
    height_ = height;
    wordsPerRow_ = (width + kWordBits - 1) / kWordBits;
    const std::size_t words = static_cast<std::size_t>(wordsPerRow_) * height;
    visible_.assign(words, 0);
    seeThrough_.assign(words, 0);
    differsAcross_.assign(words, 0);
    differsDown_.assign(words, 0);
    opaque_ = true;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba.data() + static_cast<std::size_t>(y) * rowBytes;
        const std::uint8_t* below = y + 1 < height ? row + rowBytes : nullptr;
        const std::size_t rowWords = static_cast<std::size_t>(y) * wordsPerRow_;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* texel = row + static_cast<std::size_t>(x) * 4;
            const std::uint32_t here = seenAs(texel);
            const std::size_t word = rowWords + static_cast<std::size_t>(x / kWordBits);
            const std::uint64_t bit = 1ull << (x % kWordBits);
            opaque_ = opaque_ && texel[3] == 255;
            if (here != 0)
                visible_[word] |= bit;
            if (texel[3] != 255)
                seeThrough_[word] |= bit;
            // The last column has no right neighbour, so its bit stays clear.
            if (x + 1 < width && seenAs(texel + 4) != here)
                differsAcross_[word] |= bit;
            if (below && seenAs(below + static_cast<std::size_t>(x) * 4) != here)
                differsDown_[word] |= bit;
        }
    }
}

bool TextureCoverage::anySet(const Bits& bits, int left, int top, int right, int bottom) const {
    if (width_ == 0)
        return true;  // nothing known: assume the worst
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_ - 1);
    bottom = std::min(bottom, height_ - 1);
    // A rectangle that is empty or wholly outside a known picture counts as opaque and flat but
    // not visible.
    if (left > right || top > bottom)
        return false;
    const int firstWord = left / kWordBits, lastWord = right / kWordBits;
    // Columns 60 to 130 span words 0 to 2: the first mask keeps bits 60 to 63, the last keeps bits
    // 0 to 2, and word 1 is taken whole. Within a single word the first mask alone bounds both
    // ends.
    const std::uint64_t firstMask =
        bitsBetween(left % kWordBits, firstWord == lastWord ? right % kWordBits : 63);
    const std::uint64_t lastMask = bitsBetween(0, right % kWordBits);
    for (int y = top; y <= bottom; ++y) {
        const std::uint64_t* row = bits.data() + static_cast<std::size_t>(y) * wordsPerRow_;
        std::uint64_t any = row[firstWord] & firstMask;
        if (firstWord != lastWord) {
            for (int w = firstWord + 1; w < lastWord; ++w)
                any |= row[w];
            any |= row[lastWord] & lastMask;
        }
        if (any)
            return true;
    }
    return false;
}

bool TextureCoverage::anyVisible(int left, int top, int right, int bottom) const {
    return anySet(visible_, left, top, right, bottom);
}

bool TextureCoverage::allOpaque(int left, int top, int right, int bottom) const {
    return width_ != 0 && !anySet(seeThrough_, left, top, right, bottom);
}

// A rectangle one column wide leaves nothing to compare, so in a known picture it is flat.
bool TextureCoverage::isFlatAlongRows(int left, int top, int right, int bottom) const {
    // Each texel like its right neighbour, but the last of each row of the rectangle.
    return !anySet(differsAcross_, left, top, std::min(right, width_ - 1) - 1, bottom);
}

bool TextureCoverage::isFlatAlongColumns(int left, int top, int right, int bottom) const {
    return !anySet(differsDown_, left, top, right, std::min(bottom, height_ - 1) - 1);
}

}  // namespace engine
