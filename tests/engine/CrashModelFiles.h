#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/store/StoreFiles.h"

namespace engine::testing {

/// The store's files in memory, as a disk with a write cache sees them: every operation is
/// logged in the steps the disk takes (a name removed or created, data written, data synced,
/// a link, a rename, a folder synced), so a test can rebuild every state a power cut could
/// leave between two steps.
///
/// A crash keeps what was synced. Of what was not, any part may have reached the disk: any
/// of the pending changes of names, in any order that keeps the changes of one name in the
/// order they were made, and for a file whose data was not synced, nothing, all, half or a
/// block of zeros.
class CrashModelFiles : public StoreFiles {
public:
    /// One step the disk takes.
    struct Step {
        enum class Kind { RemoveName, CreateName, WriteData, SyncData, LinkName, RenameName, SyncFolder };
        Kind kind;
        std::string name;    ///< the name worked on (the source of a link or rename)
        std::string target;  ///< the new name of a link or rename
        int file = 0;        ///< the file a name is created for, or whose data is written or synced
        std::string bytes;   ///< what is written
    };

    /// What lies on disk: names, each naming a file, and each file's bytes.
    struct DiskState {
        std::map<std::string, int> names;
        std::map<int, std::string> data;
        bool operator<(const DiskState& other) const {
            return names != other.names ? names < other.names : data < other.data;
        }
    };

    /// A model that syncs as asked; with `honourSyncs` false its syncs reach nothing, as on a
    /// store that never syncs.
    explicit CrashModelFiles(bool honourSyncs = true) : honourSyncs_(honourSyncs) {}

    /// Puts a file on the disk at once, synced (the state a scenario starts from).
    void put(const std::string& name, const std::string& bytes);
    /// Takes what is on disk now as synced and starts a new log of steps.
    void startLog();
    /// The steps taken since startLog.
    const std::vector<Step>& getLog() const { return log_; }

    /// Every state a crash after the first `steps` steps of the log may leave, each once.
    std::vector<DiskState> crashStates(std::size_t steps) const;
    /// A model whose disk is `state`, all of it synced (to open a store on after a crash).
    static CrashModelFiles fromState(const DiskState& state);

    FileRead read(const std::string& path, std::size_t limit) override;
    FileResult writeDurably(const std::string& path, std::string_view bytes) override;
    FileResult link(const std::string& from, const std::string& to) override;
    FileResult rename(const std::string& from, const std::string& to) override;
    FileResult remove(const std::string& path) override;
    FileResult syncFolder(const std::string& folder) override;

private:
    /// Applies a change of names to a state; a change the state cannot take is left out.
    static void applyNameStep(const Step& step, DiskState& state);

    bool honourSyncs_;
    DiskState live_;     // what the running program sees
    DiskState started_;  // the synced state the log starts from
    std::vector<Step> log_;
    int nextFile_ = 1;
};

}  // namespace engine::testing
