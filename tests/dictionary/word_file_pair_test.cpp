// The word files as a pair, put back in step after a wordlists run killed between
// replacing the one and the other.

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "dictionary/word_file_pair.h"
#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"

namespace {

// In each pair the eight-letter file holds just the eight-letter words of its dictionary, so КОТ
// and ДОМ are left out of it.
const std::string kOldDictionary = wordFile({"КОТ", "КАРАНДАШ"}), kOldEightLetter = wordFile({"КАРАНДАШ"});
const std::string kNewDictionary = wordFile({"ДОМ", "ОКОЛОТОК", "СКОТОВОД"});
const std::string kNewEightLetter = wordFile({"ОКОЛОТОК", "СКОТОВОД"});

struct Left {
    std::string name;  // of a hidden file
    std::string bytes;
};

struct PairCase {
    const char* name;
    std::optional<std::string> dictionary, eightLetter;  // nothing: no such file
    std::vector<Left> left;
    std::optional<std::string> settledDictionary, settledEightLetter;
};

void writeIf(const TempDir& dir, const std::string& name, const std::optional<std::string>& bytes) {
    if (bytes) dir.write(name, *bytes);
}

std::optional<std::string> readIf(const TempDir& dir, const std::string& name) {
    return dir.exists(name) ? std::optional<std::string>(dir.read(name)) : std::nullopt;
}

TEST(WordFilePair, AKilledRunIsRolledForwardOrBackAndLeavesNoHiddenFile) {
    // The hidden names carry the id of a process that has ended, so they count as left by a killed
    // run; the suffixes -0 and -1 mark the dictionary and the eight-letter file.
    const std::string ended = std::to_string(endedProcessId());
    const std::string hiddenDictionary = ".MORVIKD6.TXT.tmp-" + ended + "-0";
    const std::string hiddenEightLetter = ".MORVI6_2.TXT.tmp-" + ended + "-1";
    // Before the dictionary is replaced, both hidden files hold the new files and are dropped.
    // Once it has been replaced, the hidden dictionary holds the old one: the new eight-letter
    // file is put in place if it is still there, otherwise the old dictionary comes back.
    const std::vector<PairCase> cases = {
        {"killed before the dictionary was replaced", kOldDictionary, kOldEightLetter,
         {{hiddenDictionary, kNewDictionary}, {hiddenEightLetter, kNewEightLetter}}, kOldDictionary, kOldEightLetter},
        {"killed between the two: forward", kNewDictionary, kOldEightLetter,
         {{hiddenDictionary, kOldDictionary}, {hiddenEightLetter, kNewEightLetter}}, kNewDictionary, kNewEightLetter},
        {"the first run, killed between the two", kNewDictionary, std::nullopt, {{hiddenEightLetter, kNewEightLetter}},
         kNewDictionary, kNewEightLetter},
        {"the new eight-letter file lost: back", kNewDictionary, kOldEightLetter, {{hiddenDictionary, kOldDictionary}},
         kOldDictionary, kOldEightLetter},
        {"killed after both", kNewDictionary, kNewEightLetter, {{hiddenDictionary, kOldDictionary}}, kNewDictionary,
         kNewEightLetter},
        {"the player's own files, not such a pair", kOldDictionary, kNewEightLetter,
         {{hiddenEightLetter, wordFile({"ЯЯЯЯЯЯЯЯ"})}}, kOldDictionary, kNewEightLetter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        writeIf(dir, "MORVIKD6.TXT", c.dictionary);
        writeIf(dir, "MORVI6_2.TXT", c.eightLetter);
        for (const Left& left : c.left) dir.write(left.name, left.bytes);
        // Afterwards only the word files themselves may remain, so the ended run's hidden files
        // are gone whichever way the pair was settled.
        settleWordFiles(dir.path().string());
        EXPECT_EQ(readIf(dir, "MORVIKD6.TXT"), c.settledDictionary);
        EXPECT_EQ(readIf(dir, "MORVI6_2.TXT"), c.settledEightLetter);
        std::vector<std::string> files;
        if (c.settledEightLetter) files.push_back("MORVI6_2.TXT");
        if (c.settledDictionary) files.push_back("MORVIKD6.TXT");
        // The names are listed in sorted order, and MORVI6_2.TXT comes before MORVIKD6.TXT because
        // '6' sorts before 'K'.
        EXPECT_EQ(dir.fileNames(), files);
    }
}

TEST(WordFilePair, TheFilesOfARunStillGoingStay) {
    TempDir dir;
    // This test's own live process id marks a run still going, so the folder must stay exactly as
    // it was, mismatched pair included.
    const std::string running = std::to_string(getpid());
    dir.write("MORVIKD6.TXT", kNewDictionary);
    dir.write("MORVI6_2.TXT", kOldEightLetter);
    dir.write(".MORVIKD6.TXT.tmp-" + running + "-0", kOldDictionary);
    dir.write(".MORVI6_2.TXT.tmp-" + running + "-1", kNewEightLetter);
    const std::vector<std::string> before = dir.fileNames();
    settleWordFiles(dir.path().string());
    EXPECT_EQ(dir.fileNames(), before);
    EXPECT_EQ(dir.read("MORVI6_2.TXT"), kOldEightLetter);
}

TEST(WordFilePair, TheEightLetterFileOfADictionaryHoldsItsEightLetterLines) {
    TempDir dir;
    dir.write("d.txt", kNewDictionary);
    // ДОМ is dropped and the two eight-letter lines keep their order; a file that does not exist
    // gives nothing rather than an empty string.
    EXPECT_EQ(eightLetterFileFor("d.txt"), kNewEightLetter);
    EXPECT_EQ(eightLetterFileFor("absent.txt"), std::nullopt);
}

}  // namespace
