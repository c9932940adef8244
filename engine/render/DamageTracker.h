#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/LastFramePlaces.h"

namespace engine {

class RenderQueue;

/// What a frame changed on the screen since the frame before, in world units.
struct Damage {
    bool whole = false;       ///< everything may differ (the first frame, or after forget)
    std::vector<Rect> rects;  ///< otherwise the rectangles that may differ; none: nothing changed
};

/// Compares each frame's drawing calls with the previous frame's, node by node, and reports
/// where the pixels can differ: a node that moved, turned, scaled, changed its frame, colour
/// or opacity, appeared, disappeared or changed its place in the drawing order damages the
/// rectangles it covered before and covers now. A pixel outside every reported rectangle is
/// drawn by the same calls, in the same order, as before.
class DamageTracker {
public:
    /// Rectangles closer than this are merged, so a frame is redrawn in a few passes.
    static constexpr std::size_t kMostRects = 8;

    /// Compares `queue` with the queue of the last call, remembers it and returns the damage.
    Damage update(const RenderQueue& queue);
    /// Forgets the last frame: the next update reports the whole screen.
    void forget();
    /// How many drawing calls the last update's frame begins with that are the same, in the
    /// same places, as the frame before (0 after forget).
    std::size_t getUnchangedPrefix() const { return unchangedPrefix_; }

private:
    struct Seen {
        std::uint64_t key;
        std::uint64_t fingerprint;
        Rect bounds;
    };
    static bool sameDrawing(const Seen& a, const Seen& b);

    std::vector<Seen> previous_;
    LastFramePlaces previousPlaces_;
    std::vector<Seen> current_;
    std::vector<std::uint8_t> matched_;
    std::vector<std::uint32_t> kept_;  // old places of this frame's unchanged calls, in drawing order
    std::size_t unchangedPrefix_ = 0;
    bool hasPrevious_ = false;
};

/// Adds `rect` to a short list of damaged rectangles: merged with one it overlaps or lies
/// close to, and the closest pair merged while the list is longer than `most`.
void addDamage(std::vector<Rect>& rects, const Rect& rect, std::size_t most);

}  // namespace engine
