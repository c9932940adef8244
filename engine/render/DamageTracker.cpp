#include "engine/render/DamageTracker.h"

#include <algorithm>
#include <limits>

#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

// Two rectangles are redrawn as one when their union wastes at most this share of their areas.
constexpr float kMergeSlack = 1.05f;

float area(const Rect& r) {
    return isEmptyRect(r) ? 0.0f : r.size.width * r.size.height;
}

/// What redrawing `a` and `b` as one rectangle costs beyond redrawing both.
float mergeCost(const Rect& a, const Rect& b) {
    return area(unionRects(a, b)) - area(a) - area(b);
}

/// Marks the members of one longest strictly rising subsequence of `values`.
std::vector<bool> longestRisingRun(const std::vector<std::uint32_t>& values) {
    std::vector<std::size_t> tails;  // tails[k]: index of the smallest last value of a run of k + 1
    std::vector<std::ptrdiff_t> before(values.size(), -1);
    for (std::size_t i = 0; i < values.size(); ++i) {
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
    for (std::ptrdiff_t i = tails.empty() ? -1 : static_cast<std::ptrdiff_t>(tails.back()); i >= 0;
         i = before[i])
        member[static_cast<std::size_t>(i)] = true;
    return member;
}

}  // namespace

void addDamage(std::vector<Rect>& rects, const Rect& rect, std::size_t most) {
    if (isEmptyRect(rect))
        return;
    Rect grown = rect;
    // Swallow every rectangle it overlaps or lies close to, and whatever those unions reach.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const float joined = area(unionRects(rects[i], grown));
            if (joined <= (area(rects[i]) + area(grown)) * kMergeSlack) {
                grown = unionRects(rects[i], grown);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
        }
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
        rects[bestA] = unionRects(rects[bestA], rects[bestB]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

bool DamageTracker::sameDrawing(const Seen& a, const Seen& b) {
    return a.fingerprint == b.fingerprint && a.bounds == b.bounds;
}

void DamageTracker::forget() {
    hasPrevious_ = false;
    unchangedPrefix_ = 0;
    previous_.clear();
    previousPlaces_.reset();
}

Damage DamageTracker::update(const RenderQueue& queue) {
    const std::vector<DrawRecord>& records = queue.getRecords();
    current_.clear();
    current_.reserve(records.size());
    for (const DrawRecord& record : records)
        current_.push_back({record.key, record.fingerprint, record.bounds});

    Damage damage;
    unchangedPrefix_ = 0;
    if (!hasPrevious_) {
        damage.whole = true;
    } else {
        while (unchangedPrefix_ < current_.size() && unchangedPrefix_ < previous_.size() &&
               previous_[unchangedPrefix_].key == current_[unchangedPrefix_].key &&
               sameDrawing(previous_[unchangedPrefix_], current_[unchangedPrefix_])) {
            ++unchangedPrefix_;
        }
        matched_.assign(previous_.size(), 0);
        kept_.clear();
        for (std::size_t place = 0; place < current_.size(); ++place) {
            const Seen& now = current_[place];
            const std::optional<std::uint32_t> found = previousPlaces_.find(previous_, now.key, place);
            if (!found) {
                addDamage(damage.rects, now.bounds, kMostRects);
                continue;
            }
            const std::uint32_t before = *found;
            const Seen& seen = previous_[before];
            matched_[before] = 1;
            if (!sameDrawing(seen, now)) {
                addDamage(damage.rects, seen.bounds, kMostRects);
                addDamage(damage.rects, now.bounds, kMostRects);
            } else {
                kept_.push_back(before);
            }
        }
        // Unchanged calls must keep their order among themselves: the longest run of them
        // still in their old order stays, and each of the others is redrawn where it is.
        const std::vector<bool> inOrder = longestRisingRun(kept_);
        for (std::size_t i = 0; i < kept_.size(); ++i) {
            if (!inOrder[i])
                addDamage(damage.rects, previous_[kept_[i]].bounds, kMostRects);
        }
        for (std::size_t i = 0; i < previous_.size(); ++i) {
            if (!matched_[i])
                addDamage(damage.rects, previous_[i].bounds, kMostRects);
        }
    }
    previous_.swap(current_);
    previousPlaces_.reset();
    hasPrevious_ = true;
    return damage;
}

}  // namespace engine
