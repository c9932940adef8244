#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "engine/store/StoreFiles.h"

namespace engine {
namespace {

std::string systemError() {
    return std::strerror(errno);
}

/// The result of a system call that failed with `code`, naming what was done to which file.
FileResult failure(int code, const std::string& what) {
    FileResult result;
    result.status = code == ENOENT   ? FileResult::Status::Missing
                    : code == EEXIST ? FileResult::Status::Exists
                                     : FileResult::Status::Failed;
    result.message = what + ": " + std::strerror(code);
    return result;
}

/// Done, or the failure of a call that returned non-zero; errno is taken before the message
/// is built, since building it may change errno.
template <class Describe>
FileResult checked(int returned, Describe describe) {
    if (returned == 0)
        return {};
    const int code = errno;
    return failure(code, describe());
}

/// Writes all of `bytes` to `fd`; an empty string or what went wrong.
std::string writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return put < 0 ? systemError() : "nothing written";
        done += static_cast<std::size_t>(put);
    }
    return {};
}

/// Removes whatever lies at `path`: a file, a link (never what it points to) or a folder with
/// all it holds. The names the store writes afresh are its own, in its own folder, so a folder
/// found there (planted, or left by something else) holds nothing the game keeps; left in
/// place it would make every later save fail.
FileResult clearName(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT)
        return {};
    const int code = errno;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return failure(code, "cannot remove the old " + path);
    std::error_code error;
    std::filesystem::remove_all(path, error);  // links inside are removed, never followed
    if (error)
        return {FileResult::Status::Failed, "cannot remove the old folder " + path + ": " + error.message()};
    return {};
}

}  // namespace

FileRead PosixStoreFiles::read(const std::string& path, std::size_t limit) {
    FileRead file;
    // O_NONBLOCK keeps a FIFO planted at the path from hanging us.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return file;
        file.status = FileRead::Status::Unusable;
        file.error = "cannot open it: " + systemError();
        return file;
    }
    file.status = FileRead::Status::Unusable;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        file.error = "cannot inspect it: " + systemError();
    } else if (!S_ISREG(info.st_mode)) {
        file.error = "it is not a regular file";
    } else if (static_cast<std::uint64_t>(info.st_size) > limit) {
        file.error = "the file is " + std::to_string(info.st_size) + " bytes, larger than the limit of " +
                     std::to_string(limit);
    } else {
        // One byte more than the size, so a file that grows while we read is noticed.
        file.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t done = 0;
        while (done < file.bytes.size()) {
            const ssize_t got = ::read(fd, file.bytes.data() + done, file.bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                file.error = "cannot read it: " + systemError();
                break;
            }
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        if (done == file.bytes.size())
            file.error = "it changed while being read";
        file.bytes.resize(done);
    }
    ::close(fd);
    if (file.error.empty()) {
        file.status = FileRead::Status::Read;
    } else {
        file.bytes.clear();
    }
    return file;
}

FileResult PosixStoreFiles::writeDurably(const std::string& path, std::string_view bytes) {
    // Whatever lies at the name goes first, a planted link included (unlink removes the link,
    // never what it points to); O_EXCL | O_NOFOLLOW then refuses anything planted in between.
    if (FileResult cleared = clearName(path); !cleared.ok())
        return cleared;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int code = errno;
        return failure(code, "cannot create " + path);
    }
    std::string error = writeAll(fd, bytes);
    if (error.empty() && ::fdatasync(fd) != 0)
        error = "cannot sync it: " + systemError();
    if (::close(fd) != 0 && error.empty())
        error = systemError();
    if (!error.empty())
        return {FileResult::Status::Failed, "cannot write " + path + ": " + error};
    return {};
}

FileResult PosixStoreFiles::link(const std::string& from, const std::string& to) {
    return checked(::link(from.c_str(), to.c_str()), [&] { return "cannot link " + from + " to " + to; });
}

FileResult PosixStoreFiles::rename(const std::string& from, const std::string& to) {
    return checked(::rename(from.c_str(), to.c_str()), [&] { return "cannot rename " + from + " to " + to; });
}

FileResult PosixStoreFiles::remove(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT) {
        const int code = errno;
        return failure(code, "cannot remove " + path);
    }
    return clearName(path);
}

FileResult PosixStoreFiles::syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        return failure(code, "cannot open the folder " + folder + " to sync it");
    }
    FileResult result = checked(::fsync(fd), [&] { return "cannot sync the folder " + folder; });
    ::close(fd);
    return result;
}

}  // namespace engine
