#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/store/SettingsCodec.h"
#include "engine/store/SettingsStore.h"

namespace engine {

/// A store that lives in memory only: the default before the host installs the file
/// store, and the test double that records every write in order.
class MemorySettingsStore : public SettingsStore {
public:
    using Value = SettingsValue;

    int getIntegerForKey(const std::string& key, int defaultValue = 0) const override;
    void setIntegerForKey(const std::string& key, int value) override;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const override;
    void setBoolForKey(const std::string& key, bool value) override;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const override;
    void setStringForKey(const std::string& key, const std::string& value) override;
    void flush() override { ++flushCount_; }

    /// The keys written, in the order of the writes (a key written twice appears twice).
    const std::vector<std::string>& getWriteLog() const { return writeLog_; }
    /// Every stored value.
    const std::map<std::string, Value>& getValues() const { return values_; }
    /// True when the key holds a value of any type.
    bool hasKey(const std::string& key) const { return values_.count(key) > 0; }
    /// Removes one key (tests simulate a hand-edited store with it).
    void erase(const std::string& key) { values_.erase(key); }
    /// Forgets every value and the write log.
    void clear();
    int getFlushCount() const { return flushCount_; }

private:
    std::map<std::string, Value> values_;
    std::vector<std::string> writeLog_;
    int flushCount_ = 0;
};

}  // namespace engine
