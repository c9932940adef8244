#pragma once

// The CPU rasterizer's inner loop: laying a run of texels onto a row of canvas pixels.
// Private to SoftwareRasterizer.cpp.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/Color.h"
#include "engine/render/GreyScale.h"

namespace engine::span {

/// Whether a drawing call's colour changes its texels (anything but opaque white does).
enum class Tint { None, Tinted };

/// Pixels are painted a run of this many at a time: the texels are fetched first, then the
/// run is skipped (all transparent), copied (all opaque, drawn plainly) or blended.
constexpr int kRun = 16;
constexpr std::uint32_t kOpaque = 0xFF000000u;

// Four pixels at once: 16 bytes, or 8 channels of 16 bits (two pixels of four channels).
// The compiler's vector types keep the code the same on every processor it vectorises for.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Lanes16 = std::uint16_t __attribute__((vector_size(16)));
using Words4 = std::uint32_t __attribute__((vector_size(16)));

inline Lanes16 lowPixels(Bytes16 v) {
    const Bytes16 zero = {};
    return reinterpret_cast<Lanes16>(
        __builtin_shufflevector(v, zero, 0, 16, 1, 16, 2, 16, 3, 16, 4, 16, 5, 16, 6, 16, 7, 16));
}
inline Lanes16 highPixels(Bytes16 v) {
    const Bytes16 zero = {};
    return reinterpret_cast<Lanes16>(
        __builtin_shufflevector(v, zero, 8, 16, 9, 16, 10, 16, 11, 16, 12, 16, 13, 16, 14, 16, 15, 16));
}
inline Lanes16 splat(std::uint16_t value) {
    return Lanes16{value, value, value, value, value, value, value, value};
}
/// x / 255, rounded, for each lane holding a sum of 8-bit products whose weights add up to
/// at most 255, plus 128.
inline Lanes16 divide255(Lanes16 t) {
    return (t + (t >> 8)) >> 8;
}

/// Lays two texels (lanes R G B A, straight alpha, already tinted) over two canvas pixels
/// (lanes B G R A), or adds their light; the alpha lanes of the result are don't-cares.
template <BlendMode kBlend>
inline Lanes16 blendTwo(Lanes16 texel, Lanes16 pixel) {
    const Lanes16 colour = __builtin_shufflevector(texel, texel, 2, 1, 0, 3, 6, 5, 4, 7);
    const Lanes16 alpha = __builtin_shufflevector(texel, texel, 3, 3, 3, 3, 7, 7, 7, 7);
    if constexpr (kBlend == BlendMode::Additive) {
        const Lanes16 sum = pixel + divide255(colour * alpha + splat(128));
        const Lanes16 full = splat(255);
        return sum > full ? full : sum;
    } else {
        return divide255(colour * alpha + pixel * (splat(255) - alpha) + splat(128));
    }
}

/// Blends four texels onto four canvas pixels (see blendTwo); `tint` holds the tint's
/// channels in texel order, twice.
template <BlendMode kBlend, Tint kTint>
inline Words4 blendFour(Words4 texels, Words4 pixels, Lanes16 tint) {
    Lanes16 low = lowPixels(reinterpret_cast<Bytes16>(texels));
    Lanes16 high = highPixels(reinterpret_cast<Bytes16>(texels));
    if constexpr (kTint == Tint::Tinted) {
        low = divide255(low * tint + splat(128));
        high = divide255(high * tint + splat(128));
    }
    const Lanes16 newLow = blendTwo<kBlend>(low, lowPixels(reinterpret_cast<Bytes16>(pixels)));
    const Lanes16 newHigh = blendTwo<kBlend>(high, highPixels(reinterpret_cast<Bytes16>(pixels)));
    const Bytes16 packed =
        __builtin_shufflevector(reinterpret_cast<Bytes16>(newLow), reinterpret_cast<Bytes16>(newHigh), 0, 2,
                                4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
    return reinterpret_cast<Words4>(packed) | kOpaque;
}

/// Blends `count` texels (RGBA words) onto the canvas pixels at `out`, four at a time. The
/// arithmetic leaves a pixel under a transparent texel as it was and covers it with an opaque
/// untinted one, so four such texels take those shortcuts with the same bytes.
template <BlendMode kBlend, Tint kTint>
void blendTexels(std::uint32_t* out, const std::uint32_t* texels, int count, Color4B colour) {
    const Lanes16 tint = {colour.r, colour.g, colour.b, colour.a, colour.r, colour.g, colour.b, colour.a};
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Words4 texelWords, pixelWords;
        std::memcpy(&texelWords, texels + i, sizeof texelWords);
        // A run is mostly a picture's inside or outside with a rim between: four texels that
        // all show nothing leave their pixels, four that all cover are copied.
        const Words4 alpha = texelWords >> 24;
        if ((alpha[0] | alpha[1] | alpha[2] | alpha[3]) == 0)
            continue;
        if constexpr (kBlend == BlendMode::Normal && kTint == Tint::None) {
            if ((alpha[0] & alpha[1] & alpha[2] & alpha[3]) == 0xFF) {
                const Words4 copied = ((texelWords & 0xFF) << 16) | (texelWords & 0xFF00) |
                                      ((texelWords >> 16) & 0xFF) | kOpaque;
                std::memcpy(out + i, &copied, sizeof copied);
                continue;
            }
        }
        std::memcpy(&pixelWords, out + i, sizeof pixelWords);
        const Words4 blended = blendFour<kBlend, kTint>(texelWords, pixelWords, tint);
        std::memcpy(out + i, &blended, sizeof blended);
    }
    if (i < count) {
        // The last one to three pixels go through a full group of four; the texels past the
        // end are transparent, and only the pixels of the run are written back.
        Words4 texelWords = {}, pixelWords = {};
        const std::size_t bytes = static_cast<std::size_t>(count - i) * sizeof(std::uint32_t);
        std::memcpy(&texelWords, texels + i, bytes);
        std::memcpy(&pixelWords, out + i, bytes);
        const Words4 blended = blendFour<kBlend, kTint>(texelWords, pixelWords, tint);
        std::memcpy(out + i, &blended, bytes);
    }
}

/// Copies `count` opaque texels onto the canvas as they are (RGBA to the canvas's BGRA).
inline void copyTexels(std::uint32_t* out, const std::uint32_t* texels, int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t t = texels[i];
        out[i] = kOpaque | ((t & 0xFF) << 16) | (t & 0xFF00) | ((t >> 16) & 0xFF);
    }
}

