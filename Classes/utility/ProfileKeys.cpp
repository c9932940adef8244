/*
 * Builds the profile keys that carry a chapter, item or hint, and gives the stock assumed for an
 * unwritten count.
 */
#include "utility/ProfileKeys.h"

#include <array>

namespace profile {

std::string chapterStarsKey(int chapter) {
    return "c" + std::to_string(chapter);
}

std::string itemOpenKey(int item) {
    return "gameitem" + std::to_string(item) + "_open";
}

std::string itemCountKey(int item) {
    return "gameitem" + std::to_string(item) + "_count";
}

std::string hintSeenKey(const std::string& hint) {
    return "hint_" + hint + "_seen";
}

int itemCountDefault(int item) {
    static constexpr std::array<int, kItemCount> kShownWhenNeverWritten = {3, 3, 5, 1};
    // Items count from 1: item 3 reads index 2 and gives 5, while 0 or 5 gives 0.
    if (item < 1 || item > kItemCount)
        return 0;
    return kShownWhenNeverWritten[static_cast<std::size_t>(item - 1)];
}

}  // namespace profile
