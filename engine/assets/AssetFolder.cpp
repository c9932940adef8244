// Assets read from a folder of files.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetSource.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Holds only the folder text, fixed at construction, so concurrent reads share nothing that
// changes. Each call asks the file system afresh, so a file added later is found without reopening
// the source.
class AssetFolder : public AssetSource {
public:
    explicit AssetFolder(std::string folder) : folder_(std::move(folder)) {}

    // The error_code overload makes an unreachable path answer false instead of throwing. A
    // directory is not an asset either.
    bool exists(const std::string& name) const override {
        std::error_code error;
        return std::filesystem::is_regular_file(describe(name), error);
    }

    std::optional<std::vector<std::uint8_t>> read(const std::string& name,
                                                  std::size_t largest) const override {
        const std::string path = describe(name);
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            log("FileUtils: %s: no such file", path.c_str());
            return std::nullopt;
        }
        const auto size = std::filesystem::file_size(path, error);
        // The error is tested first because a failed file_size yields a huge value that would pass
        // for an oversized file. Checking before the buffer exists keeps a big file from being
        // allocated.
        if (error || size > largest) {
            log("FileUtils: %s: %s", path.c_str(),
                error ? error.message().c_str() : "larger than the 64 MB limit");
            return std::nullopt;
        }
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        // A file that did not open, or that gives fewer bytes than file_size reported, fails here.
        // An empty file asks for zero bytes and comes back as an empty vector, not as nothing.
        if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
            log("FileUtils: %s: read failed: %s", path.c_str(), std::strerror(errno));
            return std::nullopt;
        }
        return bytes;
    }

    std::string describe(const std::string& name) const override {
        // Plain joining, which relies on openAssetFolder having ended the folder with a slash:
        // "assets/" and "a.png" give "assets/a.png".
        return !name.empty() && name.front() == '/' ? name : folder_ + name;
    }
    const std::string& getPath() const override { return folder_; }

private:
    std::string folder_;
};

}  // namespace

std::unique_ptr<AssetSource> openAssetFolder(const std::string& folder) {
    // Tested first because back() on an empty string is undefined.
    if (folder.empty())
        return std::make_unique<AssetFolder>("./");
    return std::make_unique<AssetFolder>(folder.back() == '/' ? folder : folder + "/");
}

std::unique_ptr<AssetSource> openAssetSource(const std::string& path, const std::string& prefix) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return openAssetFolder(path);
    if (!std::filesystem::is_regular_file(path, error)) {
        log("FileUtils: %s: neither an asset folder nor an archive", path.c_str());
        return nullptr;
    }
    return openAssetArchive(path, prefix);
}

}  // namespace engine
