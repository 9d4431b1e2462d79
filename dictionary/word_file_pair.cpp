#include "dictionary/word_file_pair.h"

#include <stdio.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <vector>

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

}  // namespace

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
