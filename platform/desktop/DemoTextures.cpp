/*
 * Paints the demo's pictures pixel by pixel into RGBA bytes. The three public functions differ
 * only in the shading function they hand to `paint`, which calls it once per pixel and packs the
 * results into a texture. Shading works in units of the radius, so a picture keeps its proportions
 * at any size; only `edge` needs the radius in pixels, to keep the soft rim about one pixel wide.
 */
#include "DemoTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Texture2D.h"

namespace demo_textures {
namespace {

struct Pixel {
    float light = 1;  // 0 … 1, written to red, green and blue
    float alpha = 0;  // 0 … 1
};

/// A square picture of side 2 × radius; `shade` gets the offset from the centre in radii (y down).
engine::Texture2D* paint(int radius, const std::function<Pixel(float x, float y)>& shade) {
    // The half added below samples each pixel at its middle: with radius 2 the four columns land
    // at -0.75, -0.25, 0.25 and 0.75, symmetric about the centre.
    const int side = radius * 2;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const float x =
                (static_cast<float>(column) + 0.5f - static_cast<float>(radius)) / static_cast<float>(radius);
            const float y =
                (static_cast<float>(row) + 0.5f - static_cast<float>(radius)) / static_cast<float>(radius);
            const Pixel pixel = shade(x, y);
            const auto light =
                static_cast<std::uint8_t>(std::lround(std::clamp(pixel.light, 0.0f, 1.0f) * 255));
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(row) * static_cast<std::size_t>(side) +
                                       static_cast<std::size_t>(column)) *
                                      4];
            out[0] = out[1] = out[2] = light;
            out[3] = static_cast<std::uint8_t>(std::lround(std::clamp(pixel.alpha, 0.0f, 1.0f) * 255));
        }
    }
    return engine::Texture2D::create(side, side, std::move(rgba));
}

/// Coverage of a pixel by a disc edge at `distance` (in radii), about one pixel wide.
float edge(float distance, float edgeAt, int radius) {
    // Gives 0.5 exactly on the edge, 1 from half a pixel inside and 0 from half a pixel outside.
    return std::clamp((edgeAt - distance) * static_cast<float>(radius) + 0.5f, 0.0f, 1.0f);
}

}  // namespace

engine::Texture2D* makeBall(int radius) {
    return paint(radius, [radius](float x, float y) {
        const float d = std::hypot(x, y);
        // The corners of the square lie beyond radius 1; the clamp keeps the root from getting a
        // negative number there.
        const float z = std::sqrt(std::max(0.0f, 1 - d * d));
        // Lambert light from the upper left plus a small shine.
        const float lx = -0.45f, ly = -0.55f, lz = 0.7f;
        const float diffuse = std::max(0.0f, x * lx + y * ly + z * lz);
        const float shine = std::pow(std::max(0.0f, 1 - std::hypot(x + 0.38f, y + 0.42f) * 3.2f), 2.0f);
        // The sum can pass 1 where the shine falls; `paint` clamps it before it becomes a byte.
        return Pixel{0.5f + 0.5f * diffuse + 0.6f * shine, edge(d, 1, radius)};
    });
}

engine::Texture2D* makeRing(int radius, int inner) {
    const float innerEdge = static_cast<float>(inner) / static_cast<float>(radius);
    return paint(radius, [radius, innerEdge](float x, float y) {
        const float d = std::hypot(x, y);
        // Inside the outer edge and outside the inner one: the smaller of the two coverages
        // softens both rims.
        return Pixel{1, std::min(edge(d, 1, radius), 1 - edge(d, innerEdge, radius))};
    });
}

engine::Texture2D* makeGlow(int radius) {
    return paint(radius, [](float x, float y) {
        const float fade = std::max(0.0f, 1 - std::hypot(x, y));
        return Pixel{1, fade * fade};
    });
}

}  // namespace demo_textures
