/*
 * Keeps settings in process memory and decides which store callers of SettingsStore::get reach.
 * Each setter replaces the value and then logs the key, while reads go through settingOr and leave
 * the log untouched.
 */
#include "engine/store/MemorySettingsStore.h"

namespace engine {
namespace {

// Not owned; null selects the in-memory fallback.
SettingsStore* installed = nullptr;

}  // namespace

SettingsStore& SettingsStore::get() {
    // Built on the first call and kept, so its values survive while another store is installed.
    static MemorySettingsStore memory;
    return installed ? *installed : memory;
}

void SettingsStore::install(SettingsStore* store) {
    installed = store;
}

int MemorySettingsStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    return settingOr<int>(values_, key, defaultValue);
}

void MemorySettingsStore::setIntegerForKey(const std::string& key, int value) {
    // The new value may change the key's type; getBoolForKey then returns its default.
    values_[key] = value;
    writeLog_.push_back(key);
}

bool MemorySettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    return settingOr<bool>(values_, key, defaultValue);
}

void MemorySettingsStore::setBoolForKey(const std::string& key, bool value) {
    values_[key] = value;
    writeLog_.push_back(key);
}

std::string MemorySettingsStore::getStringForKey(const std::string& key,
                                                 const std::string& defaultValue) const {
    return settingOr<std::string>(values_, key, defaultValue);
}

void MemorySettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    values_[key] = value;
    writeLog_.push_back(key);
}

void MemorySettingsStore::clear() {
    values_.clear();
    writeLog_.clear();
    flushCount_ = 0;
}

}  // namespace engine
