#include "dictionary/word_file_pair.h"

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/atomic_file.h"
#include "platform/text_file.h"
#include "state/program_settings.h"

namespace {

constexpr std::size_t kEightLetters = 8;

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The bytes of a regular file of at most `largest` bytes; nothing for any other.
std::optional<std::string> contentsOf(const std::string& path, std::uintmax_t largest) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > largest) return std::nullopt;
    std::string bytes(size, '\0');
    FILE* file = ::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    const bool complete = ::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ::fclose(file);
    return complete ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
}

bool holds(const std::string& path, const std::string& expected) { return contentsOf(path, expected.size()) == expected; }

bool byLengthThenBytes(const std::string& a, const std::string& b) {
    // std::string compares its characters as unsigned bytes, the Windows-1251 order.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::string joinedLines(const std::vector<std::string>& words, bool eightLettersOnly) {
    std::string text;
    for (const auto& word : words) {
        if (eightLettersOnly && word.size() != kEightLetters) continue;
        text += word;
        text += "\r\n";
    }
    return text;
}

[[noreturn]] void fail(const std::string& what, int err) { throw WordFileError(what + ": " + std::strerror(err)); }

// A word file written whole beside its target, ready to replace it.
void stage(AtomicFile& file, const std::filesystem::path& target, const std::string& text) {
    int err = file.open(target.string(), AtomicFile::Durability::Durable);
    if (err == 0) err = file.write(text);
    if (err == 0) err = file.finish();
    if (err != 0) fail("cannot write " + target.string(), err);
}

// The file now under a name, kept under a second name so that it can be put back.
class Backup {
public:
    explicit Backup(const std::filesystem::path& target) : target_(target.string()) {
        struct stat info {};
        existed_ = ::lstat(target_.c_str(), &info) == 0;
        if (!existed_) return;
        std::string name = hiddenNameBeside(target_);
        if (::link(target_.c_str(), name.c_str()) == 0) backup_ = std::move(name);
    }
    ~Backup() {
        if (!backup_.empty()) ::unlink(backup_.c_str());
    }
    Backup(const Backup&) = delete;
    Backup& operator=(const Backup&) = delete;

    // Puts the kept file back, or removes the target when there was none.
    void restore() {
        if (!existed_)
            ::unlink(target_.c_str());
        else if (!backup_.empty() && ::rename(backup_.c_str(), target_.c_str()) == 0)
            backup_.clear();
    }

private:
    std::string target_;
    std::string backup_;
    bool existed_ = false;
};

}  // namespace

void sortWords(std::vector<std::string>& words) {
    std::sort(words.begin(), words.end(), byLengthThenBytes);
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

std::vector<std::string> withChanges(std::vector<std::string> words, const std::vector<std::string>& added,
                                     const std::vector<std::string>& dropped) {
    words.insert(words.end(), added.begin(), added.end());
    sortWords(words);
    std::vector<std::string> gone = dropped;
    sortWords(gone);
    std::erase_if(words, [&gone](const std::string& word) {
        return std::binary_search(gone.begin(), gone.end(), word, byLengthThenBytes);
    });
    return words;
}

WrittenCounts writeWordFiles(const std::vector<std::string>& words, const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) throw WordFileError("cannot write to " + dir.string() + ": not a directory");
    std::string dictionaryText = joinedLines(words, false);
    std::string eightLetterText = joinedLines(words, true);
    // Both files are complete on disk, and both targets known to be replaceable, before
    // either replaces an earlier file: the pair always matches.
    const std::filesystem::path dictionaryPath = dir / kDictionaryFile, eightLetterPath = dir / kEightLetterFile;
    AtomicFile dictionary, eightLetter;
    stage(dictionary, dictionaryPath, dictionaryText);
    stage(eightLetter, eightLetterPath, eightLetterText);
    // Named before the dictionary is replaced: killed in between, this run leaves the
    // eight-letter file that settleWordFiles puts in place beside the new dictionary.
    if (int err = eightLetter.nameNow(); err != 0) fail("cannot write " + eightLetterPath.string(), err);
    Backup earlierDictionary(dictionaryPath);
    if (int err = dictionary.replaceTarget(); err != 0) fail("cannot replace " + dictionaryPath.string(), err);
    if (int err = eightLetter.replaceTarget(); err != 0) {
        earlierDictionary.restore();
        fail("cannot replace " + eightLetterPath.string(), err);
    }
    WrittenCounts counts;
    counts.words = words.size();
    counts.eightLetterWords = static_cast<std::size_t>(
        std::count_if(words.begin(), words.end(), [](const std::string& word) { return word.size() == kEightLetters; }));
    return counts;
}

std::optional<std::string> eightLetterFileFor(const std::string& dictionaryPath) {
    TextFile file;
    file.assign(dictionaryPath);
    std::string lines;
    try {
        file.reset();
        while (!file.eof()) {
            std::string_view line = file.readLine();
            if (line.size() == kEightLetters) lines.append(line).append("\r\n");
        }
        file.close();
    } catch (const InOutError&) {
        return std::nullopt;
    }
    return lines;
}

void settleWordFiles(const std::string& folder) {
    const std::string dictionary = folder + "/" + std::string(kDictionaryFile);
    const std::string eightLetter = folder + "/" + std::string(kEightLetterFile);
    const std::vector<std::string> leftDictionaries = leftTemporariesOf(dictionary);
    const std::vector<std::string> leftEightLetter = leftTemporariesOf(eightLetter);
    if (leftDictionaries.empty() && leftEightLetter.empty()) return;

    const bool dictionaryThere = exists(dictionary);
    const std::optional<std::string> wanted = dictionaryThere ? eightLetterFileFor(dictionary) : std::nullopt;
    const bool inStep = dictionaryThere ? wanted && holds(eightLetter, *wanted) : !exists(eightLetter);
    if (!inStep) {
        bool settled = false;
        // Forward: the run had replaced the dictionary and left its eight-letter file.
        for (const std::string& left : leftEightLetter)
            if (!settled && wanted && holds(left, *wanted)) settled = ::rename(left.c_str(), eightLetter.c_str()) == 0;
        // Back: the earlier dictionary, kept by the run, matches the eight-letter file.
        const std::optional<std::string> present = contentsOf(eightLetter, std::uintmax_t{1} << 30);
        for (const std::string& left : leftDictionaries)
            if (!settled && present && eightLetterFileFor(left) == present)
                settled = ::rename(left.c_str(), dictionary.c_str()) == 0;
    }
    for (const auto* names : {&leftDictionaries, &leftEightLetter})
        for (const std::string& left : *names) ::unlink(left.c_str());
}
