#include "dictionary/word_files.h"

#include <string>

#include "state/state.h"
#include "platform/saturating.h"

namespace {

// The start-up scans end at the first line longer than this.
constexpr std::size_t kDictionaryScanLength = 7;

}  // namespace

void loadDictionary(State& s, const DictionaryBounds& bounds) {
    s.Dictionary.clear();
    const std::string name(kDictionaryFile);
    auto failure = [&](const std::string& reason) {
        s.Dictionary.clear();
        s.Dictionary.shrink_to_fit();
        return RunTimeError("Cannot load \"" + name + "\": " + reason);
    };
    TextFile file;
    file.assign(name);
    try {
        file.reset();
        std::size_t bytes = 0;
        while (!file.eof()) {
            std::string_view line = file.readLine();
            bytes += line.size();
            if (s.Dictionary.size() == bounds.lines)
                throw failure("more than " + std::to_string(bounds.lines) + " lines");
            if (bytes > bounds.bytes) throw failure("more than " + std::to_string(bounds.bytes) + " bytes of words");
            s.Dictionary.emplace_back(line);
        }
        file.close();
    } catch (const InOutError& e) {
        throw failure(e.reason());
    }
}

namespace {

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
        saturatingIncrement(s.listLineTotal);
        if (s.wordReader.readLine().size() > static_cast<std::size_t>(kEightLetters)) break;
    }
    // Left assigned to the eight-letter file, which the sweep's matching reads.
    s.wordReader.close();
}

}  // namespace

void loadWordFiles(State& s) {
    if (s.settings.wordFilePass == WordFilePass::ScanDictionary) {
        scanDictionaryStart(s);
    } else {
        loadDictionary(s);
        countEightLetterFile(s);
    }
}

LengthScan::LengthScan(TextFile& reader, int length, From from)
    : reader_(reader), length_(length > 0 ? static_cast<std::size_t>(length) : 0) {
    if (from == From::Reopened) reader_.reset();
}

std::optional<std::string_view> LengthScan::next() {
    while (!ended_ && !reader_.eof()) {
        std::string_view line = reader_.readLine();
        saturatingIncrement(linesRead_);
        if (line.size() > length_) break;
        if (line.size() == length_) return line;
    }
    ended_ = true;
    return std::nullopt;
}
