/*
 * Models a disk with a write cache for tests. A change shows at once in live_, which read answers
 * from, and is also added to log_ as the steps a disk would take. crashStates replays the first
 * steps of that log from started_, keeps synced and pending changes apart, and builds the disks
 * that could result. startLog fixes the starting disk, so it belongs after the put calls of a
 * scenario and before the operations under test. fromState turns one of the resulting disks into a
 * new model to carry on from.
 */
#include "CrashModelFiles.h"

#include <algorithm>
#include <set>

namespace engine::testing {
namespace {

using Kind = CrashModelFiles::Step::Kind;

bool changesNames(Kind kind) {
    return kind == Kind::RemoveName || kind == Kind::CreateName || kind == Kind::LinkName ||
           kind == Kind::RenameName;
}

/// True when two changes of names touch a name in common.
bool sharesName(const CrashModelFiles::Step& a, const CrashModelFiles::Step& b) {
    const auto touches = [](const CrashModelFiles::Step& step, const std::string& name) {
        // A create or remove has an empty target. If empty names counted, two such steps would
        // seem to share one, and unrelated files would be tied to the order of the log.
        return !name.empty() && (step.name == name || step.target == name);
    };
    return touches(b, a.name) || touches(b, a.target);
}

/// What may have reached the disk of data written and not synced.
std::vector<std::string> possibleData(const std::string& synced, const std::string& written) {
    // Half rounds down: with nothing synced and "abcde" written, the outcomes are nothing,
    // "abcde", "ab" and five zero bytes. Equal outcomes are merged later by the set in
    // crashStates.
    return {synced, written, written.substr(0, written.size() / 2), std::string(written.size(), '\0')};
}

}  // namespace

void CrashModelFiles::put(const std::string& name, const std::string& bytes) {
    const int file = nextFile_++;
    // No step is logged, so crashStates knows of this file only after the next startLog.
    live_.names[name] = file;
    live_.data[file] = bytes;
}

void CrashModelFiles::startLog() {
    started_ = live_;
    log_.clear();
}

CrashModelFiles CrashModelFiles::fromState(const DiskState& state) {
    CrashModelFiles files;
    files.live_ = state;
    // A new file must not take a number in use, or its bytes would replace those of an old file:
    // with files 1 and 4 on disk the next is 5.
    for (const auto& [file, bytes] : state.data)
        files.nextFile_ = std::max(files.nextFile_, file + 1);
    files.startLog();
    return files;
}

void CrashModelFiles::applyNameStep(const Step& step, DiskState& state) {
    const auto source = state.names.find(step.name);
    switch (step.kind) {
        case Kind::RemoveName:
            if (source != state.names.end())
                state.names.erase(source);
            break;
        case Kind::CreateName:
            if (source == state.names.end()) {
                state.names[step.name] = step.file;
                // emplace keeps bytes already there: data may be synced before its folder, and the
                // name must then appear with those bytes and not with an empty file.
                state.data.emplace(step.file, std::string());
            }
            break;
        case Kind::LinkName:
            if (source != state.names.end() && !state.names.count(step.target))
                state.names[step.target] = source->second;
            break;
        case Kind::RenameName:
            if (source != state.names.end()) {
                // The number is copied first because erase invalidates the iterator.
                const int file = source->second;
                state.names.erase(source);
                state.names[step.target] = file;
            }
            break;
        default:
            break;
    }
}

std::vector<CrashModelFiles::DiskState> CrashModelFiles::crashStates(std::size_t steps) const {
    // Replay the log's first steps, keeping what is synced apart from what is pending.
    DiskState synced = started_;
    std::vector<Step> pendingNames;
    std::map<int, std::string> pendingData;
    // A count past the end means the whole log; zero leaves only the starting state.
    for (std::size_t i = 0; i < steps && i < log_.size(); ++i) {
        const Step& step = log_[i];
        if (changesNames(step.kind)) {
            pendingNames.push_back(step);
        } else if (step.kind == Kind::WriteData) {
            pendingData[step.file] = step.bytes;
        } else if (step.kind == Kind::SyncData) {
            synced.data[step.file] = pendingData[step.file];
            pendingData.erase(step.file);
        } else if (step.kind == Kind::SyncFolder) {
            // All pending names land, in log order and whatever the folder, since the step carries
            // no folder name.
            for (const Step& change : pendingNames)
                applyNameStep(change, synced);
            pendingNames.clear();
        }
    }

    // Any of the pending changes of names, in any order that keeps the changes of one name in
    // the order they were made (no file system lets a later change of a name overtake an
    // earlier one): a walk over which of them have reached the disk, each state of names kept
    // once per set of changes.
    const std::size_t count = pendingNames.size();
    // Bit k stands for pendingNames[k]. For "create a, link a to b, remove a" the masks are 0, 1
    // and 3: the link waits for the create, the removal for both.
    std::vector<std::uint32_t> earlierOnSameName(count, 0);
    for (std::size_t later = 0; later < count; ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if (sharesName(pendingNames[earlier], pendingNames[later]))
                earlierOnSameName[later] |= 1u << earlier;
        }
    }
    std::set<std::pair<std::uint32_t, DiskState>> seen;
    std::vector<std::pair<std::uint32_t, DiskState>> frontier = {{0u, synced}};
    std::set<DiskState> named;
    while (!frontier.empty()) {
        auto [applied, state] = std::move(frontier.back());
        frontier.pop_back();
        // Different orders of the same changes meet here and are followed once: three unrelated
        // changes give 8 sets, where walking each order would make 16 visits.
        if (!seen.insert({applied, state}).second)
            continue;
        named.insert(state);
        for (std::size_t k = 0; k < count; ++k) {
            if ((applied & (1u << k)) || (applied & earlierOnSameName[k]) != earlierOnSameName[k])
                continue;
            DiskState next = state;
            applyNameStep(pendingNames[k], next);
            frontier.emplace_back(applied | (1u << k), std::move(next));
        }
    }

