/*
 * Takes an exclusive flock on a file by name, retrying until the locked file is the one the name
 * still points to. It records that file's device, inode, size and modification time so that
 * unchanged can later tell whether anything touched it.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace {

std::int64_t modifiedNsOf(const struct stat& info) {
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

// Waits for the lock until the deadline, looking again ever less often (up to every 10 ms).
int lockBefore(int fd, std::chrono::steady_clock::time_point deadline) {
    // Pauses run 0.5, 1, 2, 4 and 8 ms, then 10 ms each until the deadline.
    auto pause = std::chrono::microseconds(500);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        // A signal interrupted the call, so it retries at once without sleeping.
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return errno;
        if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
        std::this_thread::sleep_for(pause);
        pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(10));
    }
}

}  // namespace

int FileLock::acquire(const std::string& name, std::chrono::milliseconds patience) {
    // Drops any earlier hold first, so one FileLock never holds two files.
    release();
    // One deadline covers every retry, so a name that is replaced again and again still gives up
    // after patience.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            // ENOENT means the name is free: it is held with fd_ left at -1.
            if (errno != ENOENT) return errno;
            name_ = name;
            held_ = true;
            return 0;
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return EINVAL;
        }
        if (int err = lockBefore(fd, deadline); err != 0) {
            ::close(fd);
            return err;
        }
        // Locked; but the holder may have replaced the file under the name meanwhile.
        struct stat there {};
        if (::lstat(name.c_str(), &there) == 0 && there.st_dev == info.st_dev && there.st_ino == info.st_ino &&
            ::fstat(fd, &info) == 0) {
            fd_ = fd;
            name_ = name;
            device_ = static_cast<std::uint64_t>(info.st_dev);
            inode_ = static_cast<std::uint64_t>(info.st_ino);
            size_ = static_cast<std::int64_t>(info.st_size);
            modifiedNs_ = modifiedNsOf(info);
            held_ = true;
            return 0;
        }
        ::close(fd);
    }
}

void FileLock::release() {
    if (fd_ >= 0) ::close(fd_);  // the lock goes with the last descriptor of the file
    fd_ = -1;
    held_ = false;
}

bool FileLock::unchanged() const {
    if (!held_) return false;
    struct stat there {};
    // A missing name counts as unchanged only when it was held as free.
    if (::lstat(name_.c_str(), &there) != 0) return fd_ < 0 && errno == ENOENT;
    return fd_ >= 0 && S_ISREG(there.st_mode) && static_cast<std::uint64_t>(there.st_dev) == device_ &&
           static_cast<std::uint64_t>(there.st_ino) == inode_ && static_cast<std::int64_t>(there.st_size) == size_ &&
           modifiedNsOf(there) == modifiedNs_;
}
