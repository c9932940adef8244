#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/LastFramePlaces.h"
#include "engine/render/PlacedQuad.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/ScreenProjection.h"

namespace engine {

class Texture2D;

/// What a frame changed on the screen since the frame before, in pixels.
struct Damage {
    bool whole = false;            ///< everything may differ (the first frame, or after forget)
    std::vector<PixelRect> rects;  ///< otherwise the rectangles that may differ; none: nothing changed
};

/// Compares each frame's drawing calls with the previous frame's, node by node, and reports
/// where the pixels can differ: a node that moved, turned, scaled, changed its frame, colour
/// or opacity, appeared, disappeared or changed its place in the drawing order damages the
/// rectangles it covered before and covers now. A large picture (a sprite's quad) that changed
/// but kept its texture damages less: only the squares of the screen, on a grid of kSquare
/// pixels, where its old or its new place shows a texel that is not wholly transparent and no
/// unchanged opaque picture drawn after it hides it; and of those, when it kept its colour and
/// its place among the others, only where its two places do not show texels of one colour
/// (see addChangedSquares). A pixel outside every reported rectangle is drawn by the same
/// calls, in the same order, as before, each giving it what it gave it then.
class DamageTracker {
public:
    /// At most this many rectangles: the closest are merged, so a frame is redrawn in a few passes.
    static constexpr std::size_t kMostRects = 8;
    /// And at most this many more for the squares of large pictures.
    static constexpr std::size_t kMostFineRects = 24;
    /// The side, in pixels, of the squares a large picture's damage is worked out in.
    static constexpr int kSquare = 16;
    /// A picture is large when it can touch this many pixels.
    static constexpr float kLargePixels = 64 * 64;

    /// Compares `queue`, drawn onto the screen through `screen`, with the queue of the last
    /// call, remembers it and returns the damage.
    Damage update(const RenderQueue& queue, const ScreenProjection& screen);
    /// Forgets the last frame: the next update reports the whole screen.
    void forget();
    /// How many drawing calls the last update's frame begins with that are the same, in the
    /// same places, as the frame before (0 after forget).
    std::size_t getUnchangedPrefix() const { return unchangedPrefix_; }

private:
    static constexpr std::uint32_t kNone = ~0u;
    struct Seen {
        std::uint64_t key;
        std::uint64_t fingerprint;
        std::uint64_t drawnWith;
        Rect bounds;
        std::uint32_t quad = kNone;  // a large picture's corners, in the frame's quads
    };
    /// A large picture's four corners as its frame drew them, and what it was drawn with.
    struct Quad {
        Vertex corners[4];
        std::uint64_t textureId;
        const Texture2D* texture;  // valid while its frame is the one being compared
        bool greyed;
        bool hides;  // blended normally in an opaque colour, unclipped: opaque texels hide what is under them
    };
    static bool sameDrawing(const Seen& a, const Seen& b);
    /// The pixels a world rectangle can touch, on the screen.
    PixelRect coverOf(const Rect& bounds) const;
    /// The corners of a quad on the screen.
    std::optional<PlacedQuad> place(const Quad& quad) const;
    /// Notes the corners of each large picture of the frame in `current_` and `quads_`.
    void noteLargePictures(const RenderQueue& queue);
    /// Fills latestBefore_ and earliestAfter_.
    void findOrderBounds();
    /// Adds the damage of the call drawn at `place`, drawn differently at `before` the frame before.
    void addChange(std::size_t place, std::uint32_t before, std::vector<PixelRect>& rects);
    /// Fills `covers_` with the unchanged pictures that can hide the call drawn at `place`
    /// (and at `before` the frame before) where it touches `area`.
    void findCovers(std::size_t place, std::uint32_t before, const PixelRect& area);

    ScreenProjection screen_;
    std::vector<Seen> previous_;
    std::vector<Quad> previousQuads_;
    LastFramePlaces previousPlaces_;
    std::vector<Seen> current_;
    std::vector<Quad> quads_;
    std::vector<std::uint32_t> places_;  // where the last frame drew each call of this one
    std::vector<std::uint8_t> matched_;
    // Of the calls drawn before (after) each call of this frame, the latest (earliest) place
    // the last frame drew one at: a call keeps its place among the others when both lie
    // on the right side of where it was.
    std::vector<std::uint32_t> latestBefore_;
    std::vector<std::uint32_t> earliestAfter_;
    std::vector<std::uint32_t> kept_;  // old places of this frame's unchanged calls, in drawing order
    std::vector<PlacedQuad> coverQuads_;
    std::vector<Cover> covers_;
    std::vector<PixelRect> squares_;
    std::vector<PixelRect> fine_;  // the damage of large pictures, merged apart
    std::size_t unchangedPrefix_ = 0;
    bool hasPrevious_ = false;
};

/// Adds `rect` to a short list of damaged rectangles: merged with one it overlaps or lies
/// close to, and the closest pair merged while the list is longer than `most`.
void addDamage(std::vector<PixelRect>& rects, const PixelRect& rect, std::size_t most);

}  // namespace engine
