#pragma once

#include <memory>
#include <string>

#include "engine/store/SettingsCodec.h"
#include "engine/store/SettingsStore.h"

namespace engine {

/// The settings store saved in one file, crash-safe. Every change is written through at
/// once: the whole store goes to "NAME.tmp", the current file is rotated to "NAME.bak" and
/// the new one is renamed over "NAME", so at every instant the main file or the backup
/// holds a complete valid store. A damaged main file is never rotated into the backup.
/// Use it from the main thread only.
class FileSettingsStore : public SettingsStore {
public:
    /// The store's file name in the writable folder.
    static constexpr const char* kFileName = "profile.dat";

    /// Loads the store saved at `path` (falling back to its backup, then to an empty store,
    /// each logged) and returns it; never null.
    static std::unique_ptr<FileSettingsStore> open(const std::string& path);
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
    /// Retries a failed write, then fsyncs the main file and its folder.
    void flush() override;

    /// The main file's path.
    const std::string& getPath() const { return path_; }
    /// The backup's path: the main file's path with ".bak" added.
    const std::string& getBackupPath() const { return backupPath_; }
    /// Every stored value.
    const SettingsMap& getValues() const { return values_; }

private:
    explicit FileSettingsStore(std::string path);
    void load();
    void write(const std::string& key, SettingsValue value);
    bool save();
    void rotateBackup();

    std::string path_;
    std::string backupPath_;
    std::string tempPath_;
    std::string backupTempPath_;
    std::string damagedPath_;
    SettingsMap values_;
    std::string encoded_;       // reused for every save, so a write allocates nothing in steady state
    bool mainTrusted_ = false;  // the main file holds a valid store and may become the backup
    bool unsaved_ = false;      // the last save failed; the next write or flush retries it
};

}  // namespace engine
