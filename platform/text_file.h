#pragma once
// The run-time text file: a name bound to it, opened for reading or created for
// writing, read and written line by line. Reading accepts CR LF and LF line ends and a
// last line without one; writing ends every line with CR LF. Every failure raises an
// InOutError. The file keeps its bound name when closed, so it can be reopened.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/run_time_error.h"
#include "platform/short_string.h"

class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Binds a file name; an open file is closed first.
    void assign(std::string name);
    const std::string& name() const { return name_; }

    void reset();    // open the bound file for reading, from its start (an open file is closed first)
    void rewrite();  // create the bound file for writing, replacing any earlier file
    void close();    // error 103 when the file is not open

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
    void requireReading() const;
    void requireWriting() const;

    std::string name_;
    Mode mode_ = Mode::Closed;
    int fd_ = -1;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // next unread byte in buffer_
    std::size_t end_ = 0;    // one past the last valid byte
    bool atEnd_ = false;     // the system has no more bytes
    std::string line_;       // a line that spans buffer refills
};
