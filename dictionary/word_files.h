#pragma once
// The word files: the start-up reads of both programs and the length scan that the
// matching passes share.

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/word_file_bounds.h"

struct State;
class TextFile;

// gridsolve: scans the start of the dictionary file through wordReader.
// octoseek: loads the dictionary into s.Dictionary and counts the eight-letter file
// into s.listLineTotal. Raises the run time's error for a missing file.
void loadWordFiles(State& s);

// Bounds of octoseek's in-memory dictionary: past either, the load fails with a message
// and leaves the dictionary empty.
using DictionaryBounds = WordFileBounds;

// octoseek: loads the dictionary file into s.Dictionary, every line in file order. A
// failure raises one error naming the file and leaves the dictionary empty.
void loadDictionary(State& s, const DictionaryBounds& bounds = {});

// Reads a word file, ordered by length, for the lines of one length. Construction
// reopens the reader's bound file from its start, or, with From::OpenFile, reads on in
// the file the reader has open, which is at its start. Lengths are bytes as read,
// untrimmed; shorter lines are passed over and the first longer line ends the scan,
// since no word of the wanted length can follow it.
class LengthScan {
public:
    enum class From { Reopened, OpenFile };
    LengthScan(TextFile& reader, int length, From from = From::Reopened);

    // The next line of exactly the length, or nothing once the scan has ended. The view
    // stays valid until the next call.
    std::optional<std::string_view> next();

    // Lines read so far, whatever their length, the line that ended the scan included.
    int linesRead() const { return linesRead_; }

private:
    TextFile& reader_;
    std::size_t length_;
    int linesRead_ = 0;
    bool ended_ = false;
};
