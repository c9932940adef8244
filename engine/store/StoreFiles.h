#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// What one file operation of the store came to.
struct FileResult {
    enum class Status {
        Done,
        Missing,  ///< the file to work on is not there
        Exists,   ///< the name to create is taken
        Failed,   ///< anything else; `message` says what
    };
    Status status = Status::Done;
    std::string message;  ///< what went wrong, naming the file; empty when done

    /// True when the operation was done.
    bool ok() const { return status == Status::Done; }
};

/// What reading one store file gave.
struct FileRead {
    enum class Status { Missing, Unusable, Read };
    Status status = Status::Missing;
    std::string bytes;
    std::string error;  ///< why an unusable file cannot be used
};

/// The file operations the settings store is made of. They sit behind this small interface
/// so that a test can record the operations of a save and play every state a power cut
/// could leave behind. The store uses PosixStoreFiles unless it is given another.
class StoreFiles {
public:
    virtual ~StoreFiles() = default;

    /// Reads the whole regular file at `path`. A file larger than `limit` bytes, one that is
    /// not a regular file or cannot be read is unusable, with the reason.
    virtual FileRead read(const std::string& path, std::size_t limit) = 0;
    /// Writes `bytes` as a new file at `path` and syncs its data before returning. Whatever
    /// lay at `path` is removed first (a file, a link, a folder and what it holds) and the
    /// file is created afresh, so a link planted there is never followed and a folder planted
    /// there does not stop every later save.
    virtual FileResult writeDurably(const std::string& path, std::string_view bytes) = 0;
    /// Gives the file at `from` the second name `to`; Exists when `to` is taken.
    virtual FileResult link(const std::string& from, const std::string& to) = 0;
    /// Renames `from` over `to` in one step: `to` names the old file or the new, never nothing.
    virtual FileResult rename(const std::string& from, const std::string& to) = 0;
    /// Removes the name `path` (a folder there goes with what it holds); Missing when there is
    /// nothing.
    virtual FileResult remove(const std::string& path) = 0;
    /// Makes every change of names in `folder` durable (creations, links, renames, removals).
    virtual FileResult syncFolder(const std::string& folder) = 0;
};

/// The store's file operations on the real file system.
class PosixStoreFiles : public StoreFiles {
public:
    FileRead read(const std::string& path, std::size_t limit) override;
    FileResult writeDurably(const std::string& path, std::string_view bytes) override;
    FileResult link(const std::string& from, const std::string& to) override;
    FileResult rename(const std::string& from, const std::string& to) override;
    FileResult remove(const std::string& path) override;
    FileResult syncFolder(const std::string& folder) override;
};

}  // namespace engine
