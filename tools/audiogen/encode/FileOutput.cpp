/*
 * Writes a file only if its content would change. The bytes on disk are compared first; if they
 * differ, the new ones go to a temporary file next to the target, which is then renamed into
 * place. Each failing step logs its reason and returns early.
 */
#include "encode/FileOutput.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace audiogen {

namespace {
bool holdsExactly(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    // Comparing sizes first avoids reading a file that cannot match. A missing file sets `error`
    // and also ends here.
    if (std::filesystem::file_size(path, error) != bytes.size() || error)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<char> existing((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::equal(existing.begin(), existing.end(), bytes.begin(), bytes.end(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}
}  // namespace

WriteResult writeFileIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (holdsExactly(path, bytes))
        return WriteResult::Unchanged;
    std::error_code error;
    std::filesystem::path target(path);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), error);
    if (error) {
        engine::log("audiogen: cannot make the folder of %s: %s", path.c_str(), error.message().c_str());
        return WriteResult::Failed;
    }
    // Sitting in the target's own folder keeps the rename within one file system.
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes out buffered bytes so that the check below also sees errors, such as a full disk,
        // that would otherwise surface only on closing.
        out.flush();
        if (!out) {
            engine::log("audiogen: cannot write %s; check the disk has room and the folder is writable",
                        temporary.c_str());
            std::filesystem::remove(temporary, error);
            return WriteResult::Failed;
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        // Logged before the clean-up, because remove() reuses `error` and would overwrite the
        // reason.
        engine::log("audiogen: cannot rename %s to %s: %s", temporary.c_str(), path.c_str(),
                    error.message().c_str());
        std::filesystem::remove(temporary, error);
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}

}  // namespace audiogen
