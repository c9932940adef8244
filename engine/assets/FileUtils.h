#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// File access: read-only assets under an asset root, and a writable directory for the
/// player's data. Asset names are relative ("pictures/bubbles.plist").
class FileUtils {
public:
    /// Files larger than this are refused: every asset is outside input.
    static constexpr std::size_t kMaxFileSize = std::size_t{64} * 1024 * 1024;

    /// The one instance.
    static FileUtils* getInstance();

    /// Sets the folder that asset names are relative to.
    void setAssetRoot(const std::string& directory);
    const std::string& getAssetRoot() const { return assetRoot_; }
    /// Sets the folder where the game may write (created if missing).
    void setWritablePath(const std::string& directory);
    /// The writable folder, ending with a slash.
    const std::string& getWritablePath() const { return writablePath_; }

    /// The full path of an asset name (absolute names are kept as they are).
    std::string fullPathForFilename(const std::string& name) const;
    /// True when the asset exists as a regular file.
    bool isFileExist(const std::string& name) const;
    /// The bytes of an asset, or nothing (logged) when it is missing, unreadable or too large.
    std::optional<std::vector<std::uint8_t>> getDataFromFile(const std::string& name) const;
    /// The asset as text, or nothing (logged).
    std::optional<std::string> getStringFromFile(const std::string& name) const;

    /// Serves `text` as the asset `name` in place of its file until cleared: a level drawn in
    /// the editor is played and shown without being written into the asset tree.
    void setReplacement(const std::string& name, std::string text);
    /// Serves the asset's file again.
    void clearReplacement(const std::string& name);

private:
    std::string assetRoot_ = "assets/";
    std::string writablePath_ = "./";
    std::map<std::string, std::string> replacements_;
};

}  // namespace engine
