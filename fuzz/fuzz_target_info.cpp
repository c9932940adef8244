// Feeds arbitrary text to the target file's reader. The first byte picks the chapter asked
// for, so entries that apply (and malformed ones) are reached as well as ones that do not.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "targets/TaskInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    if (size == 0)
        return 0;
    const int chapter = data[0] % 64;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (const auto info = TaskInfo::fromXml(text, chapter)) {
        // What a loaded target promises the board: a counter never asks for less than one.
        if (info->hasCounter() && info->count < 1)
            __builtin_trap();
        if (info->type == TaskType::SaveAnimal && (info->animalKind < 1 || info->animalKind > kAnyAnimal))
            __builtin_trap();
    }
    return 0;
}
