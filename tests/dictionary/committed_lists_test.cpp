// The added and dropped words that ./run.sh applies to the hunspell dictionary's nouns.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/cp1251.h"
#include "tools/wordlists/word_list.h"

namespace {

namespace fs = std::filesystem;

const fs::path kListsDir = WORD_LISTS_DIR;
const fs::path kHunspellDictionary = "/usr/share/hunspell/ru_RU.dic";

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in) << file;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Two or more lower-case letters а to я in UTF-8 (no ё: the game reads it as е).
bool isCleanWord(std::string_view line) {
    if (line.size() < 4 || line.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < line.size(); i += 2) {
        auto lead = static_cast<unsigned char>(line[i]), next = static_cast<unsigned char>(line[i + 1]);
        bool aToPe = lead == 0xD0 && next >= 0xB0 && next <= 0xBF;  // а to п
        bool erToYa = lead == 0xD1 && next >= 0x80 && next <= 0x8F;  // р to я
        if (!aToPe && !erToYa) return false;
    }
    return true;
}

// The lines of a committed list, checked to be clean words, one a line, in ascending
// order (the byte order of these letters is the alphabet's).
std::vector<std::string> checkedList(const std::string& name) {
    std::string text = contentsOf(kListsDir / name);
    EXPECT_TRUE(text.empty() || text.back() == '\n') << name << " must end with a line end";
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(isCleanWord(lines[i])) << name << " line " << i + 1 << ": " << lines[i];
        if (i > 0) {
            EXPECT_LT(lines[i - 1], lines[i]) << name << " line " << i + 1 << " is out of order or repeated";
        }
    }
    return lines;
}

std::set<std::string> gameWordsOfLines(const std::vector<std::string>& lines) {
    std::set<std::string> words;
    for (const auto& line : lines)
        if (auto word = wordlists::gameWord(line)) words.insert(*word);
    return words;
}

TEST(CommittedLists, AreCleanSortedAndDisjoint) {
    std::vector<std::string> added = checkedList("added.txt"), dropped = checkedList("dropped.txt");
    EXPECT_FALSE(added.empty());
    EXPECT_FALSE(dropped.empty());
    std::vector<std::string> both;
    std::set_intersection(added.begin(), added.end(), dropped.begin(), dropped.end(), std::back_inserter(both));
    EXPECT_TRUE(both.empty()) << both.size() << " words in both lists, the first " << both.front();
}

// Added words are words the noun flags miss; dropped words are words they give.
TEST(CommittedLists, FitTheInstalledHunspellDictionary) {
    if (!fs::exists(kHunspellDictionary)) GTEST_SKIP() << kHunspellDictionary << " is not installed";
    std::vector<std::string> given = wordlists::readGameWords(kHunspellDictionary);
    std::set<std::string> givenSet(given.begin(), given.end());
    for (const auto& word : gameWordsOfLines(checkedList("added.txt")))
        EXPECT_FALSE(givenSet.contains(word)) << "added, but the noun flags already give it: " << cp1251::toUtf8(word);
    for (const auto& word : gameWordsOfLines(checkedList("dropped.txt")))
        EXPECT_TRUE(givenSet.contains(word)) << "dropped, but the noun flags do not give it: " << cp1251::toUtf8(word);
}

}  // namespace
