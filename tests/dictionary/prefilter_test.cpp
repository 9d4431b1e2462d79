#include <gtest/gtest.h>

#include <unistd.h>

#include <random>

#include "dictionary/prefilter.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/io_error.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unprivileged.h"
#include "tests/support/test_state.h"

namespace {

using namespace words;

const std::vector<std::string> kBoardKOT = {"     ", win(" КОТ "), "     ", "     ", "     "};
const std::vector<std::string> kBoardDefault = {"     ", KOTER, SLOVA, win("ГО ОС"), "     "};
const std::string kFilteredGridsolve = "MORVI6_4.TXT";
const std::string kFilteredOctoseek = "MORVI6_3.TXT";

// Runs gridsolve's prefilter at a length over a dictionary and returns the filtered file.
std::string gridsolveFiltered(const std::vector<std::string>& board, int length, const std::string& dictionary) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", dictionary);
    auto form = makeGridsolve();
    setPlayable(form->state, board);
    form->state.lengthSetting = length;
    cycle7(form->state);
    return dir.read(kFilteredGridsolve);
}

struct PairingCase {
    const char* name;
    std::vector<std::string> board;
    std::string word;
    bool passes;
};

TEST(Cycle7, PassesWordsWithAtMostOneLetterMissingFromTheBoard) {
    const std::vector<std::string> oneTOneO = {"     ", win(" ТО  "), "     ", "     ", "     "};
    const std::vector<std::string> oneT = {"     ", win(" Т   "), "     ", "     ", "     "};
    const std::vector<PairingCase> cases = {
        {"all three paired", kBoardKOT, KOT, true},
        {"one missing", kBoardKOT, KIT, true},
        {"two missing", kBoardKOT, DOM, false},
        {"a cell pairs once: second Т unpaired", oneTOneO, TOT, true},
        {"single Т, no О", oneT, TOT, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gridsolveFiltered(c.board, 3, crlfLines({c.word})), c.passes ? crlfLines({c.word, ""}) : crlfLines({""}));
    }
}

TEST(Cycle7, EmptySourceGivesOneEmptyLine) {
    EXPECT_EQ(gridsolveFiltered(kBoardKOT, 6, ""), "\r\n");
}

TEST(Cycle7, GridsolveTestsTheTrimmedLengthAndCopiesLinesAsRead) {
    const std::string kotera = win("КОТЕРА");
    // The default board holds К О Т Е Р С Л О В А Г О О С and eleven empty cells, so
    // every line below would pass on its first six characters, blanks pairing with empty
    // cells. Trimmed, КОТЕР is too short and the seven-letter line ends the run.
    const std::string dictionary =
        crlfLines({KOTER, KOTER + " ", "  " + kotera + "\t", kotera, kotera + win("А"), kotera});
    EXPECT_EQ(gridsolveFiltered(kBoardDefault, 6, dictionary), crlfLines({"  " + kotera + "\t", kotera, ""}));
}

TEST(Cycle7, OctoseekExaminesEveryLineOverEightPositions) {
    const std::string koteraLS = win("КОТЕРАЛС");
    TempDir dir;
    dir.write("MORVI6_2.TXT", crlfLines({koteraLS + win("ЯЯ"), KOT, win("ДДДДДДДД"), koteraLS}));
    auto form = makeOctoseek();
    cycle7(form->state);
    EXPECT_EQ(dir.read(kFilteredOctoseek), crlfLines({koteraLS + win("ЯЯ"), koteraLS, ""}));
}

// gridsolve's prefilter run for three-letter words on the КОТ board, with КОТ and КИТ in
// the dictionary.
std::unique_ptr<TestForm> filteredKot(const TempDir& dir) {
    dir.write("MORVIKD6.TXT", crlfLines({KOT, KIT}));
    auto form = makeGridsolve();
    setPlayable(form->state, kBoardKOT);
    form->state.lengthSetting = 3;
    cycle7(form->state);
    return form;
}

