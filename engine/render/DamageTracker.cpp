/*
 * Turns two successive lists of drawing calls into the pixel rectangles that may differ. `update`
 * snapshots the queue into `current_`, matches each call by key with `previous_`, and sends
 * changed, new, vanished and reordered calls to `addDamage`, which keeps the rectangle lists
 * short. Large textured quads that changed take a finer path through `addChange`, which collects
 * squares in `fine_` until the end of the frame. The snapshots are then swapped, so each update
 * depends on the one before it, and `forget` breaks that chain.
 */
#include "engine/render/DamageTracker.h"

#include <algorithm>
#include <limits>

#include "engine/render/RenderQueue.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCoverage.h"

namespace engine {
namespace {

// Two rectangles are redrawn as one when their union wastes at most this share of their areas.
constexpr float kMergeSlack = 1.05f;

// A rectangle without width or height has area 0, which the callers use as their test for "nothing
// here". Both sides become floats before multiplying, so the product cannot overflow an int.
float area(const PixelRect& r) {
    return r.w <= 0 || r.h <= 0 ? 0.0f : static_cast<float>(r.w) * static_cast<float>(r.h);
}

// An empty operand is ignored rather than joined; otherwise a default rectangle would stretch the
// result to its own corner.
PixelRect unionOf(const PixelRect& a, const PixelRect& b) {
    if (area(a) == 0)
        return b;
    if (area(b) == 0)
        return a;
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

/// What redrawing `a` and `b` as one rectangle costs beyond redrawing both.
float mergeCost(const PixelRect& a, const PixelRect& b) {
    // Negative when the two overlap: two identical 10 × 10 rectangles give 100 − 100 − 100 = −100,
    // so overlapping pairs are preferred over distant ones.
    return area(unionOf(a, b)) - area(a) - area(b);
}

/// Marks the members of one longest strictly rising subsequence of `values`.
std::vector<bool> longestRisingRun(const std::vector<std::uint32_t>& values) {
    // Patience method, O(n log n). For {0, 2, 3, 1} the tails grow to the indices of 0, 2, 3; then
    // 1 replaces 2 as the best end of a run of two, but the longest run stays 0, 2, 3 and only the
    // last element is left unmarked.
    std::vector<std::size_t> tails;  // tails[k]: index of the smallest last value of a run of k + 1
    std::vector<std::ptrdiff_t> before(values.size(), -1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The first tail not below the value is replaced, so an equal value never extends a run
        // and the run stays strictly rising.
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                                         [&](std::size_t t, std::uint32_t v) { return values[t] < v; });
        if (at != tails.begin())
            before[i] = static_cast<std::ptrdiff_t>(*(at - 1));
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> member(values.size(), false);
    // Walks back from the end of the longest run through the predecessors; an empty input has no
    // tail and marks nothing.
    for (std::ptrdiff_t i = tails.empty() ? -1 : static_cast<std::ptrdiff_t>(tails.back()); i >= 0;
         i = before[i])
        member[static_cast<std::size_t>(i)] = true;
    return member;
}

}  // namespace

// `most` must be at least 1, because the shrinking loop below needs two rectangles to pick a pair
// from.
void addDamage(std::vector<PixelRect>& rects, const PixelRect& rect, std::size_t most) {
    if (area(rect) == 0)
        return;
    PixelRect grown = rect;
    for (;;) {
        // Swallow every rectangle it overlaps or lies close to, and whatever those unions reach.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < rects.size(); ++i) {
                const float joined = area(unionOf(rects[i], grown));
                // Two 10 × 10 squares side by side join into 200, within 200 × 1.05 = 210, and
                // merge; with a gap of 2 pixels the union is 220 and they stay apart. Squares that
                // share only a corner region can stay apart too.
                if (joined <= (area(rects[i]) + area(grown)) * kMergeSlack) {
                    grown = unionOf(rects[i], grown);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
                    merged = true;
                    // The erase shifts the list and `grown` is now larger, so the scan restarts:
                    // rectangles already passed over may fit now.
                    break;
                }
            }
        }
        break;
    }
    rects.push_back(grown);
    while (rects.size() > most) {
        std::size_t bestA = 0, bestB = 1;
        float bestCost = std::numeric_limits<float>::max();
        for (std::size_t a = 0; a < rects.size(); ++a) {
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                const float cost = mergeCost(rects[a], rects[b]);
                if (cost < bestCost) {
                    bestCost = cost;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        rects[bestA] = unionOf(rects[bestA], rects[bestB]);
        // `bestB` is always the higher index, so erasing it leaves `bestA` where it was.
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
    return;
    rects.push_back(grown);
}

// Leaves out the key and `drawnWith`: callers pair the calls by key first, and `drawnWith` matters
// only once the drawing differs.
bool DamageTracker::sameDrawing(const Seen& a, const Seen& b) {
    return a.fingerprint == b.fingerprint && a.bounds == b.bounds;
}

void DamageTracker::forget() {
    hasPrevious_ = false;
    unchangedPrefix_ = 0;
    previous_.clear();
    previousQuads_.clear();
    previousPlaces_.reset();
}

PixelRect DamageTracker::coverOf(const Rect& bounds) const {
    if (isEmptyRect(bounds))
        return {};
    // Clipped to the screen, so a call wholly outside it adds no damage.
    return intersectPixelRects(screen_.cover(bounds), {0, 0, screen_.width, screen_.height});
}

std::optional<PlacedQuad> DamageTracker::place(const Quad& quad) const {
    CanvasVertex corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = screen_.toCanvas(quad.corners[i], quad.greyed);
    return PlacedQuad::of(corners, quad.texture->getHeldWidth(), quad.texture->getHeldHeight());
}

void DamageTracker::noteLargePictures(const RenderQueue& queue) {
    quads_.clear();
    const std::vector<DrawRecord>& records = queue.getRecords();
    const std::vector<Vertex>& vertices = queue.getVertices();
    const std::vector<std::uint32_t>& indices = queue.getIndices();
    constexpr std::uint32_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
    // The limit is in pixels but record bounds are in world units, hence the square of the scale:
    // at scale 2, 4096 pixels are 1024 square units.
    const float largeArea = kLargePixels / (screen_.scale * screen_.scale);
    for (const Batch& batch : queue.getBatches()) {
        if (!batch.texture)
            continue;
        for (std::uint32_t r = batch.firstRecord; r < batch.firstRecord + batch.recordCount; ++r) {
            const DrawRecord& record = records[r];
            if (record.vertexCount != 4 || record.indexCount != 6 ||
                record.bounds.size.width * record.bounds.size.height < largeArea) {
                continue;
            }
            bool quadOrder = true;
            // Only the exact order of two triangles sharing the edge 1–2 counts as a quad, since
            // the corners are later read by position. Anything else keeps `quad` at kNone and is
            // damaged by its whole bounds.
            for (std::uint32_t i = 0; i < 6; ++i)
                quadOrder =
                    quadOrder && indices[record.firstIndex + i] - record.firstVertex == kQuadIndices[i];
            if (!quadOrder)
                continue;
            Quad quad;
            std::copy_n(vertices.begin() + record.firstVertex, 4, quad.corners);
            quad.textureId = batch.texture->getId();
            quad.texture = batch.texture;
            quad.greyed = batch.greyed;
            quad.hides =
                batch.blend == BlendMode::Normal && !batch.clipped &&
                std::all_of(quad.corners, quad.corners + 4, [](const Vertex& v) { return v.color.a == 255; });
            // `r` indexes the queue's records and `current_` alike, so `current_` must already be
            // filled from the same queue.
            current_[r].quad = static_cast<std::uint32_t>(quads_.size());
            quads_.push_back(quad);
        }
    }
}

void DamageTracker::findCovers(std::size_t place, std::uint32_t before, const PixelRect& area) {
    coverQuads_.clear();
    covers_.clear();
    for (std::size_t later = place + 1; later < current_.size(); ++later) {
        const Seen& seen = current_[later];
        const std::uint32_t was = places_[later];
        // A cover must be unchanged and drawn later in both frames. Had it lain under the call in
        // the last frame, the call's old pixels would have been visible there.
        if (seen.quad == kNone || !quads_[seen.quad].hides || was == kNone || was <= before ||
            !sameDrawing(previous_[was], seen)) {
            continue;
        }
        const PixelRect cover = coverOf(seen.bounds);
        if (!pixelRectsOverlap(cover, area))
            continue;
        if (const std::optional<PlacedQuad> placed = this->place(quads_[seen.quad])) {
            coverQuads_.push_back(*placed);
            covers_.push_back({nullptr, &quads_[seen.quad].texture->getCoverage(), cover});
        }
    }
    // The pointers are set only now, because `coverQuads_` may move its elements while it grows.
    for (std::size_t i = 0; i < covers_.size(); ++i)
        covers_[i].quad = &coverQuads_[i];
}

void DamageTracker::findOrderBounds() {
    latestBefore_.assign(current_.size(), kNone);
    earliestAfter_.assign(current_.size(), kNone);
    for (std::size_t place = 1; place < current_.size(); ++place) {
        // kNone is the largest value, so a plain max would let a new call win; it is skipped by
        // hand. For places {0, 2, 1} this gives {none, 0, 2}, and the backward pass gives {1, 1,
        // none}.
        const std::uint32_t a = latestBefore_[place - 1], b = places_[place - 1];
        latestBefore_[place] = a == kNone ? b : b == kNone ? a : std::max(a, b);
    }
    for (std::size_t place = current_.size(); place-- > 1;)
        earliestAfter_[place - 1] = std::min(earliestAfter_[place], places_[place]);  // kNone is the largest
}

void DamageTracker::addChange(std::size_t place, std::uint32_t before, std::vector<PixelRect>& rects) {
    const Seen& was = previous_[before];
    const Seen& is = current_[place];
    const PixelRect wasCover = coverOf(was.bounds), isCover = coverOf(is.bounds);
    std::optional<PlacedQuad> wasQuad, isQuad;
    // The ids are compared before `place` follows the old quad's texture pointer, so that pointer
    // is used only when this frame draws with a texture of the same id.
    if (was.quad != kNone && is.quad != kNone &&
        previousQuads_[was.quad].textureId == quads_[is.quad].textureId) {
        wasQuad = this->place(previousQuads_[was.quad]);
        isQuad = this->place(quads_[is.quad]);
    }
    // Without two comparable quads there is no finer answer, so both whole rectangles are damaged.
    if (!wasQuad || !isQuad) {
        addDamage(rects, wasCover, kMostRects);
        addDamage(rects, isCover, kMostRects);
        return;
    }
    // Where it shows the same colour in both places, a pixel keeps its colour only if the
    // calls drawn under and over it there are the same.
    if (latestBefore_.empty())
        findOrderBounds();
    // With places {0, 2, 1}, the middle call was at 2: the latest before it, 0, is fine, but the
    // one after it was at 1, so it has changed sides and `sameLook` is false.
    const bool keptPlace = (latestBefore_[place] == kNone || latestBefore_[place] < before) &&
                           (earliestAfter_[place] == kNone || earliestAfter_[place] > before);
    const bool sameLook =
        keptPlace && was.drawnWith == is.drawnWith && wasQuad->getColor() == isQuad->getColor();
    const PixelRect area = unionOf(wasCover, isCover);
    findCovers(place, before, area);
    squares_.clear();
    addChangedSquares(*wasQuad, *isQuad, quads_[is.quad].texture->getCoverage(), sameLook, covers_, area,
                      kSquare, &squares_);
    // Kept out of `rects`, whose tighter limit would merge the small squares into large
    // rectangles.
    for (const PixelRect& square : squares_)
        addDamage(fine_, square, kMostFineRects);
}

Damage DamageTracker::update(const RenderQueue& queue, const ScreenProjection& screen) {
    // Old bounds and corners are projected through this screen as well, so both frames are
    // measured in the same pixels.
    screen_ = screen;
    const std::vector<DrawRecord>& records = queue.getRecords();
    current_.clear();
    current_.reserve(records.size());
    for (const DrawRecord& record : records)
        current_.push_back({record.key, record.fingerprint, record.drawnWith, record.bounds});
    noteLargePictures(queue);

    Damage damage;
    fine_.clear();
    unchangedPrefix_ = 0;
    if (!hasPrevious_) {
        damage.whole = true;
    } else {
        while (unchangedPrefix_ < current_.size() && unchangedPrefix_ < previous_.size() &&
               previous_[unchangedPrefix_].key == current_[unchangedPrefix_].key &&
               sameDrawing(previous_[unchangedPrefix_], current_[unchangedPrefix_])) {
            ++unchangedPrefix_;
        }
        // Where the last frame drew each call, before any damage: a change can be hidden by
        // a picture drawn after it.
        matched_.assign(previous_.size(), 0);
        places_.assign(current_.size(), kNone);
        for (std::size_t place = 0; place < current_.size(); ++place) {
            if (const std::optional<std::uint32_t> found =
                    previousPlaces_.find(previous_, current_[place].key, place)) {
                places_[place] = *found;
                matched_[*found] = 1;
            }
        }
        // Emptied so that `addChange` works the bounds out at most once for this frame, and only
        // if a large picture needs them.
        latestBefore_.clear();
        earliestAfter_.clear();
        kept_.clear();
        for (std::size_t place = 0; place < current_.size(); ++place) {
            const std::uint32_t before = places_[place];
            if (before == kNone)
                addDamage(damage.rects, coverOf(current_[place].bounds), kMostRects);
            else if (!sameDrawing(previous_[before], current_[place]))
                addChange(place, before, damage.rects);
            else
                kept_.push_back(before);
        }
        // Unchanged calls must keep their order among themselves: the longest run of them
        // still in their old order stays, and each of the others is redrawn where it is.
        const std::vector<bool> inOrder = longestRisingRun(kept_);
        for (std::size_t i = 0; i < kept_.size(); ++i) {
            // The drawing is unchanged, so its old and new rectangles are the same and one is
            // enough.
            if (!inOrder[i])
                addDamage(damage.rects, coverOf(previous_[kept_[i]].bounds), kMostRects);
        }
        for (std::size_t i = 0; i < previous_.size(); ++i) {
            // Calls that this frame no longer draws uncover what was beneath them.
            if (!matched_[i])
                addDamage(damage.rects, coverOf(previous_[i].bounds), kMostRects);
        }
    }
    // The limit is the sum of both, 8 + 24 = 32, so the squares do not force the coarse rectangles
    // together.
    for (const PixelRect& rect : fine_)
        addDamage(damage.rects, rect, kMostRects + kMostFineRects);
    previous_.swap(current_);
    previousQuads_.swap(quads_);
    // The table holds places in the list just swapped out, so it must not outlive the swap.
    previousPlaces_.reset();
    hasPrevious_ = true;
    return damage;
}

}  // namespace engine
