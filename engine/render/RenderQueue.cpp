/*
 * Collects a frame's drawing calls into shared vertex and index arrays, grouped into batches of
 * consecutive calls drawn the same way. Adding a call tests it against the view and the current
 * clip, finds or opens its batch, appends its geometry, and lets recordCall() give it a key,
 * bounds and a fingerprint. clear() starts the next frame but keeps the previous one's geometry
 * and records, against which moves smaller than a pixel are held still. The node serial and the
 * clip stack affect only calls added after they are set.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Every byte of a vertex counts in a drawing call's fingerprint, so it may hold no padding.
static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + sizeof(Color4B));

/// Mixes one 64-bit word into a running hash: a multiply and rotate on the word, then on the
/// hash, so every bit of the word reaches every bit of the hash.
inline std::uint64_t mixWord(std::uint64_t hash, std::uint64_t word) {
    word *= 0x87c37b91114253d5ull;
    word = std::rotl(word, 31);
    word *= 0x4cf5ad432745937full;
    hash ^= word;
    return std::rotl(hash, 27) * 5 + 0x52dce729;
}

/// Hashes raw bytes eight at a time, continued from `hash`; the length counts too.
std::uint64_t hashBytes(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, sizeof word);
        hash = mixWord(hash, word);
    }
    // At most seven bytes are left, so the tail word starts at zero and the low eight bits of the
    // length go into its top byte. Twenty bytes make two full words and a tail of four bytes.
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + at, size - at);
    return mixWord(hash, tail ^ (static_cast<std::uint64_t>(size) << 56));
}

template <class T>
std::uint64_t hashValue(std::uint64_t hash, const T& value) {
    return hashBytes(hash, &value, sizeof value);
}

/// The smallest rectangle holding `count` points.
template <class Point>
Rect boundsOf(const Point* points, std::size_t count, Vec2 (*position)(const Point&)) {
    // The first point is read unconditionally, so `count` must be at least 1.
    Vec2 first = position(points[0]);
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (std::size_t i = 1; i < count; ++i) {
        const Vec2 p = position(points[i]);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 positionOf(const Vertex& vertex) {
    return vertex.position;
}

Vec2 itself(const Vec2& point) {
    return point;
}

}  // namespace

// Without a view everything passes, even a call outside the current clip.
bool RenderQueue::mayShow(const Rect& bounds) const {
    if (!hasView_)
        return true;
    // A call on the edge of a rectangle can still touch the pixels along it.
    const auto touches = [&bounds](const Rect& area) {
        return bounds.getMinX() <= area.getMaxX() && area.getMinX() <= bounds.getMaxX() &&
               bounds.getMinY() <= area.getMaxY() && area.getMinY() <= bounds.getMaxY();
    };
    return touches(view_) && (clips_.empty() || touches(clips_.back()));
}

void RenderQueue::clear() {
    // Swapping before clearing keeps the finished frame for holdStillMoves() and reuses the older
    // arrays' storage. The place lookup is reset because it was built over the records just
    // replaced.
    lastVertices_.swap(vertices_);
    lastIndices_.swap(indices_);
    lastRecords_.swap(records_);
    lastPlaces_.reset();
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
    records_.clear();
    node_ = 0;
    callInNode_ = 0;
}

void RenderQueue::beginNode(std::uint64_t serial) {
    node_ = serial;
    callInNode_ = 0;
}

// Expects the call's vertices and indices to be at the end of the arrays already, since the counts
// are what was added after the two starts.
void RenderQueue::recordCall(Batch& batch, std::uint32_t firstVertex, std::uint32_t firstIndex) {
    DrawRecord record;
    // The key is the same from frame to frame while the node makes its calls in the same order:
    // the third call of node 5 gets (5 << 16) ^ 2 = 327682.
    record.key = (node_ << 16) ^ callInNode_++;
    record.firstVertex = firstVertex;
    record.vertexCount = static_cast<std::uint32_t>(vertices_.size()) - firstVertex;
    record.firstIndex = firstIndex;
    record.indexCount = static_cast<std::uint32_t>(indices_.size()) - firstIndex;

    const std::uint64_t drawnWith = (static_cast<std::uint64_t>(batch.blend) << 16) |
                                    (static_cast<std::uint64_t>(batch.greyed) << 8) |
                                    static_cast<std::uint64_t>(batch.clipped);
    std::uint64_t hash = mixWord(0xcbf29ce484222325ull, batch.texture ? batch.texture->getId() : 0);
    hash = mixWord(hash, drawnWith);
    if (batch.clipped)
        hash = hashValue(hash, batch.clip);
    record.drawnWith = hash;
    // Positions must be settled before the bounds and fingerprint are taken, so a call held still
    // gets the same ones as in the last frame.
    if (unitsPerPixel_ > 0)
        holdStillMoves(record);

    record.bounds = boundsOf(&vertices_[firstVertex], record.vertexCount, positionOf);
    if (batch.clipped)
        record.bounds = intersectRects(record.bounds, batch.clip);

    hash = hashBytes(hash, &vertices_[firstVertex], record.vertexCount * sizeof(Vertex));
    // The indices count as offsets into the call's own vertices, two to a word.
    for (std::uint32_t i = firstIndex; i < firstIndex + record.indexCount; i += 2) {
        const std::uint64_t low = indices_[i] - firstVertex;
        // One is added so that a missing second index, 0, differs from an offset of 0. A quad's 0,
        // 1, 2, 2, 1, 3 gives the pairs (0, 2), (2, 3), (1, 4).
        const std::uint64_t high =
            i + 1 < firstIndex + record.indexCount ? indices_[i + 1] - firstVertex + 1 : 0;
        hash = mixWord(hash, low | (high << 32));
    }
    record.fingerprint = hash;

    batch.bounds = unionRects(batch.bounds, record.bounds);
    ++batch.recordCount;
    records_.push_back(record);
}

void RenderQueue::holdStillMoves(const DrawRecord& record) {
    const std::optional<std::uint32_t> place = lastPlaces_.find(lastRecords_, record.key, records_.size());
    if (!place)
        return;
    const DrawRecord* last = &lastRecords_[*place];
    if (last->drawnWith != record.drawnWith || last->vertexCount != record.vertexCount ||
        last->indexCount != record.indexCount) {
        return;
    }
    const Vertex* was = &lastVertices_[last->firstVertex];
    const Vertex* now = &vertices_[record.firstVertex];
    for (std::uint32_t i = 0; i < record.vertexCount; ++i) {
        if (std::abs(now[i].position.x - was[i].position.x) >= unitsPerPixel_ ||
            std::abs(now[i].position.y - was[i].position.y) >= unitsPerPixel_ ||
            !(now[i].texCoord == was[i].texCoord) || !(now[i].color == was[i].color)) {
            return;
        }
    }
    // Offsets are compared rather than raw indices, because the call may start elsewhere in this
    // frame's arrays.
    for (std::uint32_t i = 0; i < record.indexCount; ++i) {
        if (indices_[record.firstIndex + i] - record.firstVertex !=
            lastIndices_[last->firstIndex + i] - last->firstVertex)
            return;
    }
    // Positions are written only after every check has passed, so a shape is held whole or not at
    // all.
    for (std::uint32_t i = 0; i < record.vertexCount; ++i)
        vertices_[record.firstVertex + i].position = was[i].position;
}

// Only the last batch can be joined: joining an earlier one would change the drawing order. The
// reference holds until another batch is added.
Batch& RenderQueue::batchFor(const Texture2D* texture, BlendMode blend, bool greyed) {
    const bool clipped = !clips_.empty();
    const Rect clip = clipped ? clips_.back() : Rect{};
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && last.blend == blend && last.greyed == greyed &&
            last.clipped == clipped && (!clipped || last.clip == clip)) {
            return last;
        }
    }
    Batch batch;
    batch.texture = texture;
    batch.blend = blend;
    batch.greyed = greyed;
    batch.clipped = clipped;
    batch.clip = clip;
    batch.firstIndex = static_cast<std::uint32_t>(indices_.size());
    batch.firstRecord = static_cast<std::uint32_t>(records_.size());
    batches_.push_back(batch);
    return batches_.back();
}

void RenderQueue::addQuad(const AffineTransform& toWorld, const Rect& local, const Texture2D* texture,
                          const Rect& uv, Color4B color, BlendMode blend, bool greyed) {
    // Corners: lower-left, lower-right, upper-left, upper-right; texture v runs downwards.
    const Vec2 corners[4] = {
        toWorld.apply({local.getMinX(), local.getMinY()}), toWorld.apply({local.getMaxX(), local.getMinY()}),
        toWorld.apply({local.getMinX(), local.getMaxY()}), toWorld.apply({local.getMaxX(), local.getMaxY()})};
    if (!mayShow(boundsOf(corners, 4, itself)))
        return;
    // The batch comes before the geometry, because a new batch takes the current ends of the index
    // and record arrays as its start.
    Batch& batch = batchFor(texture, blend, greyed);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const auto firstIndex = static_cast<std::uint32_t>(indices_.size());
    vertices_.push_back({corners[0], {uv.getMinX(), uv.getMaxY()}, color});
    vertices_.push_back({corners[1], {uv.getMaxX(), uv.getMaxY()}, color});
    vertices_.push_back({corners[2], {uv.getMinX(), uv.getMinY()}, color});
    vertices_.push_back({corners[3], {uv.getMaxX(), uv.getMinY()}, color});
    for (std::uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u})
        indices_.push_back(base + i);
    batch.indexCount += 6;
    recordCall(batch, base, firstIndex);
}

void RenderQueue::addTriangles(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                               const Texture2D* texture, BlendMode blend, bool greyed) {
    // The empty test must come first, as boundsOf() reads the first vertex.
    if (indices.empty() || vertices.empty() ||
        !mayShow(boundsOf(vertices.data(), vertices.size(), positionOf)))
        return;
    Batch& batch = batchFor(texture, blend, greyed);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const auto firstIndex = static_cast<std::uint32_t>(indices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (std::uint32_t i : indices)
        indices_.push_back(base + i);
    batch.indexCount += static_cast<std::uint32_t>(indices.size());
    recordCall(batch, base, firstIndex);
}

void RenderQueue::pushClip(const Rect& worldRect) {
    if (clips_.empty()) {
        clips_.push_back(worldRect);
        return;
    }
    // Each entry is already cut to those below it, so the top alone is the clip in force: 50 to
    // 150 pushed inside 0 to 100 leaves 50 to 100.
    clips_.push_back(intersectRects(clips_.back(), worldRect));
}

void RenderQueue::popClip() {
    // A pop with no clip in force does nothing.
    if (!clips_.empty())
        clips_.pop_back();
}

}  // namespace engine
