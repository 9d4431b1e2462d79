/*
 * Reads and writes a bound file line by line through one 64 KiB buffer used in both directions.
 * While reading, begin_ and end_ mark the unread bytes; while writing, end_ counts the bytes
 * waiting to be written. reset() opens the file for reading only once both stat and fstat show a
 * regular file. rewrite() sends output to an AtomicFile, and only its commit in close() or
 * closeInto() replaces the named file. drop() returns the object to Closed and discards
 * uncommitted output; fail() always drops before it throws.
 */
#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// Each read asks for this many bytes, and a write flushes once this many are pending.
constexpr std::size_t kBufferSize = 1 << 16;
constexpr const char* kNotRegular = "not a regular file";

bool isRegularFile(const struct stat& info) { return S_ISREG(info.st_mode); }
}  // namespace

TextFile::~TextFile() { drop(); }

void TextFile::assign(std::string name) {
    drop();
    name_ = std::move(name);
}

// A file left open by a pass that stopped is closed without effect: a file being written
// is incomplete and must not replace the earlier one.
void TextFile::drop() {
    // fd_ holds only the descriptor being read; the file being written lives in written_, whose
    // discard keeps it from ever being committed.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    written_.discard();
    mode_ = Mode::Closed;
    // An empty buffer after a reopen keeps eof() and readLine() from returning bytes left over
    // from the previous use.
    begin_ = end_ = 0;
}

void TextFile::fail(int code) {
    drop();
    // drop() keeps name_, so the error still names the file.
    throw InOutError(code, name_);
}

void TextFile::reset() {
    drop();
    // A FIFO would block the open and a device would stream for ever: neither is opened.
    struct stat info {};
    // The system's errno picks the error code, and kFileNotFound is the fallback.
    if (::stat(name_.c_str(), &info) != 0) fail(InOutError::codeForErrno(errno, InOutError::kFileNotFound));
    if (!isRegularFile(info)) throw InOutError(InOutError::kAccessDenied, name_, kNotRegular);
    // Should the name be replaced in between, the open still cannot block.
    int fd = ::open(name_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fail(InOutError::codeForErrno(errno, InOutError::kFileNotFound));
    // The check on the open descriptor is the one that decides. fd_ is not yet set here, so drop()
    // would not close this descriptor and it is closed by hand.
    if (::fstat(fd, &info) != 0 || !isRegularFile(info)) {
        ::close(fd);
        throw InOutError(InOutError::kAccessDenied, name_, kNotRegular);
    }
    // This path needs no drop() of its own, because drop() already ran at the top.
    startReading(fd);
}

void TextFile::startReading(int fd) {
    fd_ = fd;
    mode_ = Mode::Reading;
    // resize never shrinks the buffer, so it stays at kBufferSize across reopens.
    buffer_.resize(kBufferSize);
    begin_ = end_ = 0;
    // atEnd_ is cleared only here. Once it is set, fillBuffer() stops calling read, so bytes
    // appended later are not seen until the file is reopened.
    atEnd_ = false;
}

void TextFile::rewrite(AtomicFile::Durability durability) {
    drop();
    // open returns an errno value, with 0 meaning success.
    if (int err = written_.open(name_, durability); err != 0) {
        const int code = InOutError::codeForErrno(err, InOutError::kAccessDenied);
        // The file itself may be the user's to write: the message says where the fault lies.
        if (written_.folderRefused()) {
            // Throwing directly, instead of calling fail(), keeps the message that names the
            // folder.
            drop();
            throw InOutError(code, name_, "the folder " + shownFolderOf(name_) + " is not writable");
        }
        fail(code);
    }
    // Mode changes only after a successful open, so a failed rewrite leaves the file Closed.
    mode_ = Mode::Writing;
    buffer_.resize(kBufferSize);
    begin_ = end_ = 0;
}

void TextFile::close() {
    if (!isOpen()) throw InOutError(InOutError::kFileNotOpen, name_);
    if (mode_ == Mode::Writing) {
        // Pending bytes must reach the file before the commit. If flush() fails, fail() drops the
        // output and nothing is committed.
        flush();
        if (int err = written_.commit(); err != 0) fail(InOutError::codeForErrno(err, InOutError::kWriteError));
    }
    drop();
}

void TextFile::closeInto(TextFile& reader) {
    // A file open for reading raises the not-open-for-output error here, rather than the plain
    // not-open error that close() gives.
    requireWriting();
    flush();
    int fd = -1;
    // The commit also returns a descriptor to the committed file, so the reader does not reopen it
    // by name.
    if (int err = written_.commit(&fd); err != 0) fail(InOutError::codeForErrno(err, InOutError::kWriteError));
    drop();
    // assign() drops whatever file the reader had open.
    reader.assign(name_);
    // The reader takes ownership of fd, and its drop() or destructor closes it.
    reader.startReading(fd);
}

void TextFile::requireReading() const {
    // Closed is tested first, so a closed file reports not open instead of the wrong mode.
    if (mode_ == Mode::Closed) throw InOutError(InOutError::kFileNotOpen, name_);
    if (mode_ != Mode::Reading) throw InOutError(InOutError::kNotOpenForInput, name_);
}

void TextFile::requireWriting() const {
    if (mode_ == Mode::Closed) throw InOutError(InOutError::kFileNotOpen, name_);
    if (mode_ != Mode::Writing) throw InOutError(InOutError::kNotOpenForOutput, name_);
}

// Callers reach this only when begin_ == end_; it resets both counters, so any unread bytes would
// be lost.
bool TextFile::fillBuffer() {
    if (atEnd_) return false;
    begin_ = 0;
    end_ = 0;
    for (;;) {
        ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n > 0) {
            end_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            atEnd_ = true;
            return false;
        }
        // EINTR retries the read. Any other error throws and leaves the file open.
        if (errno != EINTR) throw InOutError(InOutError::codeForErrno(errno, InOutError::kReadError), name_);
    }
}

