#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace engine::testing {

/// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    /// Made by mkdtemp, so a folder left behind by a test that died (a death test's child, a
    /// crash) or by another program can never be taken for this one's.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pawpop-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::filesystem::filesystem_error("cannot make a temporary folder", pattern,
                                                    std::error_code(errno, std::generic_category()));
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The full path of a file in the folder.
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    /// The folder itself.
    std::string path() const { return path_.string(); }
    /// A path under the folder, as `folder / "levels/a.xml"`.
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
    /// Writes bytes to a file of the folder and returns its full path.
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(file(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file(name);
    }
    /// The bytes of a file of the folder.
    std::vector<std::uint8_t> read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