/// A texel with its colour replaced by its grey level.
inline std::uint32_t greyTexel(std::uint32_t t) {
    const std::uint32_t grey = greyLevel(static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(t >> 8),
                                         static_cast<std::uint8_t>(t >> 16));
    return (t & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
}

/// Paints `count` pixels from `out` on, the texel of each given in turn by `next()`, tinted
/// by `colour` and greyed when asked.
template <BlendMode kBlend, Tint kTint, bool kGreyed, class NextTexel>
void paintSpan(std::uint32_t* out, int count, Color4B colour, NextTexel&& next) {
    auto fetch = [&] {
        if constexpr (kGreyed)
            return greyTexel(next());
        else
            return next();
    };
    // The texels are gathered four to a vector in registers and stored whole: a vector read
    // back from four separate word stores waits for them to leave the store queue.
    alignas(16) std::uint32_t texels[kRun];
    while (count > 0) {
        const int n = std::min(count, kRun);
        // Whether any texel of the run shows, and whether all of them cover.
        Words4 any = {}, all = ~Words4{};
        int i = 0;
        for (; i + 4 <= n; i += 4) {
            const std::uint32_t t0 = fetch(), t1 = fetch(), t2 = fetch(), t3 = fetch();
            const Words4 four = {t0, t1, t2, t3};
            any |= four;
            all &= four;
            std::memcpy(texels + i, &four, sizeof four);
        }
        if (i < n) {
            // The last one to three texels, with transparent ones after them that neither show
            // nor count against covering.
            const int left = n - i;
            const std::uint32_t t0 = fetch(), t1 = left > 1 ? fetch() : 0, t2 = left > 2 ? fetch() : 0;
            const Words4 four = {t0, t1, t2, 0};
            const Words4 covers = {t0, left > 1 ? t1 : ~0u, left > 2 ? t2 : ~0u, ~0u};
            any |= four;
            all &= covers;
            std::memcpy(texels + i, &four, sizeof four);
        }
        if ((any[0] | any[1] | any[2] | any[3]) >> 24) {
            if (kBlend == BlendMode::Normal && kTint == Tint::None &&
                ((all[0] & all[1] & all[2] & all[3]) >> 24) == 0xFF)
                copyTexels(out, texels, n);
            else
                blendTexels<kBlend, kTint>(out, texels, n, colour);
        }
        out += n;
        count -= n;
    }
}

/// Calls `paint.operator()<kBlend, kTint, kGreyed>()` for a call's blending, tint and greying,
/// so each combination gets a loop of its own.
template <class Paint>
void withPainter(BlendMode blend, Tint tint, bool greyed, Paint&& paint) {
    auto withGrey = [&]<BlendMode kBlend, Tint kTint>() {
        if (greyed)
            paint.template operator()<kBlend, kTint, true>();
        else
            paint.template operator()<kBlend, kTint, false>();
    };
    auto withTint = [&]<BlendMode kBlend>() {
        if (tint == Tint::Tinted)
            withGrey.template operator()<kBlend, Tint::Tinted>();
        else
            withGrey.template operator()<kBlend, Tint::None>();
    };
    if (blend == BlendMode::Additive)
        withTint.template operator()<BlendMode::Additive>();
    else
        withTint.template operator()<BlendMode::Normal>();
}

/// The tint a drawing call's colour makes.
inline Tint tintOf(Color4B colour) {
    return colour == Color4B{255, 255, 255, 255} ? Tint::None : Tint::Tinted;
}

}  // namespace engine::span
