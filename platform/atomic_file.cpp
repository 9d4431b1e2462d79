#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

constexpr unsigned kNewFileMode = 0644;  // the system's mask of the user applies
constexpr int kNameAttempts = 100;

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// An unnamed file needs /proc to be given a name at the end.
bool canNameUnnamedFiles() {
    static const bool available = ::access("/proc/self/fd", X_OK) == 0;
    return available;
}

int closeChecked(int& fd) {
    int err = ::close(fd) == 0 ? 0 : errno;
    fd = -1;
    return err;
}

void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string hiddenNameBeside(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    std::size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return folder + "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

int AtomicFile::open(const std::string& target, Durability durability) {
    discard();
    target_ = target;
    durable_ = durability == Durability::Durable;
    struct stat old {};
    bool replacesFile = false;
    if (::lstat(target.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) return EISDIR;
        if (S_ISREG(old.st_mode)) {
            if (::access(target.c_str(), W_OK) != 0) return errno;
            replacesFile = true;
        }
    } else if (errno != ENOENT) {
        return errno;
    }
    const std::string folder = folderOf(target);
    int err = 0;
    if (canNameUnnamedFiles()) {
        fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
        anonymous_ = fd_ >= 0;
        if (fd_ < 0) err = errno;
    }
    // File systems without unnamed files say so in several ways; a named file serves then.
    if (fd_ < 0 && (err == 0 || err == EOPNOTSUPP || err == EISDIR || err == EINVAL)) err = openNamed(target, kNewFileMode);
    if (fd_ < 0) return err != 0 ? err : EIO;
    // A replaced file keeps its permissions.
    if (replacesFile && ::fchmod(fd_, old.st_mode & 07777) != 0) return fail(errno);
    return 0;
}

int AtomicFile::openNamed(const std::string& target, unsigned mode) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = hiddenNameBeside(target);
        fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            staged_ = std::move(name);
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

int AtomicFile::write(std::string_view bytes) {
    if (fd_ < 0) return EBADF;
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int AtomicFile::finish() {
    if (fd_ < 0) return staged_.empty() ? EBADF : 0;
    if (durable_ && ::fsync(fd_) != 0) return fail(errno);
    if (anonymous_) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        int err = EEXIST;
        for (int attempt = 0; attempt < kNameAttempts && err == EEXIST; ++attempt) {
            std::string name = hiddenNameBeside(target_);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                staged_ = std::move(name);
                err = 0;
            } else {
                err = errno;
            }
        }
        if (err != 0) return fail(err);
    }
    if (int err = closeChecked(fd_); err != 0) return fail(err);
    return 0;
}

int AtomicFile::replaceTarget() {
    if (fd_ >= 0 || staged_.empty()) return EBADF;
    if (::rename(staged_.c_str(), target_.c_str()) != 0) return errno;
    staged_.clear();
    if (durable_) syncFolder(folderOf(target_));
    return 0;
}

int AtomicFile::commit() {
    int err = finish();
    if (err == 0) err = replaceTarget();
    if (err != 0) discard();
    return err;
}

void AtomicFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    anonymous_ = false;
    if (!staged_.empty()) ::unlink(staged_.c_str());
    staged_.clear();
}

int AtomicFile::fail(int err) {
    discard();
    return err;
}
