#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetSource.h"

namespace engine {

/// File access: read-only assets from an asset source (a folder, or a zip archive such as
/// the phone's package), and a writable directory for the player's data. Asset names are
/// relative ("pictures/bubbles.plist"); absolute names are read from the file system.
class FileUtils {
public:
    /// Files larger than this are refused: every asset is outside input.
    static constexpr std::size_t kMaxFileSize = std::size_t{64} * 1024 * 1024;

    /// The one instance.
    static FileUtils* getInstance();

    /// Reads the assets from a folder.
    void setAssetRoot(const std::string& directory);
    /// Reads the assets from `source` (a folder or an archive, see openAssetSource).
    void setAssetSource(std::shared_ptr<AssetSource> source);
    /// The folder or archive the assets come from.
    std::string getAssetRoot() const;
    /// The source itself (to put it back later).
    std::shared_ptr<AssetSource> getAssetSource() const;
    /// Sets the folder where the game may write (created if missing).
    void setWritablePath(const std::string& directory);
    /// The writable folder, ending with a slash.
    const std::string& getWritablePath() const { return writablePath_; }

    /// Where an asset is, for log lines: its full path, or the archive and entry it is in.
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
    FileUtils();
    /// The source that reads `name`: the file system for absolute names.
    std::shared_ptr<AssetSource> sourceFor(const std::string& name) const;
    /// The text served in place of `name`'s file, if any.
    std::optional<std::string> replacementFor(const std::string& name) const;

    mutable std::mutex mutex_;  // the loader and the mixer's worker read beside the game
    std::shared_ptr<AssetSource> source_;
    std::shared_ptr<AssetSource> fileSystem_;
    std::string writablePath_ = "./";
    std::map<std::string, std::string> replacements_;
};

}  // namespace engine