TEST(Cycle7, LeavesTheReaderOpenAtTheStartOfTheFilteredFile) {
    TempDir dir;
    auto form = filteredKot(dir);
    TextFile& reader = form->state.wordReader;
    EXPECT_EQ(reader.name(), kFilteredGridsolve);
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(reader.readLine(), KOT);
    EXPECT_FALSE(form->state.prefilter.filterWriter.isOpen());
}

// Two programs in one folder write the same work file: the words read are this one's,
// whatever the other writes there in the meantime.
TEST(Cycle7, ReadsItsOwnWordsWhenAnotherProgramReplacesTheFilteredFile) {
    TempDir dir;
    auto form = filteredKot(dir);
    dir.write("other.txt", crlfLines({DOM, ""}));
    std::filesystem::rename(dir.path() / "other.txt", dir.path() / kFilteredGridsolve);
    TextFile& reader = form->state.wordReader;
    EXPECT_EQ(reader.readLine(), KOT);
    EXPECT_EQ(reader.readLine(), KIT);
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_TRUE(reader.eof());
}

TEST(Cycle7, ReplacesTheEarlierFilteredFileWhole) {
    TempDir dir;
    dir.write(kFilteredGridsolve, std::string(100000, 'x'));
    dir.write("MORVIKD6.TXT", crlfLines({KOT}));
    auto form = makeGridsolve();
    setPlayable(form->state, kBoardKOT);
    form->state.lengthSetting = 3;
    cycle7(form->state);
    EXPECT_EQ(dir.read(kFilteredGridsolve), crlfLines({KOT, ""}));
}

TEST(Cycle7, AFilteredFileThatCannotBeWrittenIsAnError) {
    TempDir dir;
    openToEveryone(dir.path());
    dir.write("MORVI6_2.TXT", "");
    dir.write(kFilteredOctoseek, "OLD");
    std::filesystem::permissions(dir.path() / kFilteredOctoseek, std::filesystem::perms::owner_read |
                                                                      std::filesystem::perms::others_read);
    EXPECT_EQ(runUnprivileged([] { return inOutErrorCode([] { cycle7(makeOctoseek()->state); }); }), 5);
    EXPECT_EQ(dir.read(kFilteredOctoseek), "OLD");
}

TEST(Cycle7, MissingSourceIsFileNotFound) {
    TempDir dir;
    EXPECT_EQ(inOutErrorCode([] { cycle7(makeOctoseek()->state); }), 2);
}

// The pairing as first described: each character takes the first cell holding it,
// row by row, and that cell then reads '1'.
int greedyPairs(const std::string& boardCells, const std::string& word, int length) {
    std::string pool = boardCells;
    int paired = 0;
    for (int p = 0; p < length && p < static_cast<int>(word.size()); ++p) {
        auto cell = pool.find(word[static_cast<std::size_t>(p)]);
        if (cell == std::string::npos) continue;
        pool[cell] = '1';
        ++paired;
    }
    return paired;
}

// The prefilter counts instead of walking cells; boards and words drawn from a few
// characters, '1' and blanks among them, must pass exactly the same lines.
TEST(Cycle7, PassesTheSameLinesAsTheCellByCellPairing) {
    const std::string alphabet = win("КОТА1 ");  // letters, a digit and a blank
    std::mt19937 random(20240607);
    auto pick = [&](std::size_t n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text += alphabet[random() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 40; ++round) {
        std::string cells = pick(25);
        std::vector<std::string> board;
        for (int r = 0; r < 5; ++r) board.push_back(cells.substr(static_cast<std::size_t>(r) * 5, 5));
        std::vector<std::string> lines;
        std::string expected;
        for (int w = 0; w < 30; ++w) {
            std::string word = pick(8);
            lines.push_back(word);
            if (greedyPairs(cells, word, 8) >= 7) expected += word + "\r\n";
        }
        TempDir dir;
        std::string file;
        for (const auto& line : lines) file += line + "\r\n";
        dir.write("MORVI6_2.TXT", file);
        auto form = makeOctoseek();
        setPlayable(form->state, board);
        cycle7(form->state);
        ASSERT_EQ(dir.read(kFilteredOctoseek), expected + "\r\n") << "round " << round;
    }
}

}  // namespace
