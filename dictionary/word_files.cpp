#include "dictionary/word_files.h"

#include <string>

#include "board/state.h"

namespace {

// The start-up scans end at the first line longer than this.
constexpr std::size_t kDictionaryScanLength = 7;
constexpr std::size_t kEightLetterScanLength = 8;

// Reads the whole dictionary file into the in-memory list, every line in file order.
// This is a whole-file load rather than a pass of the word reader, so its failure is
// reported as one error naming the file; the list is left empty then.
void loadDictionary(State& s) {
    s.Dictionary.clear();
    TextFile file;
    file.assign(std::string(kDictionaryFile));
    try {
        file.reset();
        while (!file.eof()) s.Dictionary.emplace_back(file.readLine());
        file.close();
    } catch (const InOutError& e) {
        s.Dictionary.clear();
        throw RunTimeError("Cannot load \"" + std::string(kDictionaryFile) + "\": " + e.what());
    }
}

// gridsolve reads the dictionary's start once, so that a missing or unreadable file is
// reported when the program starts; nothing read is kept.
void scanDictionaryStart(State& s) {
    s.wordReader.assign(std::string(kDictionaryFile));
    s.wordReader.reset();
    while (!s.wordReader.eof())
        if (s.wordReader.readLine().size() > kDictionaryScanLength) break;
    // Left assigned to the dictionary: the next pass for lengths 2 to 5 opens it.
    s.wordReader.close();
}

// octoseek counts the eight-letter file's lines for its progress percentage; the count
// starts at 1 and includes the first longer line, which ends it.
void countEightLetterFile(State& s) {
    s.wordReader.assign(std::string(kEightLetterFile));
    s.wordReader.reset();
    s.listLineTotal = 1;
    while (!s.wordReader.eof()) {
        ++s.listLineTotal;
        if (s.wordReader.readLine().size() > kEightLetterScanLength) break;
    }
    // Left assigned to the eight-letter file, which the sweep's matching reads.
    s.wordReader.close();
}

}  // namespace

void loadWordFiles(State& s) {
    if (s.settings.isGridsolve()) {
        scanDictionaryStart(s);
    } else {
        loadDictionary(s);
        countEightLetterFile(s);
    }
}

LengthScan::LengthScan(TextFile& reader, int length)
    : reader_(reader), length_(length > 0 ? static_cast<std::size_t>(length) : 0) {
    reader_.reset();
}

std::optional<std::string_view> LengthScan::next() {
    while (!ended_ && !reader_.eof()) {
        std::string_view line = reader_.readLine();
        ++linesRead_;
        if (line.size() > length_) break;
        if (line.size() == length_) return line;
    }
    ended_ = true;
    return std::nullopt;
}
