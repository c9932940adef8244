#include "engine/store/FileSettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// What reading one store file gave.
struct LoadedFile {
    enum class Status { Missing, Unusable, Loaded };
    Status status = Status::Missing;
    SettingsMap values;
    std::string error;
};

std::string systemError() {
    return std::strerror(errno);
}

/// Reads and decodes one store file, refusing anything but a regular file within the size
/// limit before reading it. O_NONBLOCK keeps a FIFO planted at the path from hanging us.
LoadedFile readStoreFile(const std::string& path) {
    LoadedFile file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return file;
        file.status = LoadedFile::Status::Unusable;
        file.error = "cannot open it: " + systemError();
        return file;
    }
    file.status = LoadedFile::Status::Unusable;
    struct stat info {};
    std::string bytes;
    if (::fstat(fd, &info) != 0) {
        file.error = "cannot inspect it: " + systemError();
    } else if (!S_ISREG(info.st_mode)) {
        file.error = "it is not a regular file";
    } else if (static_cast<std::uint64_t>(info.st_size) > SettingsCodec::kMaxFileSize) {
        file.error = "the file is " + std::to_string(info.st_size) + " bytes, larger than the limit of " +
                     std::to_string(SettingsCodec::kMaxFileSize);
    } else {
        // One byte more than the size, so a file that grows while we read is noticed.
        bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                file.error = "cannot read it: " + systemError();
                break;
            }
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        if (done == bytes.size())
            file.error = "it changed while being read";
        bytes.resize(done);
    }
    ::close(fd);
    if (!file.error.empty())
        return file;

    SettingsDecodeResult decoded = SettingsCodec::decode(bytes);
    if (!decoded.values) {
        file.error = std::move(decoded.error);
        return file;
    }
    file.status = LoadedFile::Status::Loaded;
    file.values = std::move(*decoded.values);
    return file;
}

/// Writes `bytes` as the whole content of `path`, without fsync (writes stay cheap; the
/// store's flush makes them durable). Returns an empty string or what went wrong.
std::string writeWholeFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return "cannot create " + path + ": " + systemError();
    std::size_t done = 0;
    std::string error;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            error = "cannot write " + path + ": " + (put < 0 ? systemError() : "nothing written");
            break;
        }
        done += static_cast<std::size_t>(put);
    }
    if (::close(fd) != 0 && error.empty())
        error = "cannot write " + path + ": " + systemError();
    return error;
}

/// fsyncs a file or folder; returns an empty string or what went wrong.
std::string syncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "cannot open " + path + " to sync it: " + systemError();
    std::string error;
    if (::fsync(fd) != 0)
        error = "cannot sync " + path + ": " + systemError();
    ::close(fd);
    return error;
}

std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string valueCount(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " value" : " values");
}

template <class T>
T readAs(const SettingsMap& values, const std::string& key, T fallback) {
    auto it = values.find(key);
    if (it == values.end())
        return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

}  // namespace

std::unique_ptr<FileSettingsStore> FileSettingsStore::open(const std::string& path) {
    std::unique_ptr<FileSettingsStore> store(new FileSettingsStore(path));
    store->load();
    return store;
}

FileSettingsStore::FileSettingsStore(std::string path)
    : path_(std::move(path)),
      backupPath_(path_ + ".bak"),
      tempPath_(path_ + ".tmp"),
      backupTempPath_(path_ + ".bak.tmp"),
      damagedPath_(path_ + ".damaged") {}

FileSettingsStore::~FileSettingsStore() {
    if (unsaved_)
        save();
}

void FileSettingsStore::load() {
    LoadedFile main = readStoreFile(path_);
    if (main.status == LoadedFile::Status::Loaded) {
        values_ = std::move(main.values);
        mainTrusted_ = true;
        return;
    }
    LoadedFile backup = readStoreFile(backupPath_);
    if (main.status == LoadedFile::Status::Missing && backup.status == LoadedFile::Status::Missing) {
        return;  // the first run: nothing saved yet
    }

    const std::string problem =
        main.status == LoadedFile::Status::Missing ? path_ + " is missing" : path_ + ": " + main.error;
    switch (backup.status) {
        case LoadedFile::Status::Loaded:
            values_ = std::move(backup.values);
            log("FileSettingsStore: %s; restored %s from the backup %s", problem.c_str(),
                valueCount(values_.size()).c_str(), backupPath_.c_str());
            break;
        case LoadedFile::Status::Missing:
            log("FileSettingsStore: %s; there is no backup %s, starting with an empty store", problem.c_str(),
                backupPath_.c_str());
            break;
        case LoadedFile::Status::Unusable:
            log("FileSettingsStore: %s; the backup %s is unusable too (%s), starting with an empty store",
                problem.c_str(), backupPath_.c_str(), backup.error.c_str());
            break;
    }
}

int FileSettingsStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    return readAs<int>(values_, key, defaultValue);
}

void FileSettingsStore::setIntegerForKey(const std::string& key, int value) {
    write(key, SettingsValue(std::in_place_type<int>, value));
}

bool FileSettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    return readAs<bool>(values_, key, defaultValue);
}

void FileSettingsStore::setBoolForKey(const std::string& key, bool value) {
    write(key, SettingsValue(std::in_place_type<bool>, value));
}

std::string FileSettingsStore::getStringForKey(const std::string& key,
                                               const std::string& defaultValue) const {
    return readAs<std::string>(values_, key, defaultValue);
}

void FileSettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    write(key, SettingsValue(std::in_place_type<std::string>, value));
}

void FileSettingsStore::write(const std::string& key, SettingsValue value) {
    if (key.size() > SettingsCodec::kMaxKeyLength) {
        log("FileSettingsStore: refused to store a key of %zu bytes, longer than the limit of %zu",
            key.size(), SettingsCodec::kMaxKeyLength);
        return;
    }
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value)
        return;  // same type and value: already saved

    std::optional<SettingsValue> previous;
    if (it == values_.end()) {
        it = values_.emplace(key, std::move(value)).first;
    } else {
        previous = std::exchange(it->second, std::move(value));
    }
    // A store too large to load again would lose everything, so an oversized write is refused.
    if (SettingsCodec::encodedSize(values_) > SettingsCodec::kMaxFileSize) {
        log("FileSettingsStore: refused to store \"%s\": the store would grow past the limit of %zu bytes",
            key.c_str(), SettingsCodec::kMaxFileSize);
        if (previous) {
            it->second = std::move(*previous);
        } else {
            values_.erase(it);
        }
        return;
    }
    save();
}

bool FileSettingsStore::save() {
    SettingsCodec::encode(values_, encoded_);
    if (std::string error = writeWholeFile(tempPath_, encoded_); !error.empty()) {
        log("FileSettingsStore: could not save: %s; the change is kept in memory and retried", error.c_str());
        unsaved_ = true;
        return false;
    }
    if (mainTrusted_) {
        rotateBackup();
    } else if (::rename(path_.c_str(), damagedPath_.c_str()) != 0 && errno != ENOENT) {
        // A main file that failed to load is never made the backup; it is only set aside.
        log("FileSettingsStore: could not set the unreadable %s aside: %s", path_.c_str(),
            systemError().c_str());
    }
    if (::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        log("FileSettingsStore: could not save: cannot rename %s to %s: %s; the change is kept in memory and "
            "retried",
            tempPath_.c_str(), path_.c_str(), systemError().c_str());
        unsaved_ = true;
        return false;
    }
    mainTrusted_ = true;
    unsaved_ = false;
    return true;
}

void FileSettingsStore::rotateBackup() {
    // A second name for the main file, renamed over the backup: the main file and the backup
    // stay complete at every instant. A crash may leave the second name behind; it is replaced.
    int linked = ::link(path_.c_str(), backupTempPath_.c_str());
    if (linked != 0 && errno == EEXIST) {
        ::unlink(backupTempPath_.c_str());
        linked = ::link(path_.c_str(), backupTempPath_.c_str());
    }
    if (linked == 0) {
        if (::rename(backupTempPath_.c_str(), backupPath_.c_str()) == 0)
            return;
        ::unlink(backupTempPath_.c_str());
    } else if (errno == ENOENT) {
        return;  // the main file vanished: the backup we have is the best there is
    }
    // Without hard links, moving the main file over the backup still keeps the backup whole.
    if (::rename(path_.c_str(), backupPath_.c_str()) != 0 && errno != ENOENT) {
        log("FileSettingsStore: could not keep a backup in %s: %s", backupPath_.c_str(),
            systemError().c_str());
    }
}

void FileSettingsStore::flush() {
    if (unsaved_ && !save())
        return;
    if (!mainTrusted_)
        return;  // nothing of ours on disk yet
    std::string error = syncPath(path_, 0);
    if (error.empty())
        error = syncPath(folderOf(path_), O_DIRECTORY);
    if (!error.empty())
        log("FileSettingsStore: flush failed: %s", error.c_str());
}

}  // namespace engine
