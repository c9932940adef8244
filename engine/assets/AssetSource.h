#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Where the assets come from: a folder (the desktop, the tests) or a zip archive (the
/// phone's package). Asset names are relative ("pictures/bubbles.plist"). Any thread may
/// read at any time.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// True when the asset is there.
    virtual bool exists(const std::string& name) const = 0;
    /// The bytes of an asset, or nothing (one log line naming it) when it is missing,
    /// unreadable, damaged or larger than `largest`.
    virtual std::optional<std::vector<std::uint8_t>> read(const std::string& name,
                                                          std::size_t largest) const = 0;
    /// Where the asset is, for log lines: a path, or the archive's path and the entry's name.
    virtual std::string describe(const std::string& name) const = 0;
    /// The folder or the archive itself.
    virtual const std::string& getPath() const = 0;
};

/// The assets of a folder (kept as given, with a slash at its end). The folder need not
/// exist yet.
std::unique_ptr<AssetSource> openAssetFolder(const std::string& folder);
/// The assets of a zip archive: its entries whose names start with `prefix` ("assets/" in
/// an APK), by the rest of their name. Nullptr and one log line when the file is not a
/// readable archive.
std::unique_ptr<AssetSource> openAssetArchive(const std::string& path, const std::string& prefix);
/// A folder when `path` is one, otherwise an archive; nullptr (logged) when it is neither.
std::unique_ptr<AssetSource> openAssetSource(const std::string& path, const std::string& prefix = "");

}  // namespace engine
