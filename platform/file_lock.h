#pragma once
// A file held for a change: while one program reads it, changes what it read and saves it
// back, every other program that changes it the same way waits.
//
// The lock is an advisory lock (flock) on the file itself. A save replaces the file by a
// rename, so a lock on the file that stood under the name does not hold the file that
// stands there next: once the lock is held, the name is checked to stand still for the
// locked file, and when it does not (another program replaced it meanwhile) the lock is
// taken again on the file there now. So a program that waited reads the file its
// predecessor saved. A name with no file is held as free: the change then creates the file
// by a link, which fails rather than replace one that another program created meanwhile
// (AtomicFile::Replace::Never).
//
// The file is opened without following a symbolic link, and without blocking on a FIFO or
// a device; neither is locked. The calls return 0 or the system's errno.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>

class FileLock {
public:
    // How long a change waits for the program that holds the file before it gives up: far
    // longer than any change holds it (a few milliseconds, its flushes to the disk included).
    static constexpr std::chrono::milliseconds kPatience{10000};

    FileLock() = default;
    ~FileLock() { release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Holds the file under name, or the free name. Fails with ELOOP where a symbolic link
    // stands under the name, EINVAL for anything else but a regular file, EWOULDBLOCK when
    // another program held the file all the time given, or the error of the open.
    int acquire(const std::string& name, std::chrono::milliseconds patience = kPatience);
    void release();

    bool held() const { return held_; }
    // The name was free when it was held.
    bool absent() const { return held_ && fd_ < 0; }
    // The locked file, open for reading; -1 for a free name.
    int descriptor() const { return fd_; }
    // Whether the name still stands for the file as it was when it was held, unchanged (or
    // is still free): what a change checks before it saves.
    bool unchanged() const;

private:
    bool held_ = false;
    int fd_ = -1;
    std::string name_;
    std::uint64_t device_ = 0, inode_ = 0;
    std::int64_t size_ = 0, modifiedNs_ = 0;
};
