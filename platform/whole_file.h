#pragma once
// A small file read whole, within a bound, and what identifies a file's contents on disk.
// Only regular files are read: a FIFO, a device or a folder is refused at once, before it
// could block or stream without end; a file past the bound is refused before it is read.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Raises the run time's InOutError for a file that cannot be opened ("File not found:
// NAME"), RunTimeError "NAME: reason" for an unreadable, irregular or too large one. With
// refuseLinks a symbolic link is refused too, rather than followed.
std::string readWholeFile(const std::string& name, std::size_t maxBytes, bool refuseLinks = false);
// The same for a file open for reading (from its start), named name in the errors.
std::string readWholeDescriptor(int fd, const std::string& name, std::size_t maxBytes);

// Changes when the file is replaced or written: its inode, size and modification time.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
std::optional<FileStamp> stampOf(const std::string& name);
