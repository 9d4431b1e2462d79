#include "tools/wordlists/word_file_writer.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "board/program_settings.h"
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

// A complete file under a temporary name in its directory, removed unless committed.
class StagedFile {
public:
    StagedFile(const std::filesystem::path& target, const std::string& text) : target_(target) {
        // A hidden name beside the target, made unique by mkstemp.
        std::string hiddenName = target.filename().string();
        hiddenName.insert(hiddenName.begin(), '.');
        hiddenName += ".XXXXXX";
        std::string pattern = (target.parent_path() / hiddenName).string();
        int fd = ::mkstemp(pattern.data());
        if (fd < 0) fail("cannot write to " + target.parent_path().string());
        staged_ = pattern;
        bool written = ::fchmod(fd, 0644) == 0 && writeAll(fd, text);
        int writeErrno = errno;
        if (::close(fd) != 0 && written) {
            written = false;
            writeErrno = errno;
        }
        if (!written) {
            errno = writeErrno;
            fail("cannot write " + target.string());
        }
    }
    ~StagedFile() {
        if (!staged_.empty()) ::unlink(staged_.c_str());
    }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    void commit() {
        if (::rename(staged_.c_str(), target_.c_str()) != 0) fail("cannot replace " + target_.string());
        staged_.clear();
    }

private:
    static bool writeAll(int fd, std::string_view text) {
        while (!text.empty()) {
            ssize_t n = ::write(fd, text.data(), text.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            text.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    [[noreturn]] void fail(const std::string& what) {
        std::string reason = std::strerror(errno);
        if (!staged_.empty()) ::unlink(staged_.c_str());
        staged_.clear();
        throw WordListError(what + ": " + reason);
    }

    std::filesystem::path target_;
    std::string staged_;
};

}  // namespace

WrittenCounts writeWordFiles(const std::vector<std::string>& words, const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) throw WordListError("cannot write to " + dir.string() + ": not a directory");
    std::string dictionaryText = joinedLines(words, false);
    std::string eightLetterText = joinedLines(words, true);
    // Both files are complete on disk before either replaces an earlier one.
    StagedFile dictionary(dir / kDictionaryFile, dictionaryText);
    StagedFile eightLetter(dir / kEightLetterFile, eightLetterText);
    dictionary.commit();
    eightLetter.commit();

    WrittenCounts counts;
    counts.words = words.size();
    for (const auto& word : words)
        if (word.size() == kEightLetters) ++counts.eightLetterWords;
    return counts;
}

}  // namespace wordlists
