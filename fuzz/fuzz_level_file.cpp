// Level files are outside input: any bytes must read as a level, or as nothing, without
// crashing, and never give more rows or wider rows than the board holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "board/LevelFile.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int level : {1, 2}) {
        auto found = LevelFile::parse(text, level, "fuzz.xml");
        if (!found)
            continue;
        if (found->rows.size() > LevelFile::kMaxRows || found->header.size() > LevelFile::kHeaderNumbers)
            std::abort();
        for (const auto& row : found->rows) {
            if (row.size() > LevelFile::kMaxRowLength)
                std::abort();
        }
    }
    return 0;
}
