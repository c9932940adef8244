// How long the picture generator takes per group: drawing every recipe, and for a sheet
// packing it too (writing files is left out; it is a small part and depends on the disk).
#include <benchmark/benchmark.h>

#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/SheetPacker.h"

namespace {

void BM_DrawGroup(benchmark::State& state, const assetgen::Group* group) {
    for (auto _ : state) {
        std::vector<assetgen::NamedPicture> pictures;
        if (!assetgen::drawGroup(*group, pictures)) {
            state.SkipWithError("a recipe drew nothing");
            return;
        }
        if (group->kind == assetgen::GroupKind::Sheet) {
            assetgen::PackedSheet sheet;
            std::string error;
            if (!assetgen::packSheet(pictures, sheet, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
        benchmark::DoNotOptimize(pictures.data());
    }
}

const bool registered = [] {
    for (const assetgen::Group& group : assetgen::catalogGroups()) {
        benchmark::RegisterBenchmark(("BM_DrawGroup/" + group.name).c_str(), BM_DrawGroup, &group)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
