#pragma once
// The run-time text file: a name bound to it, opened for reading or created for
// writing, read and written line by line. Reading accepts CR LF and LF line ends and a
// last line without one; writing ends every line with CR LF. Every failure raises an
// InOutError naming the file. The file keeps its bound name when closed, so it can be
// reopened.
//
// Only regular files are read: anything else (a FIFO, a device, a folder) is refused at
// once, before it could block or stream without end. A line longer than kMaxLineLength
// reads as its first kMaxLineLength bytes. A file created for writing replaces the old
// one only when it is closed complete; until then, and after any failure, the old file
// stays as it was.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/run_time_error.h"
#include "platform/short_string.h"

class TextFile {
public:
    // Far longer than any word or board row; only a hostile file has longer lines.
    static constexpr std::size_t kMaxLineLength = std::size_t{1} << 20;

    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Binds a file name; an open file is closed first.
    void assign(std::string name);
    const std::string& name() const { return name_; }

    void reset();    // open the bound file for reading, from its start (an open file is closed first)
    // Creates the bound file for writing; it replaces any earlier file when closed.
    void rewrite(AtomicFile::Durability durability = AtomicFile::Durability::Volatile);
    // Error 103 when the file is not open. A file being written replaces the earlier one
    // now, or raises the error that kept it from doing so.
    void close();
    // Closes the file being written as close() does, and leaves reader open for reading
    // it from its start (reader's own file is closed first, without a check). The reader
    // reads the bytes written here even should another program replace the file under
    // its name in the meantime.
    void closeInto(TextFile& reader);

    bool isOpen() const { return mode_ != Mode::Closed; }
    bool eof();  // true when no character is left to read; error 103/104 when not open for reading

    // Reads the next line and returns it without its line end. The view stays valid until
    // the next call on this file. At the end of the file it returns an empty line.
    std::string_view readLine();
    template <std::size_t N>
    void readLine(ShortString<N>& into) {
        into = readLine();
    }

    void writeLine(std::string_view text);

private:
    enum class Mode { Closed, Reading, Writing };
    bool fillBuffer();  // reads more bytes; false at end of file
    void flush();
    void drop();  // closes without replacing anything
    [[noreturn]] void fail(int code);  // drops the file and raises the error
    void requireReading() const;
    void requireWriting() const;
    void startReading(int fd);

    std::string name_;
    Mode mode_ = Mode::Closed;
    int fd_ = -1;                // the file being read
    AtomicFile written_;         // the file being written
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // next unread byte in buffer_
    std::size_t end_ = 0;    // one past the last valid byte
    bool atEnd_ = false;     // the system has no more bytes
    std::string line_;       // a line that spans buffer refills
};
