/*
 * Keeps the rules for opening cats in one table, kOpenings, indexed by cat number minus one, and
 * the player's progress in the settings store. A win sets a cat's flag through openCatsForWin,
 * chooseCat accepts a cat only once isOpen does, and currentCat reads the choice back.
 */
#include "utility/CatChoice.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "utility/ProfileKeys.h"

namespace cat_choice {
namespace {

using cat_table::kCatCount;
using cat_table::kCeruleanCat;
using cat_table::kPinkCat;
using cat_table::kPurpleCat;

/// How each cat opens: the chapter whose first win opens it and the flag that records it.
struct Opening {
    int chapter;
    // Null marks a cat that is open from the start and needs no stored flag.
    const std::string* flag;
};
// The blue cat joins after the first ten chapters, the purple one halfway through the map.
const std::array<Opening, kCatCount> kOpenings = {{
    {0, nullptr},
    {10, &profile::kCat2Open},
    {30, &profile::kCat3Open},
}};
constexpr const char* kCatNames[kCatCount] = {"pink", "blue", "purple"};

const Opening* openingOf(int cat) {
    // Guards the table index: 0 or 4 yields nullptr, which the callers treat as no cat.
    if (cat < 1 || cat > kCatCount)
        return nullptr;
    return &kOpenings[static_cast<std::size_t>(cat - 1)];
}

}  // namespace

int openingChapter(int cat) {
    const Opening* opening = openingOf(cat);
    return opening ? opening->chapter : 0;
}

bool isOpen(int cat) {
    const Opening* opening = openingOf(cat);
    if (!opening)
        return false;
    return !opening->flag || engine::SettingsStore::get().getBoolForKey(*opening->flag, false);
}

bool openCatsForWin(int chapter) {
    for (int cat = 1; cat <= kCatCount; ++cat) {
        const Opening& opening = kOpenings[static_cast<std::size_t>(cat - 1)];
        // Winning chapter 10 again finds the blue cat already open, so the call reports nothing
        // new.
        if (!opening.flag || opening.chapter != chapter || isOpen(cat))
            continue;
        engine::SettingsStore::get().setBoolForKey(*opening.flag, true);
        engine::log("CatChoice: chapter %d won; the %s cat can now be chosen", chapter,
                    kCatNames[static_cast<std::size_t>(cat - 1)]);
        // Stopping at the first match loses nothing, as no two cats share a chapter.
        return true;
    }
    return false;
}

int catPlayedBy(int currentCatValue) {
    return currentCatValue == kPinkCat || currentCatValue == kCeruleanCat ? currentCatValue : kPurpleCat;
}

int currentCat() {
    return catPlayedBy(
        engine::SettingsStore::get().getIntegerForKey(profile::kCurrentCat, profile::kCurrentCatDefault));
}

bool chooseCat(int cat) {
    if (!isOpen(cat))
        return false;
    engine::SettingsStore::get().setIntegerForKey(profile::kCurrentCat, cat);
    return true;
}

bool openAndChooseCat(int cat) {
    const Opening* opening = openingOf(cat);
    if (!opening)
        return false;
    // The flag is set before chooseCat, which refuses a cat that is still closed.
    if (opening->flag)
        engine::SettingsStore::get().setBoolForKey(*opening->flag, true);
    return chooseCat(cat);
}

}  // namespace cat_choice
