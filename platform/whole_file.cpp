/*
 * Reads a small regular file whole into a string, and stamps a file by its identity, size and
 * modification time. readWholeFile opens the name without blocking, and can refuse symbolic links.
 * It hands the descriptor to readWholeDescriptor, which checks type and size on the open
 * descriptor and reads from offset 0. The local Descriptor closes the opened descriptor on every
 * exit from readWholeFile, throws included.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/run_time_error.h"

namespace {

[[noreturn]] void refuse(const std::string& name, const std::string& reason) {
    throw RunTimeError(name + ": " + reason);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // Only a non-negative descriptor is closed, so a failed open closes nothing.
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string readWholeFile(const std::string& name, std::size_t maxBytes, bool refuseLinks) {
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (refuseLinks ? O_NOFOLLOW : 0);
    Descriptor fd(::open(name.c_str(), flags));
    if (fd.get() < 0) {
        // With O_NOFOLLOW, a link as the last name part fails with ELOOP and gives a RunTimeError.
        // An ELOOP without refuseLinks goes to the InOutError below.
        if (errno == ELOOP && refuseLinks) refuse(name, "a symbolic link, not a file");
        throw InOutError(InOutError::codeForErrno(errno, InOutError::kFileNotFound), name);
    }
    return readWholeDescriptor(fd.get(), name, maxBytes);
}

std::string readWholeDescriptor(int fd, const std::string& name, std::size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) refuse(name, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) refuse(name, "not a regular file");
    // The size is checked before anything is allocated: with maxBytes 1000, a 1001-byte file is
    // refused unread.
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        refuse(name, "larger than " + std::to_string(maxBytes) + " bytes");
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        // pread takes its offset explicitly, so the descriptor's own position neither matters nor
        // moves.
        const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) refuse(name, std::strerror(errno));
        if (n == 0) break;  // shrunk while read
        got += static_cast<std::size_t>(n);
    }
    // This trims the zero bytes left unfilled when the file shrank during the read.
    bytes.resize(got);
    // A file that grew while read is taken as far as it was when opened.
    return bytes;
}

std::optional<FileStamp> stampOf(const std::string& name) {
    struct stat info {};
    // Any stat failure, a missing file included, yields no stamp.
    if (::stat(name.c_str(), &info) != 0) return std::nullopt;
    // Nanoseconds are seconds times 10^9 plus the remainder; 12 s and 5 ns give 12000000005.
    return FileStamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                     static_cast<std::int64_t>(info.st_size),
                     static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}
