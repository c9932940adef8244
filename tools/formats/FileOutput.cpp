#include "tools/formats/FileOutput.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace formats {

bool writeFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, error);
    if (error) {
        std::fprintf(stderr, "%s: cannot create its folder (%s); check the output path\n", path.c_str(),
                     error.message().c_str());
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write the file; check the output path and free space\n",
                     path.c_str());
        return false;
    }
    return true;
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return writeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace formats
