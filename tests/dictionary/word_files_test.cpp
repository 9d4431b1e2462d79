/*
 * Tests the readers behind the word files: LengthScan hands over lines of one byte length from a
 * TextFile and stops at the first longer line, and loadWordFiles prepares each program's reader at
 * start-up. Gridsolve only leaves its reader closed on the dictionary. Octoseek also loads the
 * whole dictionary and counts the eight-letter file, dictionary first.
 */
#include <gtest/gtest.h>

#include "dictionary/word_files.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/io_error.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_state.h"

namespace {

struct ScanCase {
    const char* name;
    std::string file;
    int length;
    std::vector<std::string> words;
    // This counts every line consumed, including the longer line that ended the scan.
    int linesRead;
};

// Lengths are bytes as read; the scan is blind to what the bytes are, so plain Latin
// words show the rules.
TEST(LengthScan, HandsOverLinesOfTheLengthAndStopsAtTheFirstLongerOne) {
    const std::vector<ScanCase> cases = {
        {"first longer line ends it", crlfLines({"AB", "CD", "EFG", "HI"}), 2, {"AB", "CD"}, 3},
        {"shorter lines passed over", crlfLines({"AB", "EFG", "HI", "JKL", "MNOP", "QRS"}), 3, {"EFG", "JKL"}, 5},
        {"longer word early hides the rest", crlfLines({"AB", "ABCDEF", "ABCDE"}), 5, {}, 2},
        {"read to the end", crlfLines({"AB", "CD"}), 8, {}, 2},
        {"trailing blank adds a character", crlfLines({"KOT ", "KIT"}), 3, {}, 1},
        {"trailing blank kept", crlfLines({"KOT ", "KIT"}), 4, {"KOT "}, 2},
        {"tab counts", crlfLines({"\tAB", "AB"}), 3, {"\tAB"}, 2},
        {"empty lines are length 0", crlfLines({"", "AB", ""}), 2, {"AB"}, 3},
        {"LF ends and no end on the last line", "AB\nCD\r\nEF", 2, {"AB", "CD", "EF"}, 3},
        {"NUL bytes count", std::string("A\0B\r\nCD\r\n", 9), 3, {std::string("A\0B", 3)}, 2},
        {"empty file", "", 2, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("WORDS.TXT", c.file);
        TextFile reader;
        reader.assign("WORDS.TXT");
        LengthScan scan(reader, c.length);
        std::vector<std::string> got;
        while (auto word = scan.next()) got.emplace_back(*word);
        EXPECT_EQ(got, c.words);
        EXPECT_EQ(scan.linesRead(), c.linesRead);
        // Once the scan is exhausted, it keeps returning nothing.
        EXPECT_FALSE(scan.next().has_value());
    }
}

TEST(LengthScan, ReopensAFileLeftOpenFromItsStart) {
    TempDir dir;
    dir.write("WORDS.TXT", crlfLines({"AB", "CD"}));
    TextFile reader;
    reader.assign("WORDS.TXT");
    // The reader is opened and moved past AB, yet the scan must still begin at AB.
    reader.reset();
    reader.readLine();
    LengthScan scan(reader, 2);
    EXPECT_EQ(scan.next().value_or(""), "AB");
}

TEST(LengthScan, ReadsPastAMegabyteLongLine) {
    TempDir dir;
    dir.write("WORDS.TXT", crlfLines({"AB", std::string(1 << 20, 'X'), "CD"}));
    TextFile reader;
    reader.assign("WORDS.TXT");
    // A 2^20-byte line is read in full. A second scan on the same reader starts over at AB and
    // then stops on the long line.
    LengthScan longScan(reader, 1 << 20);
    EXPECT_EQ(longScan.next().value_or("").size(), std::size_t{1} << 20);
    LengthScan shortScan(reader, 2);
    EXPECT_EQ(shortScan.next().value_or(""), "AB");
    EXPECT_FALSE(shortScan.next().has_value());
}

TEST(GridsolveStartUp, ReadsTheDictionaryAndLeavesTheReaderClosedOnIt) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", crlfLines({words::KOT, words::SLOVA, "ABCDEFG"}));
    auto form = makeGridsolve();
    loadWordFiles(form->state);
    // Start-up closes the reader again but leaves it assigned to the dictionary.
    EXPECT_FALSE(form->state.wordReader.isOpen());
    EXPECT_EQ(form->state.wordReader.name(), "MORVIKD6.TXT");
}

TEST(GridsolveStartUp, MissingDictionaryIsFileNotFound) {
    TempDir dir;
    EXPECT_EQ(inOutErrorCode([] { loadWordFiles(makeGridsolve()->state); }), 2);
}

struct CountCase {
    const char* name;
    std::string eightLetterFile;
    int listLineTotal;
};

TEST(OctoseekStartUp, CountsTheEightLetterFileUpToItsFirstLongerLine) {
    std::string fiveHundred;
    for (int i = 0; i < 500; ++i) fiveHundred += "ABCDEFGH\r\n";
    // The total is the lines read plus one: the empty file gives 0 + 1, the nine-letter case reads
    // three lines up to and including it for 4, and an unended last line still counts, 2 + 1 = 3.
    const std::vector<CountCase> cases = {
        {"empty", "", 1},
        {"500 words", fiveHundred, 501},
        {"third line nine letters", crlfLines({"ABCDEFGH", "ABCDEFGH", "ABCDEFGHI", "ABCDEFGH", "ABCDEFGH"}), 4},
        {"last line without an end", "ABCDEFGH\r\nABCDEFGH", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("MORVIKD6.TXT", "");
        dir.write("MORVI6_2.TXT", c.eightLetterFile);
        auto form = makeOctoseek();
        loadWordFiles(form->state);
        EXPECT_EQ(form->state.listLineTotal, c.listLineTotal);
        EXPECT_FALSE(form->state.wordReader.isOpen());
        EXPECT_EQ(form->state.wordReader.name(), "MORVI6_2.TXT");
    }
}

TEST(OctoseekStartUp, KeepsEveryDictionaryLineInFileOrder) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", words::KOT + "\r\n\r\n" + words::KOT + "\r\n" + words::SLOVA + " \n" + words::DOM);
    dir.write("MORVI6_2.TXT", "");
    auto form = makeOctoseek();
    loadWordFiles(form->state);
    // Blank and duplicate lines and the trailing blank all stay, a lone LF ends a line just as
    // CRLF does, and the unended DOM is kept.
    EXPECT_EQ(form->state.Dictionary, (std::vector<std::string>{words::KOT, "", words::KOT, words::SLOVA + " ", words::DOM}));
}

TEST(OctoseekStartUp, MissingDictionaryLeavesItEmptyAndSkipsTheCount) {
    TempDir dir;
    dir.write("MORVI6_2.TXT", crlfLines({"ABCDEFGH"}));
    auto form = makeOctoseek();
    // The missing dictionary must surface as a RunTimeError naming the file, not as the InOutError
    // gridsolve gives, and the eight-letter count then never runs, leaving listLineTotal at 0.
    try {
        loadWordFiles(form->state);
        FAIL() << "no error";
    } catch (const InOutError&) {
        FAIL() << "a whole-file load reports its own error";
    } catch (const RunTimeError& e) {
        EXPECT_NE(std::string(e.what()).find("MORVIKD6.TXT"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(form->state.Dictionary.empty());
    EXPECT_EQ(form->state.listLineTotal, 0);
}

TEST(OctoseekStartUp, MissingEightLetterFileIsFileNotFoundAfterTheDictionaryLoaded) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", crlfLines({words::KOT}));
    auto form = makeOctoseek();
    // Code 2 comes from the eight-letter file, but the dictionary read before it stays loaded.
    EXPECT_EQ(inOutErrorCode([&] { loadWordFiles(form->state); }), 2);
    EXPECT_EQ(form->state.Dictionary, std::vector<std::string>{words::KOT});
}

}  // namespace
