#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/LastFramePlaces.h"

namespace engine {

class Texture2D;

/// One corner of a triangle: world position, texture coordinate (0 … 1, v down) and colour.
struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color4B color;
};

/// One drawing call's share of a frame: who drew it, where it can touch the screen and a
/// fingerprint of everything it shows. Two frames' records with the same key and fingerprint
/// draw the same pixels.
struct DrawRecord {
    std::uint64_t key = 0;          ///< the drawing node's serial and the call's number within it
    std::uint64_t fingerprint = 0;  ///< texture, blending, greying, clipping and every vertex
    std::uint64_t drawnWith = 0;    ///< the part of the fingerprint from texture, blending, greying, clipping
    Rect bounds;                    ///< the world rectangle it can touch (clip applied)
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;  ///< its indices, into the queue's (they point at its own vertices)
    std::uint32_t indexCount = 0;
};

/// A run of triangles that share texture, blending, greying and clipping.
struct Batch {
    const Texture2D* texture = nullptr;  ///< nullptr: plain colour
    BlendMode blend = BlendMode::Normal;
    bool greyed = false;
    bool clipped = false;
    Rect clip;  ///< world rectangle the batch is cut to, when clipped
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t firstRecord = 0;  ///< its drawing calls, in order
    std::uint32_t recordCount = 0;
    Rect bounds;  ///< the union of its records' bounds
};

/// One frame's drawing, in draw order, as indexed triangles grouped into batches.
/// A new batch starts only when the texture, blending, greying or clipping changes.
///
/// With a pixel size set, a drawing call that shows the same picture as the same call of the
/// queue's last frame (texture, blending, greying, clipping, texture coordinates, colours and
/// triangles alike) and whose corners have all moved less than one whole pixel since is drawn
/// where it was drawn then: a slow drift, turn or scale moves on the screen in whole pixels,
/// and the frames between draw the same pixels, which no redraw needs to touch.
class RenderQueue {
public:
    /// Starts a new frame; the last one is kept to compare with.
    void clear();
    /// The world units of one pixel (0, the default: calls are drawn where they are asked for).
    void setUnitsPerPixel(float units) { unitsPerPixel_ = units; }
    float getUnitsPerPixel() const { return unitsPerPixel_; }
    /// The world rectangle the screen shows: a call wholly outside it (or outside the clip it
    /// is cut to) is left out of the queue. Unset, the default: every call is kept.
    void setView(const Rect& world) {
        view_ = world;
        hasView_ = true;
    }
    /// Names the node whose drawing calls follow (its serial; 0 for drawing of no node).
    void beginNode(std::uint64_t serial);

    /// Adds a rectangle `local` of a node's space, drawn through `toWorld`, with the part
    /// `uv` of the texture (normalised, v down).
    void addQuad(const AffineTransform& toWorld, const Rect& local, const Texture2D* texture, const Rect& uv,
                 Color4B color, BlendMode blend, bool greyed);
    /// Adds triangles given in world coordinates (indices are into `vertices`).
    void addTriangles(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                      const Texture2D* texture, BlendMode blend, bool greyed);
    /// Cuts what follows to a world rectangle (nested clips intersect).
    void pushClip(const Rect& worldRect);
    /// Ends the innermost clip.
    void popClip();

    const std::vector<Vertex>& getVertices() const { return vertices_; }
    const std::vector<std::uint32_t>& getIndices() const { return indices_; }
    const std::vector<Batch>& getBatches() const { return batches_; }
    const std::vector<DrawRecord>& getRecords() const { return records_; }

private:
    Batch& batchFor(const Texture2D* texture, BlendMode blend, bool greyed);
    /// True when a call touching the world rectangle `bounds` could show on the screen.
    bool mayShow(const Rect& bounds) const;
    void recordCall(Batch& batch, std::uint32_t firstVertex, std::uint32_t firstIndex);
    /// Puts the call's vertices back where the last frame drew them, when it shows the same
    /// picture moved by less than a pixel.
    void holdStillMoves(const DrawRecord& record);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_;
    std::vector<DrawRecord> records_;
    std::uint64_t node_ = 0;
    std::uint32_t callInNode_ = 0;

    float unitsPerPixel_ = 0;
    Rect view_;
    bool hasView_ = false;
    std::vector<Vertex> lastVertices_;  // the last frame's, to hold still moves against
    std::vector<std::uint32_t> lastIndices_;
    std::vector<DrawRecord> lastRecords_;
    LastFramePlaces lastPlaces_;
};

}  // namespace engine
