/*
 * Seeds the settings store for a new player from one ordered table of keys and start values.
 * initializeFirstRun asks isFirstRunDone whether the flag is stored, then walks the table and
 * writes each entry with the setter for its type. The flag is itself the table's last entry, so
 * new start values belong above it.
 */
#include "utility/Profile.h"

#include "engine/store/SettingsStore.h"
#include "utility/ChapterTable.h"
#include "utility/ProfileKeys.h"

namespace {

// A new player starts at the first chapter, with the balance and the cat the profile's
// readers assume while nothing is stored.
constexpr int kFirstChapter = 1;

}  // namespace

const std::vector<Profile::StartValue>& Profile::firstRunValues() {
    static const std::vector<StartValue> values = [] {
        std::vector<StartValue> list = {
            {profile::kTotalChapter, ChapterTable::kChapterCount},
            {profile::kLastPlayedChapter, kFirstChapter},
            {profile::kCurrentPeas, profile::kCurrentPeasDefault},
            {profile::kCurrentCat, profile::kCurrentCatDefault},
            {profile::kHighPlayedChapter, kFirstChapter},
            {profile::kCat2Open, false},
            {profile::kCat3Open, false},
        };
        // StartValue holds only a reference to its key, so these built strings need static
        // storage. The vector is filled before a reference is taken, because growing it afterwards
        // could leave entries dangling.
        static const std::vector<std::string> itemOpenKeys = [] {
            std::vector<std::string> keys;
            for (int item = 1; item <= profile::kItemCount; ++item)
                keys.push_back(profile::itemOpenKey(item));
            return keys;
        }();
        for (const std::string& key : itemOpenKeys)
            list.push_back({key, false});
        list.push_back({profile::kAdOpen, true});
        list.push_back({profile::kSoundOn, true});
        list.push_back({profile::kMusicOn, true});
        list.push_back({profile::kFiveStarLevel, 0});
        list.push_back({profile::kFirstRunDone, 1});
        return list;
    }();
    return values;
}

bool Profile::isFirstRunDone() {
    return engine::SettingsStore::get().getIntegerForKey(profile::kFirstRunDone, 0) > 0;
}

void Profile::initializeFirstRun() {
    if (isFirstRunDone())
        return;
    engine::SettingsStore& store = engine::SettingsStore::get();
    // In one save: the start values and, last, the flag saying they were written.
    const engine::SettingsBatch together(store);
    for (const StartValue& start : firstRunValues()) {
        // The literal in the table picks the setter: 0 for kFiveStarLevel is stored as an integer,
        // false for kCat2Open as a boolean.
        if (const int* number = std::get_if<int>(&start.value)) {
            store.setIntegerForKey(start.key, *number);
        } else {
            store.setBoolForKey(start.key, std::get<bool>(start.value));
        }
    }
}
