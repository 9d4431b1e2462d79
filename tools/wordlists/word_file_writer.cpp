#include "tools/wordlists/word_file_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "state/program_settings.h"
#include "platform/atomic_file.h"
#include "tools/wordlists/word_list.h"

namespace wordlists {
namespace {

constexpr std::size_t kEightLetters = 8;

std::string joinedLines(const std::vector<std::string>& words, bool eightLettersOnly) {
    std::string text;
    for (const auto& word : words) {
        if (eightLettersOnly && word.size() != kEightLetters) continue;
        text += word;
        text += "\r\n";
    }
    return text;
}

[[noreturn]] void fail(const std::string& what, int err) {
    throw WordListError(what + ": " + std::strerror(err));
}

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

WrittenCounts writeWordFiles(const std::vector<std::string>& words, const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) throw WordListError("cannot write to " + dir.string() + ": not a directory");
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
    for (const auto& word : words)
        if (word.size() == kEightLetters) ++counts.eightLetterWords;
    return counts;
}

}  // namespace wordlists
