// The added and dropped words that ./run.sh applies to the hunspell dictionary's nouns, and
// the extended list that ./run.sh --extended adds as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "platform/cp1251.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"
#include "tools/wordlists/command_line.h"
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

// A word in two of the lists would be added and dropped, or added twice over.
TEST(CommittedLists, AreCleanSortedAndDisjoint) {
    const std::vector<std::string> names = {"added.txt", "dropped.txt", "extended.txt"};
    std::vector<std::vector<std::string>> lists;
    for (const auto& name : names) {
        lists.push_back(checkedList(name));
        EXPECT_FALSE(lists.back().empty()) << name;
    }
    for (std::size_t a = 0; a < lists.size(); ++a) {
        for (std::size_t b = a + 1; b < lists.size(); ++b) {
            std::vector<std::string> both;
            std::set_intersection(lists[a].begin(), lists[a].end(), lists[b].begin(), lists[b].end(),
                                  std::back_inserter(both));
            EXPECT_TRUE(both.empty()) << both.size() << " words in " << names[a] << " and " << names[b]
                                      << ", the first " << (both.empty() ? "" : both.front());
        }
    }
}

// The rude words the program hides from the game's list: clean, sorted words of the grid.
TEST(CommittedLists, RudeWordsAreCleanSortedWordsOfTheGrid) {
    const std::vector<std::string> rude = checkedList("rude.txt");
    EXPECT_FALSE(rude.empty());
    for (const auto& line : rude) EXPECT_LE(line.size() / 2, 25U) << line;
}

// The extended list holds only words that fit the 5x5 grid.
TEST(CommittedLists, ExtendedWordsHaveAtMostTwentyFiveLetters) {
    for (const auto& line : checkedList("extended.txt"))
        EXPECT_LE(line.size() / 2, 25U) << line;  // two UTF-8 bytes a letter
}

// Clock times (полвторого: half past one) are no nouns a player names: in no list of
// words to add, and dropped should the noun flags ever give them.
TEST(CommittedLists, LeaveOutClockTimes) {
    const std::vector<std::string> ordinals = {"первого", "второго", "третьего", "четвертого",
                                               "пятого", "шестого", "седьмого", "восьмого",
                                               "девятого", "десятого", "одиннадцатого", "двенадцатого"};
    std::vector<std::string> added = checkedList("added.txt"), extended = checkedList("extended.txt");
    std::vector<std::string> dropped = checkedList("dropped.txt");
    std::set<std::string> given;
    if (fs::exists(kHunspellDictionary)) {
        std::vector<std::string> words = wordlists::readGameWords(kHunspellDictionary);
        given.insert(words.begin(), words.end());
    }
    for (const auto& ordinal : ordinals) {
        const std::string word = "пол" + ordinal;
        EXPECT_FALSE(std::binary_search(added.begin(), added.end(), word)) << word;
        EXPECT_FALSE(std::binary_search(extended.begin(), extended.end(), word)) << word;
        if (given.contains(*wordlists::gameWord(word))) {
            EXPECT_TRUE(std::binary_search(dropped.begin(), dropped.end(), word)) << word;
        }
    }
}

// Added and extended words are words the noun flags miss; dropped words are words they give.
TEST(CommittedLists, FitTheInstalledHunspellDictionary) {
    if (!fs::exists(kHunspellDictionary)) GTEST_SKIP() << kHunspellDictionary << " is not installed";
    std::vector<std::string> given = wordlists::readGameWords(kHunspellDictionary);
    std::set<std::string> givenSet(given.begin(), given.end());
    for (const char* name : {"added.txt", "extended.txt"}) {
        for (const auto& word : gameWordsOfLines(checkedList(name)))
            EXPECT_FALSE(givenSet.contains(word)) << name << ": the noun flags already give " << cp1251::toUtf8(word);
    }
    for (const auto& word : gameWordsOfLines(checkedList("dropped.txt")))
        EXPECT_TRUE(givenSet.contains(word)) << "dropped, but the noun flags do not give it: " << cp1251::toUtf8(word);
}

// The number of lines of a word file.
std::size_t lineCount(const std::string& wordFileBytes) {
    return static_cast<std::size_t>(std::count(wordFileBytes.begin(), wordFileBytes.end(), '\n'));
}

// wordlists with the extended list added gives every word of it on top of the default ones.
TEST(CommittedLists, ExtendedListAddsEachOfItsWords) {
    TempDir dir;
    dir.write("ru.dic", "2\nкот/K\nдом/N\n");
    const std::string added = (kListsDir / "added.txt").string(), dropped = (kListsDir / "dropped.txt").string();
    const std::string extended = (kListsDir / "extended.txt").string();
    auto run = [&](std::vector<std::string> lists) {
        std::vector<std::string> args = {"ru.dic", dir.path().string()};
        args.insert(args.end(), lists.begin(), lists.end());
        std::ostringstream out, err;
        EXPECT_EQ(wordlists::runWordlists(args, out, err), 0) << err.str();
        return dir.read("MORVIKD6.TXT");
    };
    const std::string defaultWords = run({"--add", added, "--drop", dropped});
    const std::string allWords = run({"--add", added, "--add", extended, "--drop", dropped});
    const std::vector<std::string> extendedLines = checkedList("extended.txt");
    EXPECT_EQ(lineCount(allWords), lineCount(defaultWords) + extendedLines.size());
    const std::string firstExtended = "\n" + *wordlists::gameWord(extendedLines.front()) + "\r\n";
    EXPECT_EQ(("\n" + defaultWords).find(firstExtended), std::string::npos);
    EXPECT_NE(("\n" + allWords).find(firstExtended), std::string::npos);
}

}  // namespace
