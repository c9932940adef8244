#include "engine/assets/FileUtils.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string withSlash(std::string directory) {
    if (directory.empty())
        return "./";
    if (directory.back() != '/')
        directory.push_back('/');
    return directory;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setAssetRoot(const std::string& directory) {
    assetRoot_ = withSlash(directory);
}

void FileUtils::setWritablePath(const std::string& directory) {
    writablePath_ = withSlash(directory);
    std::error_code error;
    std::filesystem::create_directories(writablePath_, error);
    if (error)
        log("FileUtils: cannot create the writable folder %s: %s", writablePath_.c_str(),
            error.message().c_str());
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (!name.empty() && name.front() == '/')
        return name;
    return assetRoot_ + name;
}

bool FileUtils::isFileExist(const std::string& name) const {
    if (replacements_.count(name) > 0)
        return true;
    std::error_code error;
    return std::filesystem::is_regular_file(fullPathForFilename(name), error);
}

std::optional<std::vector<std::uint8_t>> FileUtils::getDataFromFile(const std::string& name) const {
    if (const auto replaced = replacements_.find(name); replaced != replacements_.end())
        return std::vector<std::uint8_t>(replaced->second.begin(), replaced->second.end());
    const std::string path = fullPathForFilename(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        log("FileUtils: %s: no such file", path.c_str());
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileSize) {
        log("FileUtils: %s: %s", path.c_str(),
            error ? error.message().c_str() : "larger than the 64 MB limit");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        log("FileUtils: %s: read failed: %s", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    auto bytes = getDataFromFile(name);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void FileUtils::setReplacement(const std::string& name, std::string text) {
    replacements_[name] = std::move(text);
}

void FileUtils::clearReplacement(const std::string& name) {
    replacements_.erase(name);
}

}  // namespace engine
