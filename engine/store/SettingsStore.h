#pragma once

#include <string>

namespace engine {

/// The persistent key-value store that holds all of the player's progress.
/// Keys are case-sensitive; every read takes the default returned when the key is absent
/// (or holds another type); every write is saved at once, or, while a SettingsBatch holds
/// saves back, together with the writes around it when the batch ends.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    /// The integer under `key`, or `defaultValue`.
    virtual int getIntegerForKey(const std::string& key, int defaultValue = 0) const = 0;
    /// Stores an integer under `key` and saves.
    virtual void setIntegerForKey(const std::string& key, int value) = 0;
    /// The boolean under `key`, or `defaultValue`.
    virtual bool getBoolForKey(const std::string& key, bool defaultValue = false) const = 0;
    /// Stores a boolean under `key` and saves.
    virtual void setBoolForKey(const std::string& key, bool value) = 0;
    /// The text under `key`, or `defaultValue`.
    virtual std::string getStringForKey(const std::string& key,
                                        const std::string& defaultValue = "") const = 0;
    /// Stores a text under `key` and saves.
    virtual void setStringForKey(const std::string& key, const std::string& value) = 0;
    /// Makes every saved value durable on disk (the app is going to the background or quitting).
    virtual void flush() = 0;
    /// Keeps saves back until the matching releaseSaves (holds nest); SettingsBatch calls both.
    virtual void holdSaves() {}
    /// Ends one holdSaves; the outermost saves, in one go, what was written meanwhile.
    virtual void releaseSaves() {}

    /// The installed store (an in-memory one until the host installs the file store).
    static SettingsStore& get();
    /// Installs a store; nullptr restores the in-memory default. The caller keeps it alive.
    static void install(SettingsStore* store);
};

/// Holds a store's saves back while it lives: values that belong together and are written in
/// one frame (a first run's start values, what a screen updates as it opens) reach the disk
/// together, in one save, instead of one synced save each.
class SettingsBatch {
public:
    /// Holds the saves of `store` (the installed one by default).
    explicit SettingsBatch(SettingsStore& store = SettingsStore::get()) : store_(store) {
        store_.holdSaves();
    }
    /// Saves what was written meanwhile (unless an outer batch still holds).
    ~SettingsBatch() { store_.releaseSaves(); }
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

private:
    SettingsStore& store_;
};

}  // namespace engine
