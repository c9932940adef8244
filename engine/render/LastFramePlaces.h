#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

/// Finds where the last frame drew a drawing call, by its key. Frames mostly draw the same
/// calls in the same order, so the same place is tried first; a table of places is made
/// only when a frame's order differs, once for the frame.
class LastFramePlaces {
public:
    /// The last frame changed: the table, if made, is of another frame.
    void reset() {
        table_.clear();
        made_ = false;
    }
    /// The place in `last` (items with a `key`) of the call `key`, which this frame draws at
    /// `place`; nothing when the last frame did not draw it.
    template <class Item>
    std::optional<std::uint32_t> find(const std::vector<Item>& last, std::uint64_t key, std::size_t place) {
        if (place < last.size() && last[place].key == key)
            return static_cast<std::uint32_t>(place);
        if (!made_) {
            table_.reserve(last.size());
            for (std::uint32_t i = 0; i < last.size(); ++i)
                table_.emplace(last[i].key, i);
            made_ = true;
        }
        const auto found = table_.find(key);
        if (found == table_.end())
            return std::nullopt;
        return found->second;
    }

private:
    std::unordered_map<std::uint64_t, std::uint32_t> table_;
    bool made_ = false;
};

}  // namespace engine
