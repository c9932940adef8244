#pragma once

#include <string>

namespace engine {

/// The persistent key-value store that holds all of the player's progress.
/// Keys are case-sensitive; every read takes the default returned when the key is absent
/// (or holds another type); every write is saved at once.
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

    /// The installed store (an in-memory one until the host installs the file store).
    static SettingsStore& get();
    /// Installs a store; nullptr restores the in-memory default. The caller keeps it alive.
    static void install(SettingsStore* store);
};

}  // namespace engine
