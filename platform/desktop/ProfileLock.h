#pragma once

#include <memory>
#include <string>

/// Keeps a second desktop program off a profile folder, so two games never overwrite each
/// other's progress: a lock on "profile.lock" in the folder, held while the program runs and
/// let go by the system however the program ends (a crash leaves no stale lock).
class ProfileLock {
public:
    /// The lock file's name in the profile folder.
    static constexpr const char* kFileName = "profile.lock";

    /// Takes the lock of the folder `folder`; nothing, and a message that says what to do in
    /// `error`, when another program holds it or the lock cannot be made.
    static std::unique_ptr<ProfileLock> acquire(const std::string& folder, std::string* error);
    /// Lets the lock go.
    ~ProfileLock();

    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    explicit ProfileLock(int fd) : fd_(fd) {}
    int fd_;
};
