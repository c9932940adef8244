/*
 * Guards a profile folder with an exclusive flock on a small file inside it. The returned object
 * keeps the descriptor open for its whole life, because closing it is what gives the lock up. The
 * file also holds the owner's process id as text, which a refused caller reads to name the owner
 * in its message.
 */
#include "ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

std::unique_ptr<ProfileLock> ProfileLock::acquire(const std::string& folder, std::string* error) {
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // O_NOFOLLOW: a link planted at the name must not make us write into another file.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int code = errno;
        *error = "cannot lock the profile folder " + folder + " (" + std::strerror(code) +
                 "); check it is a folder you can write to, or give another --profile-dir";
        return nullptr;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for its holder.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since pread and close may overwrite errno.
        const int code = errno;
        char holder[32] = {};
        const ssize_t got = ::pread(fd, holder, sizeof holder - 1, 0);
        ::close(fd);
        if (code == EWOULDBLOCK) {
            const std::string process =
                got > 0 ? " (process " + std::string(holder, static_cast<std::size_t>(got)) + ")"
                        : std::string();
            *error = "another Pawpop" + process + " is playing on the profile in " + folder +
                     "; close it first, or give another --profile-dir";
        } else {
            *error = "cannot lock the profile folder " + folder + " (" + std::strerror(code) + ")";
        }
        return nullptr;
    }
    // Who holds the lock, for the message the next program shows; the lock holds without it.
    const std::string pid = std::to_string(::getpid());
    // Emptied before writing: 812 over an old 40312 would read 81212.
    [[maybe_unused]] const bool noted =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) > 0;
    return std::unique_ptr<ProfileLock>(new ProfileLock(fd));
}

ProfileLock::~ProfileLock() {
    ::close(fd_);
}