bool TextFile::eof() {
    requireReading();
    // This may read: if the buffer was emptied exactly at the last line end, fillBuffer() reads 0
    // bytes, sets atEnd_, and eof() returns true.
    return begin_ == end_ && !fillBuffer();
}

std::string_view TextFile::readLine() {
    requireReading();
    line_.clear();
    bool spanning = false;  // part of the line already moved into line_
    // Bytes past the longest line kept are read and dropped, so the next line starts right.
    auto keep = [this](const char* bytes, std::size_t n) {
        // Appends only the room left up to kMaxLineLength. With kMaxLineLength - 10 bytes already
        // kept and a 100-byte chunk, 10 are appended; once the limit is reached, 0 are.
        line_.append(bytes, std::min(n, kMaxLineLength - std::min(line_.size(), kMaxLineLength)));
    };
    for (;;) {
        if (begin_ == end_ && !fillBuffer()) break;
        const char* start = buffer_.data() + begin_;
        const void* lf = std::memchr(start, '\n', end_ - begin_);
        if (lf != nullptr) {
            auto length = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
            // Stepping past the LF makes the next call start at the next line.
            begin_ += length + 1;
            std::string_view piece(start, length);
            // A line held whole in the buffer is returned as a view into buffer_, with no copy;
            // that view stays valid until the next refill, which at the earliest comes on the next
            // call.
            if (!spanning) {
                if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
                return piece.substr(0, kMaxLineLength);
            }
            keep(piece.data(), piece.size());
            break;
        }
        // With no LF in the rest of the buffer, all of it is kept and the loop refills for the
        // remainder of the line.
        keep(start, end_ - begin_);
        begin_ = end_;
        spanning = true;
    }
    // This is also reached at end of file, so a last line without an LF still loses a trailing CR,
    // and an empty file yields an empty line.
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    return line_;
}

void TextFile::writeLine(std::string_view text) {
    requireWriting();
    auto put = [this](std::string_view bytes) {
        while (!bytes.empty()) {
            // Text longer than the buffer is split across several flushes.
            if (end_ == buffer_.size()) flush();
            std::size_t n = std::min(bytes.size(), buffer_.size() - end_);
            std::memcpy(buffer_.data() + end_, bytes.data(), n);
            end_ += n;
            bytes.remove_prefix(n);
        }
    };
    put(text);
    // The CR LF goes after the text whatever it holds; an LF inside the text is written unchanged.
    put("\r\n");
}

void TextFile::flush() {
    // end_ may be 0, as when close() follows nothing written.
    int err = written_.write(std::string_view(buffer_.data(), end_));
    end_ = 0;
    if (err != 0) fail(InOutError::codeForErrno(err, InOutError::kWriteError));
}
