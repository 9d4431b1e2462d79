/*
 * Checks the board state newgame sets up for both programs, and the board file MORVI6_1.TXT that
 * reshet writes and loadBoardFile reads. Each file test runs in a TempDir, which is the current
 * folder while the test runs. Cases cover a round trip between the two programs, short, long and
 * missing lines, a missing file, and folders without write permission, where the InOutError code
 * and message are checked.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <type_traits>

#include "tests/support/io_error.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_state.h"
#include "tests/support/test_text.h"
#include "tests/support/unprivileged.h"

namespace {

// Code that holds a const State& reads the window's services but cannot draw on them.
static_assert(std::is_same_v<decltype(std::declval<const State&>().canvas.operator->()), const Canvas*>);
// A const holder of a service cannot be turned into a mutable reference either.
static_assert(!std::is_convertible_v<const Held<Canvas>&, Canvas&>);
static_assert(!std::is_convertible_v<const Held<Memo>&, Memo&>);

// The seven rows newgame leaves: rows 1 and 7 and the '+' columns frame the 5 by 5 inner area.
const std::vector<std::string> kDefaultRows = {
    "+++++++", "+     +", win("+КОТЕР+"), win("+СЛОВА+"), win("+ГО ОС+"), "+     +", "+++++++",
};

std::vector<std::string> boardRows(const State& s) {
    std::vector<std::string> rows;
    for (int r = 1; r <= 7; ++r) rows.push_back(s.Board.row(r).str());
    return rows;
}

TEST(Newgame, GivesBothProgramsTheirDefaults) {
    for (auto* make : {&makeGridsolve, &makeOctoseek}) {
        auto form = make();
        const State& s = form->state;
        EXPECT_EQ(boardRows(s), kDefaultRows);
        // The length setting depends on the program's settings: 5 when it chooses the length, 8
        // otherwise.
        EXPECT_EQ(s.lengthSetting, s.settings.choosesLength ? 5 : 8);
        EXPECT_EQ(s.cursorRow, 2);
        EXPECT_EQ(s.cursorCol, 2);
        EXPECT_EQ(s.progressText, "0");
        EXPECT_EQ(s.PatternList[1], "11111");
        // The pattern list is filled through entry 3000 and the distinct list through entry 1000;
        // the entries past those are empty.
        EXPECT_EQ(s.PatternList[3000], "11111");
        EXPECT_EQ(s.PatternList[3001], "");
        EXPECT_EQ(s.DistinctPatternList[1000], "22222");
        EXPECT_EQ(s.DistinctPatternList[1001], "");
        EXPECT_EQ(s.PathTemplate.row(1), "+++++++");
        EXPECT_EQ(s.PathTemplate.row(7), "+++++++");
        EXPECT_EQ(s.pickedLetter, '?');
        EXPECT_EQ(s.screenShiftX, 60);
        EXPECT_EQ(s.screenShiftY, 90);
    }
}

TEST(BoardFile, ReshetWritesTheSevenRowsWithCrLf) {
    TempDir dir;
    auto form = makeGridsolve();
    reshet(form->state);
    std::string expected;
    for (const auto& row : kDefaultRows) expected += row + "\r\n";
    // The file goes to the current folder, which the TempDir made; every row, the last included,
    // ends in CR LF.
    EXPECT_EQ(dir.read("MORVI6_1.TXT"), expected);
}

// Written by gridsolve and read by octoseek, so both programs share the one file format.
TEST(BoardFile, LoadReproducesWhatReshetWrote) {
    TempDir dir;
    auto writer = makeGridsolve();
    writer->state.Board.setCell(2, 2, win("Я")[0]);
    writer->state.Board.setCell(6, 6, win("А")[0]);
    reshet(writer->state);
    auto reader = makeOctoseek();
    // Blanking the reader's inner rows first means equality holds only if the load really brought
    // the cells in.
    for (int r = 2; r <= 6; ++r) reader->state.Board.row(r) = "+     +";
    loadBoardFile(reader->state);
    EXPECT_EQ(reader->state.Board, writer->state.Board);
}

struct LoadCase {
    const char* name;
    std::string file;
    std::vector<std::string> rowsAfter;  // the rows' texts as far as their lengths go
    std::vector<std::string> cellsAfter;  // all seven cells of every row
};

TEST(BoardFile, ShortAndMissingLinesKeepTheOldCells) {
    const std::vector<LoadCase> cases = {
        {"short third line", wordFile({"+++++++", "+     +", "+АБ", "+СЛОВА+", "+ГО ОС+", "+     +", "+++++++"}),
         {"+++++++", "+     +", win("+АБ"), win("+СЛОВА+"), win("+ГО ОС+"), "+     +", "+++++++"},
         {"+++++++", "+     +", win("+АБТЕР+"), win("+СЛОВА+"), win("+ГО ОС+"), "+     +", "+++++++"}},
        {"five lines, LF only, long line cut", win("+++++++\n+А    +\n+КОТЕР+XYZ\n+СЛОВА+\n+ГО ОС+"),
         {"+++++++", win("+А    +"), win("+КОТЕР+"), win("+СЛОВА+"), win("+ГО ОС+"), "", ""},
         {"+++++++", win("+А    +"), win("+КОТЕР+"), win("+СЛОВА+"), win("+ГО ОС+"), "+     +", "+++++++"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("MORVI6_1.TXT", c.file);
        auto form = makeOctoseek();
        loadBoardFile(form->state);
        EXPECT_EQ(boardRows(form->state), c.rowsAfter);
        for (int r = 1; r <= 7; ++r) {
            std::string cells;
            for (int col = 1; col <= 7; ++col) cells += form->state.Board.cell(r, col);
            EXPECT_EQ(cells, c.cellsAfter[r - 1]) << "row " << r;
        }
    }
}

TEST(BoardFile, MissingFileRaisesCode2AndLeavesTheBoard) {
    TempDir dir;
    auto form = makeOctoseek();
    form->state.Board.setCell(2, 2, win("А")[0]);
    Grid7 before = form->state.Board;
    // Code 2 is raised for a missing file, and the board must stay exactly as it was before the
    // load.
    EXPECT_EQ(inOutErrorCode([&] { loadBoardFile(form->state); }), 2);
    EXPECT_EQ(form->state.Board, before);
}

TEST(BoardFile, ReadOnlyDirectoryRaisesAccessDenied) {
    TempDir dir;
    using std::filesystem::perms;
    // Only read and execute are left on the folder, so no file can be created in it.
    std::filesystem::permissions(dir.path(), perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec);
    EXPECT_EQ(runUnprivileged([] { return inOutErrorCode([] { reshet(makeGridsolve()->state); }); }), 5);
    // A failed save leaves no file behind.
    EXPECT_FALSE(dir.exists("MORVI6_1.TXT"));
}

// The player's own board file, in a folder they cannot write: the message names the
// folder, since the file itself could be written.
TEST(BoardFile, AFolderThatCannotBeWrittenIsNamedInTheMessage) {
    TempDir dir;
    dir.write("MORVI6_1.TXT", "old\r\n");
    if (geteuid() == 0) {  // the body runs as nobody then
        ASSERT_EQ(chown("MORVI6_1.TXT", 65534, 65534), 0);
    }
    using std::filesystem::perms;
    std::filesystem::permissions(dir.path(), perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec);
    const std::string expected = "File access denied: MORVI6_1.TXT (the folder " +
                                 std::filesystem::canonical(dir.path()).string() + " is not writable)";
    // 1: the message expected; 2: no error; 3: another message.
    EXPECT_EQ(runUnprivileged([&expected] {
                  try {
                      reshet(makeGridsolve()->state);
                  } catch (const InOutError& e) {
                      // Both the text and the code must match for 1; a matching code with a
                      // different text still gives 3.
                      return e.what() == expected && e.code() == InOutError::kAccessDenied ? 1 : 3;
                  }
                  return 2;
              }),
              1);
    // The failed save must leave the old file's bytes untouched.
    EXPECT_EQ(dir.read("MORVI6_1.TXT"), "old\r\n");
}

}  // namespace
