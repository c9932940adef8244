#include "engine/store/FileSettingsStore.h"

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

/// Reads and decodes one store file; the file's size is checked against the same limit the
/// writer keeps to, before a byte of it is read.
LoadedFile readStoreFile(StoreFiles& files, const std::string& path) {
    LoadedFile file;
    FileRead read = files.read(path, SettingsCodec::kMaxFileSize);
    if (read.status == FileRead::Status::Missing)
        return file;
    file.status = LoadedFile::Status::Unusable;
    if (read.status == FileRead::Status::Unusable) {
        file.error = std::move(read.error);
        return file;
    }
    SettingsDecodeResult decoded = SettingsCodec::decode(read.bytes);
    if (!decoded.values) {
        file.error = std::move(decoded.error);
        return file;
    }
    file.status = LoadedFile::Status::Loaded;
    file.values = std::move(*decoded.values);
    return file;
}

std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string valueCount(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " value" : " values");
}

}  // namespace

std::unique_ptr<FileSettingsStore> FileSettingsStore::open(const std::string& path) {
    std::unique_ptr<FileSettingsStore> store(new FileSettingsStore(path, nullptr));
    store->load();
    return store;
}

std::unique_ptr<FileSettingsStore> FileSettingsStore::open(const std::string& path, StoreFiles& files) {
    std::unique_ptr<FileSettingsStore> store(new FileSettingsStore(path, &files));
    store->load();
    return store;
}

FileSettingsStore::FileSettingsStore(std::string path, StoreFiles* files)
    : ownFiles_(files ? nullptr : std::make_unique<PosixStoreFiles>()),
      files_(files ? files : ownFiles_.get()),
      path_(std::move(path)),
      folder_(folderOf(path_)),
      backupPath_(path_ + ".bak"),
      tempPath_(path_ + ".tmp"),
      backupTempPath_(path_ + ".bak.tmp"),
      damagedPath_(path_ + ".damaged") {}

FileSettingsStore::~FileSettingsStore() {
    if (unsaved_ || heldBack_)
        save();
}

void FileSettingsStore::load() {
    LoadedFile main = readStoreFile(*files_, path_);
    if (main.status == LoadedFile::Status::Loaded) {
        values_ = std::move(main.values);
        mainTrusted_ = true;
        return;
    }
    LoadedFile backup = readStoreFile(*files_, backupPath_);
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
    return settingOr<int>(values_, key, defaultValue);
}

void FileSettingsStore::setIntegerForKey(const std::string& key, int value) {
    write(key, SettingsValue(std::in_place_type<int>, value));
}

bool FileSettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    return settingOr<bool>(values_, key, defaultValue);
}

void FileSettingsStore::setBoolForKey(const std::string& key, bool value) {
    write(key, SettingsValue(std::in_place_type<bool>, value));
}

std::string FileSettingsStore::getStringForKey(const std::string& key,
                                               const std::string& defaultValue) const {
    return settingOr<std::string>(values_, key, defaultValue);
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
    saveOrHold();
}

void FileSettingsStore::assign(SettingsMap values) {
    if (SettingsCodec::encodedSize(values) > SettingsCodec::kMaxFileSize) {
        log("FileSettingsStore: refused to replace the store: it would grow past the limit of %zu bytes",
            SettingsCodec::kMaxFileSize);
        return;
    }
    values_ = std::move(values);
    saveOrHold();
}

void FileSettingsStore::saveOrHold() {
    if (held_ > 0) {
        heldBack_ = true;
        return;
    }
    save();
}

void FileSettingsStore::releaseSaves() {
    if (held_ == 0 || --held_ > 0 || !heldBack_)
        return;
    heldBack_ = false;
    save();
}

bool FileSettingsStore::failSave(const std::string& error) {
    log("FileSettingsStore: could not save: %s; the change is kept in memory and retried", error.c_str());
    unsaved_ = true;
    return false;
}

bool FileSettingsStore::save() {
    // Synced data under a temporary name, then renames, then the folder synced: at every
    // instant the main name (or the backup's) holds a complete store that is on disk.
    SettingsCodec::encode(values_, encoded_);
    if (FileResult written = files_->writeDurably(tempPath_, encoded_); !written.ok())
        return failSave(written.message);
    if (mainTrusted_) {
        rotateBackup();
    } else if (FileResult aside = files_->rename(path_, damagedPath_);
               !aside.ok() && aside.status != FileResult::Status::Missing) {
        // A main file that failed to load is never made the backup; it is only set aside.
        log("FileSettingsStore: could not set the unreadable %s aside: %s", path_.c_str(),
            aside.message.c_str());
    }
    if (FileResult renamed = files_->rename(tempPath_, path_); !renamed.ok())
        return failSave(renamed.message);
    mainTrusted_ = true;
    if (FileResult synced = files_->syncFolder(folder_); !synced.ok())
        return failSave(synced.message);
    unsaved_ = false;
    return true;
}

void FileSettingsStore::rotateBackup() {
    // A second name for the main file, renamed over the backup: the main file and the backup
    // stay complete at every instant. A crash may leave the second name behind; it is replaced.
    FileResult linked = files_->link(path_, backupTempPath_);
    if (linked.status == FileResult::Status::Exists) {
        files_->remove(backupTempPath_);
        linked = files_->link(path_, backupTempPath_);
    }
    if (linked.ok()) {
        if (files_->rename(backupTempPath_, backupPath_).ok())
            return;
        files_->remove(backupTempPath_);
    } else if (linked.status == FileResult::Status::Missing) {
        return;  // the main file vanished: the backup we have is the best there is
    }
    // Without hard links, moving the main file over the backup still keeps the backup whole.
    if (FileResult moved = files_->rename(path_, backupPath_);
        !moved.ok() && moved.status != FileResult::Status::Missing) {
        log("FileSettingsStore: could not keep a backup in %s: %s", backupPath_.c_str(),
            moved.message.c_str());
    }
}

void FileSettingsStore::flush() {
    if (unsaved_ || heldBack_) {
        heldBack_ = false;
        save();
    }
}

}  // namespace engine
