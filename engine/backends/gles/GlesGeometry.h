#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/SoftwareRasterizer.h"

namespace engine {

class RenderQueue;
struct ScreenProjection;
class Texture2D;
class TextureCoverage;

/// The render queue's triangles as the GPU is to draw them to give the CPU rasterizer's
/// pixels: in pixels (y down), upright rectangles from their exact corners and other
/// triangles on the CPU's grid of sixteenths, nudged so that ties fall as on the CPU, one
/// range of vertices a batch. A large upright picture leaves out the squares of the screen
/// where it shows only transparent texels.
class GlesGeometry {
public:
    /// Side in pixels of the squares of the screen a large picture is cut into, to leave out
    /// those where it is wholly transparent.
    static constexpr int kSkippedSquare = 32;
    /// A picture less than this many squares wide and high is drawn whole: a bubble or a
    /// button has little to leave out.
    static constexpr int kSquaresForLarge = 4;

    /// One corner as the vertex buffer holds it: pixels (y down), texture coordinate, colour.
    struct GpuVertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    /// A batch's vertices, and what its corners' colours allow.
    struct Range {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        bool opaqueColours = true;  ///< every corner's alpha is 255
        bool untinted = true;       ///< every corner is opaque white
    };
    /// Which texels of a texture show anything; null when not known.
    using CoverageOf = std::function<const TextureCoverage*(const Texture2D&)>;

    /// Replaces the vertices by those of `queue`, projected to the picture's pixels.
    void build(const RenderQueue& queue, const ScreenProjection& projection, const CoverageOf& coverageOf);
    const std::vector<GpuVertex>& getVertices() const { return vertices_; }
    /// One range of getVertices() for each batch of the queue, in its order.
    const std::vector<Range>& getRanges() const { return ranges_; }

private:
    /// Adds an upright rectangle (six corners, two triangles), without the squares of
    /// kSkippedSquare pixels where it shows only transparent texels of `coverage` (may be null).
    void addUprightRect(const CanvasVertex* corners, const TextureCoverage* coverage, int texelsWide,
                        int texelsHigh);
    /// Adds the three corners at `triangle` (on the CPU's grid of sixteenths when `onGrid`),
    /// nudged so that ties fall as on the CPU.
    void addTriangle(const CanvasVertex* triangle, bool onGrid, int texelsWide, int texelsHigh);

    std::vector<GpuVertex> vertices_;
    std::vector<Range> ranges_;
};

}  // namespace engine
