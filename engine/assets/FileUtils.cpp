/*
 * Turns a name into bytes in two steps: a text stored by setReplacement wins, otherwise sourceFor
 * picks the source that reads it. The mutex guards the current source and the replacement table,
 * and is held only while a pointer or a text is copied out, so slow reads run outside it. A reader
 * keeps its own shared pointer, so a source swapped out by setAssetSource lives until the reads
 * already using it end.
 */
#include "engine/assets/FileUtils.h"

#include <filesystem>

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

FileUtils::FileUtils() : source_(openAssetFolder("assets/")), fileSystem_(openAssetFolder("/")) {}

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setAssetRoot(const std::string& directory) {
    setAssetSource(openAssetFolder(withSlash(directory)));
}

void FileUtils::setAssetSource(std::shared_ptr<AssetSource> source) {
    std::lock_guard lock(mutex_);
    // A null source falls back to the default folder, so source_ is never null and its users call
    // through it unchecked.
    source_ = source ? std::move(source) : openAssetFolder("assets/");
}

std::string FileUtils::getAssetRoot() const {
    std::lock_guard lock(mutex_);
    return source_->getPath();
}

std::shared_ptr<AssetSource> FileUtils::getAssetSource() const {
    std::lock_guard lock(mutex_);
    return source_;
}

void FileUtils::setWritablePath(const std::string& directory) {
    writablePath_ = withSlash(directory);
    std::error_code error;
    // An existing folder is no error, so the error code is tested and not the return value. After
    // a failure the path stays set.
    std::filesystem::create_directories(writablePath_, error);
    if (error)
        log("FileUtils: cannot create the writable folder %s: %s", writablePath_.c_str(),
            error.message().c_str());
}

std::shared_ptr<AssetSource> FileUtils::sourceFor(const std::string& name) const {
    // fileSystem_ is set once in the constructor, so it is returned without taking the lock.
    if (!name.empty() && name.front() == '/')
        return fileSystem_;
    std::lock_guard lock(mutex_);
    return source_;
}

// Describes the place in the source even while a replacement is served for the name.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    return sourceFor(name)->describe(name);
}

bool FileUtils::isFileExist(const std::string& name) const {
    if (replacementFor(name))
        return true;
    return sourceFor(name)->exists(name);
}

std::optional<std::vector<std::uint8_t>> FileUtils::getDataFromFile(const std::string& name) const {
    // A replacement needs no file behind it and is not held to kMaxFileSize.
    if (const std::optional<std::string> replaced = replacementFor(name))
        return std::vector<std::uint8_t>(replaced->begin(), replaced->end());
    return sourceFor(name)->read(name, kMaxFileSize);
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    auto bytes = getDataFromFile(name);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Returns a copy, since another thread may change or erase the entry once the lock is released.
std::optional<std::string> FileUtils::replacementFor(const std::string& name) const {
    std::lock_guard lock(mutex_);
    if (const auto replaced = replacements_.find(name); replaced != replacements_.end())
        return replaced->second;
    return std::nullopt;
}

void FileUtils::setReplacement(const std::string& name, std::string text) {
    std::lock_guard lock(mutex_);
    replacements_[name] = std::move(text);
}

void FileUtils::clearReplacement(const std::string& name) {
    std::lock_guard lock(mutex_);
    replacements_.erase(name);
}

}  // namespace engine
