// The settings store's save against power cuts: the operations of each save are recorded
// step by step, and for every prefix of them every state a disk with a write cache could be
// left in (syncs kept, anything not synced dropped, torn or reordered) is loaded again. Each
// must give the profile as it was before the save or as the save made it, never less.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CrashModelFiles.h"
#include "engine/core/Log.h"
#include "engine/store/FileSettingsStore.h"
#include "engine/store/SettingsCodec.h"

namespace engine::testing {
namespace {

const std::string kPath = "profile/profile.dat";

std::string encoded(const SettingsMap& values) {
    std::string bytes;
    SettingsCodec::encode(values, bytes);
    return bytes;
}

struct CrashCase {
    const char* name;
    std::function<void(CrashModelFiles&)> plant;      // the disk before the first save, all synced
    std::vector<std::pair<std::string, int>> writes;  // one save each, with no flush between
};

const SettingsMap kEarlier = {{"c1", 1}, {"current_peas", 50}};
const SettingsMap kLatest = {{"c1", 2}, {"c2", 0}, {"current_peas", 58}};

const CrashCase kCases[] = {
    {"the first run", [](CrashModelFiles&) {}, {{"current_peas", 50}, {"velmora_settings", 1}}},
    {"a profile and its backup",
     [](CrashModelFiles& files) {
         files.put(kPath, encoded(kLatest));
         files.put(kPath + ".bak", encoded(kEarlier));
     },
     {{"c2", 3}, {"c3", 0}, {"current_peas", 61}}},
    {"a damaged main file beside a good backup",
     [](CrashModelFiles& files) {
         files.put(kPath, "PPST and then nothing that makes sense");
         files.put(kPath + ".bak", encoded(kLatest));
     },
     {{"c2", 1}, {"current_peas", 60}}},
    {"the leftovers of a save cut short",
     [](CrashModelFiles& files) {
         files.put(kPath, encoded(kLatest));
         files.put(kPath + ".tmp", encoded(kEarlier).substr(0, 9));
         files.put(kPath + ".bak.tmp", encoded(kEarlier));
     },
     {{"c2", 2}, {"c3", 0}}},
};

/// The saves of one case recorded on `files`: the profile before each save and after it, and
/// the number of logged steps each save had finished by.
struct RecordedSaves {
    std::vector<SettingsMap> profiles;  // profiles[k] before save k, profiles[k + 1] after it
    std::vector<std::size_t> ends;      // steps logged when save k returned
};

RecordedSaves recordSaves(const CrashCase& c, CrashModelFiles& files, std::size_t saveCount) {
    c.plant(files);
    files.startLog();
    RecordedSaves saves;
    auto store = FileSettingsStore::open(kPath, files);
    saves.profiles.push_back(store->getValues());
    for (const auto& [key, value] : c.writes) {
        if (saves.ends.size() == saveCount)
            break;
        store->setIntegerForKey(key, value);
        saves.profiles.push_back(store->getValues());
        saves.ends.push_back(files.getLog().size());
    }
    return saves;
}

/// The crash states, after some prefix of the saves' steps, that load neither the profile
/// before the save under way nor the one after it, described for a failure message.
std::vector<std::string> statesThatLoseProgress(const CrashModelFiles& files, const RecordedSaves& saves) {
    std::vector<std::string> lost;
    for (std::size_t steps = 0; steps <= files.getLog().size(); ++steps) {
        std::size_t save = 0;
        while (save < saves.ends.size() && saves.ends[save] < steps)
            ++save;
        // A prefix inside save k may load what came before it or what it wrote.
        const SettingsMap& before = saves.profiles[save];
        const SettingsMap& after = saves.profiles[std::min(save + 1, saves.profiles.size() - 1)];
        for (const CrashModelFiles::DiskState& state : files.crashStates(steps)) {
            CrashModelFiles crashed = CrashModelFiles::fromState(state);
            const SettingsMap loaded = FileSettingsStore::open(kPath, crashed)->getValues();
            if (loaded != before && loaded != after) {
                lost.push_back("after step " + std::to_string(steps) + " of save " +
                               std::to_string(save + 1) + ", a crash loads " + std::to_string(loaded.size()) +
                               " values");
            }
        }
    }
    return lost;
}

void PrintTo(const CrashCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveCrashStatesTest : public ::testing::TestWithParam<CrashCase> {
protected:
    void SetUp() override {
        setLogSink([](const std::string&) {});  // crashed disks make the loader say so, at length
    }
    void TearDown() override { setLogSink({}); }
};

TEST_P(SaveCrashStatesTest, EveryCrashStateLoadsTheProfileBeforeOrAfterTheSave) {
    CrashModelFiles files;
    const RecordedSaves saves = recordSaves(GetParam(), files, GetParam().writes.size());
    ASSERT_EQ(
        saves.profiles.back().size(), saves.profiles.front().size() +
                                          [&] {
                                              std::size_t added = 0;
                                              for (const auto& [key, value] : GetParam().writes)
                                                  added += saves.profiles.front().count(key) ? 0 : 1;
                                              return added;
                                          }())
        << "every write was kept";

    const std::vector<std::string> lost = statesThatLoseProgress(files, saves);
    EXPECT_TRUE(lost.empty()) << lost.size() << " crash states lose progress, the first " << lost.front();

    // When the last save has returned, a crash can only find the last profile.
    for (const CrashModelFiles::DiskState& state : files.crashStates(files.getLog().size())) {
        CrashModelFiles crashed = CrashModelFiles::fromState(state);
        EXPECT_EQ(FileSettingsStore::open(kPath, crashed)->getValues(), saves.profiles.back());
    }
}

TEST_P(SaveCrashStatesTest, WithoutItsSyncsTheSameSavesCouldLoseProgress) {
    // The enumeration must tell a protocol that is not safe: on a disk that drops every sync,
    // some crash during the second of two saves leaves neither profile.
    CrashModelFiles files(/*honourSyncs=*/false);
    const RecordedSaves saves = recordSaves(GetParam(), files, 2);
    EXPECT_FALSE(statesThatLoseProgress(files, saves).empty());
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveCrashStatesTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace
}  // namespace engine::testing
