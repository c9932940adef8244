// The cost of one settings write: encode the whole store, write the temporary file, rotate
// the backup and rename over the main file. It must stay well under a millisecond.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/FileSettingsStore.h"

namespace {

namespace fs = std::filesystem;

// A store shaped like a player's profile: mostly integers and flags, one longer text.
void fillProfile(engine::FileSettingsStore& store, int keyCount) {
    for (int i = 0; i < keyCount; ++i) {
        const std::string key = "key_" + std::to_string(i);
        if (i % 3 == 0) {
            store.setBoolForKey(key, i % 2 == 0);
        } else if (i == 1) {
            store.setStringForKey(key, std::string(400, 'm'));
        } else {
            store.setIntegerForKey(key, i * 37);
        }
    }
}

void BM_SettingsWrite(benchmark::State& state) {
    std::string folder = (fs::temp_directory_path() / "pawpop-store-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    {
        auto store = engine::FileSettingsStore::open(folder + "/" + engine::FileSettingsStore::kFileName);
        fillProfile(*store, 60);
        int value = 0;
        for (auto _ : state) {
            store->setIntegerForKey("current_peas", value);
            value ^= 1;  // alternate, so every write is a real change
        }
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
