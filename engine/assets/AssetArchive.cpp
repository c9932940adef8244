// Assets read from a zip archive (an APK) with libzip: the archive is opened once, its
// central directory read into a table of entries by name, and each entry inflated on
// demand. Everything in the archive is outside input: names that would leave the asset
// tree, sizes that lie, data that is damaged or cut short are logged in one line each and
// the asset is missing, never a crash.
#include <zip.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/assets/AssetSource.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Deflate makes at most about 1032 bytes of one: an entry that says it inflates to more
/// than this lies about its size (a zip bomb's mark), whatever its data would do.
constexpr std::uint64_t kMostInflation = 1032;

std::string describeError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

/// True when an entry's name stays inside the asset tree: relative, no "..", no backslash.
bool staysInside(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return false;
        start = end + 1;
    }
    return true;
}

class AssetArchive : public AssetSource {
public:
    AssetArchive(std::string path, zip_t* archive) : path_(std::move(path)), archive_(archive) {}
    ~AssetArchive() override { zip_discard(archive_); }
    AssetArchive(const AssetArchive&) = delete;
    AssetArchive& operator=(const AssetArchive&) = delete;

    /// Reads the central directory: the entries under `prefix` that are files and stay inside.
    void index(const std::string& prefix) {
        prefix_ = prefix;
        const zip_int64_t count = zip_get_num_entries(archive_, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* raw = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
            if (!raw)
                continue;
            const std::string name = raw;
            if (name.empty() || name.compare(0, prefix.size(), prefix) != 0 || name.back() == '/')
                continue;
            const std::string asset = name.substr(prefix.size());
            if (!staysInside(asset)) {
                log("FileUtils: %s: the entry \"%s\" names a place outside the asset tree; it is left out",
                    path_.c_str(), name.c_str());
                continue;
            }
            if (!entries_.emplace(asset, static_cast<zip_uint64_t>(i)).second)
                log("FileUtils: %s: the entry \"%s\" is there twice; the first one is read", path_.c_str(),
                    name.c_str());
        }
    }

    bool exists(const std::string& name) const override { return entries_.count(name) != 0; }

    std::optional<std::vector<std::uint8_t>> read(const std::string& name,
                                                  std::size_t largest) const override {
        const auto entry = entries_.find(name);
        if (entry == entries_.end()) {
            log("FileUtils: %s: no such file", describe(name).c_str());
            return std::nullopt;
        }
        std::lock_guard lock(mutex_);  // libzip reads one entry at a time
        zip_stat_t stat;
        if (zip_stat_index(archive_, entry->second, 0, &stat) != 0)
            return refuse(name, zip_strerror(archive_));
        if (stat.encryption_method != ZIP_EM_NONE)
            return refuse(name, "encrypted");
        if (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE)
            return refuse(name, "compressed with a method other than deflate");
        if (stat.size > largest)
            return refuse(name, "larger than the 64 MB limit");
        if (stat.comp_method == ZIP_CM_STORE ? stat.size != stat.comp_size
                                             : stat.size > stat.comp_size * kMostInflation + 64)
            return refuse(name, "its size is not the one its data can have");
        zip_file_t* file = zip_fopen_index(archive_, entry->second, 0);
        if (!file)
            return refuse(name, zip_strerror(archive_));
        // Exactly the size the directory gives, and then nothing: data that inflates to more
        // or less than that is damaged or lies, and the last read checks its CRC.
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
        std::size_t done = 0;
        zip_int64_t got = 1;
        while (done < bytes.size() && got > 0) {
            got = zip_fread(file, bytes.data() + done, bytes.size() - done);
            if (got > 0)
                done += static_cast<std::size_t>(got);
        }
        std::uint8_t more = 0;
        const zip_int64_t past = got < 0 ? -1 : zip_fread(file, &more, 1);
        std::string problem;
        if (got < 0 || past < 0)
            problem = zip_error_strerror(zip_file_get_error(file));
        else if (done < bytes.size())
            problem = "its data is cut short";
        else if (past > 0)
            problem = "its data is larger than its size says";
        zip_fclose(file);
        if (!problem.empty())
            return refuse(name, problem.c_str());
        return bytes;
    }

    std::string describe(const std::string& name) const override { return path_ + ":" + prefix_ + name; }
    const std::string& getPath() const override { return path_; }

private:
    std::nullopt_t refuse(const std::string& name, const char* why) const {
        log("FileUtils: %s: %s; it is left unread", describe(name).c_str(), why);
        return std::nullopt;
    }

    std::string path_;
    std::string prefix_;
    zip_t* archive_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, zip_uint64_t> entries_;
};

}  // namespace

std::unique_ptr<AssetSource> openAssetArchive(const std::string& path, const std::string& prefix) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        log("FileUtils: %s: not a readable zip archive (%s); no asset can be read from it", path.c_str(),
            describeError(code).c_str());
        return nullptr;
    }
    auto source = std::make_unique<AssetArchive>(path, archive);
    source->index(prefix);
    return source;
}

}  // namespace engine