    // Then every outcome of the data not synced, file by file.
    std::set<DiskState> states;
    for (const DiskState& names : named) {
        // Each unsynced file multiplies the variants by four, so two of them give 16 per state of
        // names before equal ones are merged.
        std::vector<DiskState> withData = {names};
        for (const auto& [file, written] : pendingData) {
            std::vector<DiskState> next;
            for (const DiskState& partial : withData) {
                const auto it = partial.data.find(file);
                const std::string before = it == partial.data.end() ? std::string() : it->second;
                for (const std::string& outcome : possibleData(before, written)) {
                    DiskState variant = partial;
                    variant.data[file] = outcome;
                    next.push_back(std::move(variant));
                }
            }
            withData = std::move(next);
        }
        for (DiskState& variant : withData) {
            // Files no name reaches are gone; they cannot tell states apart.
            std::set<int> reached;
            for (const auto& [name, file] : variant.names)
                reached.insert(file);
            std::erase_if(variant.data, [&](const auto& entry) { return !reached.count(entry.first); });
            states.insert(std::move(variant));
        }
    }
    return {states.begin(), states.end()};
}

FileRead CrashModelFiles::read(const std::string& path, std::size_t limit) {
    FileRead result;
    const auto name = live_.names.find(path);
    if (name == live_.names.end())
        return result;
    const std::string& bytes = live_.data[name->second];
    if (bytes.size() > limit) {
        result.status = FileRead::Status::Unusable;
        result.error = "the file is " + std::to_string(bytes.size()) + " bytes, larger than the limit of " +
                       std::to_string(limit);
        return result;
    }
    result.status = FileRead::Status::Read;
    result.bytes = bytes;
    return result;
}

FileResult CrashModelFiles::writeDurably(const std::string& path, std::string_view bytes) {
    // Overwriting is a removal followed by a new file, so a crash between the two can leave no
    // file under the name. Another name linked to the old file keeps the old bytes.
    if (live_.names.count(path))
        remove(path);
    const int file = nextFile_++;
    live_.names[path] = file;
    live_.data[file] = std::string(bytes);
    log_.push_back({Kind::CreateName, path, {}, file, {}});
    log_.push_back({Kind::WriteData, path, {}, file, std::string(bytes)});
    if (honourSyncs_)
        log_.push_back({Kind::SyncData, path, {}, file, {}});
    return {};
}

FileResult CrashModelFiles::link(const std::string& from, const std::string& to) {
    const auto source = live_.names.find(from);
    if (source == live_.names.end())
        return {FileResult::Status::Missing, "no " + from};
    if (live_.names.count(to))
        return {FileResult::Status::Exists, to + " exists"};
    live_.names[to] = source->second;
    // The file stays 0 because the replay finds it through the source name in the state at hand.
    log_.push_back({Kind::LinkName, from, to, 0, {}});
    return {};
}

FileResult CrashModelFiles::rename(const std::string& from, const std::string& to) {
    const auto source = live_.names.find(from);
    if (source == live_.names.end())
        return {FileResult::Status::Missing, "no " + from};
    const int file = source->second;
    live_.names.erase(source);
    live_.names[to] = file;
    // The target is replaced without a RemoveName step, so the rename itself adds no crash state
    // in which that name is missing.
    log_.push_back({Kind::RenameName, from, to, 0, {}});
    return {};
}

FileResult CrashModelFiles::remove(const std::string& path) {
    if (!live_.names.erase(path))
        return {FileResult::Status::Missing, "no " + path};
    log_.push_back({Kind::RemoveName, path, {}, 0, {}});
    return {};
}

FileResult CrashModelFiles::syncFolder(const std::string&) {
    // Without honourSyncs_ the caller gets the same answer, but the changes of names stay pending
    // in crashStates.
    if (honourSyncs_)
        log_.push_back({Kind::SyncFolder, {}, {}, 0, {}});
    return {};
}

}  // namespace engine::testing
