// The player's own words: accepted and struck words in their lists and in both word files,
// taken back, put back after the word files were made anew, and a kill at any step of a
// rebuild.

#include <gtest/gtest.h>

#include <algorithm>

#include "dictionary/word_file_pair.h"
#include "platform/run_time_error.h"
#include "play/own_words.h"
#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"

namespace {

// The dictionary starts with one eight-letter word, КАРАНДАШ, and the eight-letter file holds
// exactly that word, so every test begins with a matching pair.
const std::string kDictionary = wordFile({"КОТ", "КАРАНДАШ"});
const std::string kEightLetter = wordFile({"КАРАНДАШ"});

// The members dir and words are built before the constructor body runs, so OwnWords already exists
// when the two word files are written.
struct OwnWordsTest : testing::Test {
    OwnWordsTest() {
        dir.write("MORVIKD6.TXT", kDictionary);
        dir.write("MORVI6_2.TXT", kEightLetter);
    }
    // The pair matches: the eight-letter file holds the dictionary's eight-letter words.
    void expectPair(const std::string& dictionary) const {
        EXPECT_EQ(dir.read("MORVIKD6.TXT"), dictionary);
        // The read file is wrapped in std::optional so it can be compared with what
        // eightLetterFileFor derives from the dictionary; a failed derivation then fails the
        // comparison.
        EXPECT_EQ(std::optional(dir.read("MORVI6_2.TXT")), eightLetterFileFor("MORVIKD6.TXT"));
    }
    TempDir dir;
    OwnWords words;
};

// The steps run in order on the same OwnWords and folder, so each row's expectations build on the
// rows before it; the last take-back returns the dictionary to kDictionary exactly.
TEST_F(OwnWordsTest, AcceptedAndStruckWordsReachBothWordFilesUntilTakenBack) {
    struct Step {
        const char* what;
        // A member pointer lets each row choose accept, strike or takeBack.
        void (OwnWords::*change)(const std::string&);
        const char* word;
        std::string dictionary;
        std::string accepted, struck;  // the lists' files
    } steps[] = {
        {"accepted", &OwnWords::accept, "ОКОЛОТОК", wordFile({"КОТ", "КАРАНДАШ", "ОКОЛОТОК"}), "околоток\n", ""},
        {"struck", &OwnWords::strike, "КАРАНДАШ", wordFile({"КОТ", "ОКОЛОТОК"}), "околоток\n", "карандаш\n"},
        {"an accepted word struck", &OwnWords::strike, "ОКОЛОТОК", wordFile({"КОТ"}), "", "карандаш\nоколоток\n"},
        {"a struck word accepted", &OwnWords::accept, "ОКОЛОТОК", wordFile({"КОТ", "ОКОЛОТОК"}), "околоток\n",
         "карандаш\n"},
        {"a struck word taken back", &OwnWords::takeBack, "КАРАНДАШ", wordFile({"КОТ", "КАРАНДАШ", "ОКОЛОТОК"}),
         "околоток\n", ""},
        {"an accepted word taken back", &OwnWords::takeBack, "ОКОЛОТОК", kDictionary, "", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        (words.*step.change)(win(step.word));
        expectPair(step.dictionary);
        EXPECT_EQ(dir.read("MYWORDS.TXT"), step.accepted);
        // The struck list is checked only once its file exists, since the first step strikes
        // nothing.
        if (dir.exists("MYDROPS.TXT")) {
            EXPECT_EQ(dir.read("MYDROPS.TXT"), step.struck);
        }
    }
    // After the last step both lists are empty, yet both list files remain, and no other file is
    // left behind; the names come back sorted.
    EXPECT_EQ(dir.fileNames(), (std::vector<std::string>{"MORVI6_2.TXT", "MORVIKD6.TXT", "MYDROPS.TXT", "MYWORDS.TXT"}));
}

TEST_F(OwnWordsTest, WordFilesMadeAnewGetTheOwnWordsBack) {
    EXPECT_FALSE(words.apply()) << "no own words: nothing to do";
    // The lists are read leniently: ёжик becomes ЕЖИК, the line with a space is not taken as a
    // word, CRLF and mixed case are accepted, and the accepted list comes back sorted.
    dir.write("MYWORDS.TXT", "околоток\nёжик\nне слово\n");
    dir.write("MYDROPS.TXT", "Кот\r\n");
    const OwnWordLists lists = words.lists();
    EXPECT_EQ(lists.accepted, (std::vector<std::string>{win("ЕЖИК"), win("ОКОЛОТОК")}));
    EXPECT_EQ(lists.struck, std::vector<std::string>{win("КОТ")});
    // This apply returns true because it changes the pair: ЕЖИК and ОКОЛОТОК go in and the struck
    // КОТ comes out.
    EXPECT_TRUE(words.apply());
    expectPair(wordFile({"ЕЖИК", "КАРАНДАШ", "ОКОЛОТОК"}));
    // Running apply a second time on a pair that already agrees with the lists writes nothing and
    // returns false.
    EXPECT_FALSE(words.apply()) << "in step already";

    std::filesystem::remove(dir.path() / "MORVIKD6.TXT");
    // Without a dictionary, apply neither fails nor creates one.
    EXPECT_FALSE(words.apply()) << "no dictionary to put them into";
    EXPECT_FALSE(dir.exists("MORVIKD6.TXT"));
}

TEST_F(OwnWordsTest, AListThatDoesNotReadIsNamedWithItsLine) {
    // Byte 0xFF on the second line is not UTF-8; the error names the file and the 1-based line,
    // and the strike writes nothing.
    dir.write("MYDROPS.TXT", "кот\n\xff\n");
    try {
        words.strike(win("КАРАНДАШ"));
        FAIL() << "struck";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(std::string(e.what()), "MYDROPS.TXT:2: not UTF-8 text");
    }
    expectPair(kDictionary);
}

// Killed at each call that puts a file in place or takes one away, an accept, a strike and a
// take-back leave a pair that the next start puts in step, with no hidden file; the lists
// then have their way: each word is in the dictionary, or out, as its list says.
TEST(OwnWordsKilled, AtEachStepLeaveAMatchingPairAndTheListsInForce) {
    if (!straceWorks()) GTEST_SKIP() << "strace cannot trace programs here";
    const std::vector<std::vector<std::string>> changes = {
        {OWN_WORDS_TOOL, "accept", "околоток"}, {OWN_WORDS_TOOL, "strike", "карандаш"},
        {OWN_WORDS_TOOL, "take-back", "кот"}};
    int kills = 0;
    for (const auto& change : changes) {
        // For each call name and each n from 1 to 19, the tool is killed at that call; a run that
        // exits with status 0 never reached it, so higher n are skipped.
        for (const char* call : {"rename", "linkat", "link", "unlink"}) {
            for (int n = 1; n < 20; ++n) {
                SCOPED_TRACE(change[1] + " killed at " + call + " " + std::to_string(n));
                TempDir dir;
                dir.write("MORVIKD6.TXT", kDictionary);
                dir.write("MORVI6_2.TXT", kEightLetter);
                // Each fresh folder first has КОТ struck by the tool itself, so take-back has a
                // struck word to undo.
                ASSERT_EQ(runProcess({OWN_WORDS_TOOL, "strike", "кот"}).status, 0);
                const ProcessResult killed = runKilledAt(call, n, change);
                if (killed.status == 0) break;
                ASSERT_EQ(killed.status, kKilledStatus) << killed.err;
                ++kills;
                // This settles the pair as the next start would, before the pair and the lists are
                // checked.
                settleWordFiles(".");
                EXPECT_EQ(std::optional(dir.read("MORVI6_2.TXT")), eightLetterFileFor("MORVIKD6.TXT"));
                OwnWords words;
                words.apply();
                const OwnWordLists lists = words.lists();
                const std::string dictionary = dir.read("MORVIKD6.TXT");
                for (const char* word : {"КОТ", "КАРАНДАШ", "ОКОЛОТОК"}) {
                    // A word counts as listed when its wordFile line appears anywhere in the
                    // dictionary text.
                    const bool listed = dictionary.find(wordFile({word})) != std::string::npos;
                    const bool struck = std::count(lists.struck.begin(), lists.struck.end(), win(word)) > 0;
                    const bool accepted = std::count(lists.accepted.begin(), lists.accepted.end(), win(word)) > 0;
                    // A word in neither list is left unchecked, since an interrupted change may
                    // leave it in either state.
                    if (struck || accepted) {
                        EXPECT_EQ(listed, accepted) << word;
                    }
                }
                EXPECT_EQ(std::optional(dir.read("MORVI6_2.TXT")), eightLetterFileFor("MORVIKD6.TXT"));
                const std::vector<std::string> names = dir.fileNames();
                EXPECT_TRUE(std::none_of(names.begin(), names.end(), [](const std::string& n) { return n.starts_with("."); }));
            }
        }
    }
    // More than six kills across all runs show that the loops really reached the file calls.
    EXPECT_GT(kills, 6);
}

}  // namespace
