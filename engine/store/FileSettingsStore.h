#pragma once

#include <memory>
#include <string>

#include "engine/store/SettingsCodec.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreFiles.h"

namespace engine {

/// The settings store saved in one file, safe against crashes and power cuts. Every change
/// is written through at once: the whole store goes to "NAME.tmp" and is synced to disk, the
/// current file is kept as "NAME.bak" under a second name, the new one is renamed over
/// "NAME" and the folder is synced. So at every instant a synced, complete store lies on
/// disk, and when a write returns it is durable (inside a SettingsBatch: when the batch
/// ends, all of its writes in one save). A damaged main file is never rotated into the
/// backup. Use it from the main thread only.
class FileSettingsStore : public SettingsStore {
public:
    /// The store's file name in the writable folder.
    static constexpr const char* kFileName = "profile.dat";

    /// Loads the store saved at `path` (falling back to its backup, then to an empty store,
    /// each logged) and returns it; never null.
    static std::unique_ptr<FileSettingsStore> open(const std::string& path);
    /// The same, with its files reached through `files`, which must outlive the store.
    static std::unique_ptr<FileSettingsStore> open(const std::string& path, StoreFiles& files);
    /// Retries a write that failed earlier, so a failure is not lost at exit.
    ~FileSettingsStore() override;

    FileSettingsStore(const FileSettingsStore&) = delete;
    FileSettingsStore& operator=(const FileSettingsStore&) = delete;

    int getIntegerForKey(const std::string& key, int defaultValue = 0) const override;
    void setIntegerForKey(const std::string& key, int value) override;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const override;
    void setBoolForKey(const std::string& key, bool value) override;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const override;
    void setStringForKey(const std::string& key, const std::string& value) override;
    /// Retries a failed write, and saves what a batch holds back; every other write is on disk.
    void flush() override;
    void holdSaves() override { ++held_; }
    void releaseSaves() override;
    /// Replaces every value at once, in one save (a replay starts from a recorded profile).
    void assign(SettingsMap values);

    /// The main file's path.
    const std::string& getPath() const { return path_; }
    /// The backup's path: the main file's path with ".bak" added.
    const std::string& getBackupPath() const { return backupPath_; }
    /// Every stored value.
    const SettingsMap& getValues() const { return values_; }

private:
    FileSettingsStore(std::string path, StoreFiles* files);
    void load();
    void write(const std::string& key, SettingsValue value);
    bool save();
    /// Saves now, or once the batches that hold saves back have ended.
    void saveOrHold();
    void rotateBackup();
    bool failSave(const std::string& error);

    std::unique_ptr<StoreFiles> ownFiles_;  // the real file system, unless open was given other files
    StoreFiles* files_;
    std::string path_;
    std::string folder_;
    std::string backupPath_;
    std::string tempPath_;
    std::string backupTempPath_;
    std::string damagedPath_;
    SettingsMap values_;
    std::string encoded_;       // reused for every save, so a write allocates nothing in steady state
    bool mainTrusted_ = false;  // the main file holds a valid store and may become the backup
    bool unsaved_ = false;      // the last save failed; the next write or flush retries it
    int held_ = 0;              // batches holding saves back
    bool heldBack_ = false;     // a write waits for the batches to end
};

}  // namespace engine
