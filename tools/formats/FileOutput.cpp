/*
 * Writes bytes to disk, creating missing folders on the way. writeFile overwrites the target
 * directly, while writeFileIfChanged first compares contents through holdsExactly and then goes
 * through a temporary file, so that an up-to-date file isn't touched and a failed write leaves the
 * old one in place. Failures are reported where they occur and come back as a result, and the
 * byte-vector overloads forward to the text ones.
 */
#include "tools/formats/FileOutput.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace formats {

namespace {

bool holdsExactly(const std::string& path, std::string_view bytes) {
    std::error_code error;
    // Comparing sizes first avoids reading a file that can't match. A missing file sets `error`
    // and counts as different.
    if (std::filesystem::file_size(path, error) != bytes.size() || error)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::string existing((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return existing == bytes;
}

}  // namespace

bool writeFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent, so there is no folder to create and `error` stays clear.
    if (!parent.empty())
        std::filesystem::create_directories(parent, error);
    if (error) {
        std::fprintf(stderr, "%s: cannot create its folder (%s); check the output path\n", path.c_str(),
                     error.message().c_str());
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also catches errors that surface only then,
    // such as a full disk.
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write the file; check the output path and free space\n",
                     path.c_str());
        return false;
    }
    return true;
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The view reads the vector's own storage, so the bytes aren't copied.
    return writeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

WriteResult writeFileIfChanged(const std::string& path, std::string_view bytes) {
    if (holdsExactly(path, bytes))
        return WriteResult::Unchanged;
    std::error_code error;
    const std::filesystem::path target(path);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), error);
    if (error) {
        engine::log("%s: cannot make its folder (%s); check the output path", path.c_str(),
                    error.message().c_str());
        return WriteResult::Failed;
    }
    // Sits in the target's folder, so the rename needn't cross file systems.
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings buffered write errors out before the check. The enclosing block then
        // closes the stream ahead of the rename.
        out.flush();
        if (!out) {
            engine::log("%s: cannot write it; check the disk has room and the folder is writable",
                        temporary.c_str());
            std::filesystem::remove(temporary, error);
            return WriteResult::Failed;
        }
    }
    // Replaces an existing target, which keeps its old contents until this point.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        engine::log("%s: cannot rename it to %s (%s)", temporary.c_str(), path.c_str(),
                    error.message().c_str());
        // Reuses `error`, so the message above has to be logged first.
        std::filesystem::remove(temporary, error);
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}

WriteResult writeFileIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return writeFileIfChanged(path,
                              std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace formats
