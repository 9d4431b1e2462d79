#include "platform/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}

TextFile::~TextFile() {
    if (fd_ >= 0) {
        if (mode_ == Mode::Writing) {
            try {
                flush();
            } catch (const InOutError&) {
            }
        }
        ::close(fd_);
    }
}

void TextFile::assign(std::string name) {
    if (isOpen()) close();
    name_ = std::move(name);
}

void TextFile::reset() {
    if (isOpen()) close();
    int fd = ::open(name_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw InOutError(InOutError::codeForErrno(errno, InOutError::kFileNotFound));
    fd_ = fd;
    mode_ = Mode::Reading;
    buffer_.resize(kBufferSize);
    begin_ = end_ = 0;
    atEnd_ = false;
}

void TextFile::rewrite() {
    if (isOpen()) close();
    int fd = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw InOutError(InOutError::codeForErrno(errno, InOutError::kAccessDenied));
    fd_ = fd;
    mode_ = Mode::Writing;
    buffer_.resize(kBufferSize);
    begin_ = end_ = 0;
}

void TextFile::close() {
    if (!isOpen()) throw InOutError(InOutError::kFileNotOpen);
    bool wasWriting = mode_ == Mode::Writing;
    int fd = fd_;
    int flushError = 0;
    if (wasWriting) {
        try {
            flush();
        } catch (const InOutError& e) {
            flushError = e.code();
        }
    }
    fd_ = -1;
    mode_ = Mode::Closed;
    begin_ = end_ = 0;
    if (::close(fd) != 0 && wasWriting && flushError == 0) flushError = InOutError::kWriteError;
    if (flushError != 0) throw InOutError(flushError);
}

void TextFile::requireReading() const {
    if (mode_ == Mode::Closed) throw InOutError(InOutError::kFileNotOpen);
    if (mode_ != Mode::Reading) throw InOutError(InOutError::kNotOpenForInput);
}

void TextFile::requireWriting() const {
    if (mode_ == Mode::Closed) throw InOutError(InOutError::kFileNotOpen);
    if (mode_ != Mode::Writing) throw InOutError(InOutError::kNotOpenForOutput);
}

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
        if (errno != EINTR) throw InOutError(InOutError::codeForErrno(errno, InOutError::kReadError));
    }
}

bool TextFile::eof() {
    requireReading();
    return begin_ == end_ && !fillBuffer();
}

std::string_view TextFile::readLine() {
    requireReading();
    line_.clear();
    bool spanning = false;  // part of the line already moved into line_
    for (;;) {
        if (begin_ == end_ && !fillBuffer()) break;
        const char* start = buffer_.data() + begin_;
        const void* lf = std::memchr(start, '\n', end_ - begin_);
        if (lf != nullptr) {
            auto length = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
            begin_ += length + 1;
            std::string_view piece(start, length);
            if (!spanning) {
                if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
                return piece;
            }
            line_.append(piece);
            break;
        }
        line_.append(start, end_ - begin_);
        begin_ = end_;
        spanning = true;
    }
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    return line_;
}

void TextFile::writeLine(std::string_view text) {
    requireWriting();
    auto put = [this](std::string_view bytes) {
        while (!bytes.empty()) {
            if (end_ == buffer_.size()) flush();
            std::size_t n = std::min(bytes.size(), buffer_.size() - end_);
            std::memcpy(buffer_.data() + end_, bytes.data(), n);
            end_ += n;
            bytes.remove_prefix(n);
        }
    };
    put(text);
    put("\r\n");
}

void TextFile::flush() {
    std::size_t done = 0;
    while (done < end_) {
        ssize_t n = ::write(fd_, buffer_.data() + done, end_ - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            end_ = 0;
            throw InOutError(InOutError::codeForErrno(errno, InOutError::kWriteError));
        }
        done += static_cast<std::size_t>(n);
    }
    end_ = 0;
}
