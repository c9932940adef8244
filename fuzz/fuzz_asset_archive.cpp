// Zip archives from hostile bytes: opening one and reading its entries never crashes,
// over-reads or inflates past the sizes it is allowed.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetSource.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogSink([](const std::string&) {});
    // libzip reads a file: the input goes into one of this process's own.
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("pawpop-fuzz-" + std::to_string(::getpid()) + ".zip"))
            .string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // The seeds hold these names, stored and deflated, under the package's prefix and not.
    for (const char* prefix : {"", "assets/"}) {
        if (auto source = engine::openAssetArchive(path, prefix)) {
            for (const char* name : {"a.txt", "b.bin", "pictures/c.png", "assets/a.txt"}) {
                source->exists(name);
                source->read(name, 1 << 20);
            }
        }
    }
    return 0;
}
