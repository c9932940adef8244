#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// The luminance weights of greyed pictures (NTSC): red, green and blue, in thousandths.
struct GreyWeights {
    static constexpr int kRed = 299;
    static constexpr int kGreen = 587;
    static constexpr int kBlue = 114;
};

/// The grey level of a colour with the NTSC weights, rounded.
constexpr std::uint8_t greyLevel(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<std::uint8_t>(
        (GreyWeights::kRed * r + GreyWeights::kGreen * g + GreyWeights::kBlue * b + 500) / 1000);
}

/// A desaturated copy of RGBA pixels: each pixel's grey level in red, green and blue, alpha kept.
std::vector<std::uint8_t> greyCopy(const std::vector<std::uint8_t>& rgba);

}  // namespace engine
