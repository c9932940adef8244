#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// One stored value: the store keeps integers, booleans and texts.
using SettingsValue = std::variant<int, bool, std::string>;
/// Every stored value by key, in key order (the order they are written in).
using SettingsMap = std::map<std::string, SettingsValue, std::less<>>;

/// The value of type T under `key` in `values`, or `fallback` when the key is absent or holds
/// another type (what every store's reads promise).
template <class T, class Map>
T settingOr(const Map& values, const std::string& key, T fallback) {
    auto it = values.find(key);
    if (it == values.end())
        return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

/// What decoding a settings file gave: the values, or why the bytes were refused.
struct SettingsDecodeResult {
    std::optional<SettingsMap> values;
    std::string error;  ///< empty when `values` holds the decoded values
};

/// Turns the settings into the bytes of the settings file and back (see docs/formats.md).
/// Decoding treats its input as hostile: every length is checked against what is left.
class SettingsCodec {
public:
    /// Bytes of the fixed header: magic, version, flags, entry count, entry block length.
    static constexpr std::size_t kHeaderSize = 16;
    /// Bytes of the CRC-32 trailer.
    static constexpr std::size_t kTrailerSize = 4;
    /// The file format version this code writes and reads.
    static constexpr std::uint16_t kVersion = 1;
    /// A whole file may not be larger than this; larger files are refused unread.
    static constexpr std::size_t kMaxFileSize = std::size_t{1024} * 1024;
    /// The longest key, in bytes.
    static constexpr std::size_t kMaxKeyLength = 1024;

    /// Replaces `out` with the file bytes for `values` (reusing its capacity).
    static void encode(const SettingsMap& values, std::string& out);
    /// The file size `values` would encode to, without encoding them.
    static std::size_t encodedSize(const SettingsMap& values);
    /// The bytes one entry adds to the file: an empty store's file is kHeaderSize +
    /// kTrailerSize, and each entry adds this much.
    static std::size_t entrySize(std::string_view key, const SettingsValue& value);
    /// The values held by `bytes`, or the reason they are not a valid settings file.
    static SettingsDecodeResult decode(std::string_view bytes);
};

}  // namespace engine
