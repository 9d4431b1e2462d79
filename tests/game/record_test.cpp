// The game record: undo and redo, and its file read, checked and written back.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "game/move_text.h"
#include "game/new_game.h"
#include "game/record_file.h"
#include "game/rules.h"
#include "tests/game/game_fixtures.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace game_test;

// A game file in the exact form the writer gives.
const std::string kGameFile =
    "#wordgrid-game 1\n"
    "#position ...../...../ПАРУС/...../.....\n"
    "#played ПАРУС\n"
    "#player1 Анна\n"
    "#player2 Борис\n"
    "#event club night\n"
    "Анна\tПАРУСа\t2,5\t3,1 3,2 3,3 3,4 3,5 2,5\t6\t6\n"
    "Борис\t-\n"
    "Анна\tУСы\t4,5\t3,4 3,5 4,5\t3\t9\n"
    "Борис\tСУп\t4,4\t3,5 3,4 4,4\t3\t3\n";

// Plays up to 12 turns, choosing a move by the turn's number and passing at turn 3, keeps every
// position, then undoes back to the start and redoes to the end, checking each position on the
// way.
TEST(GameRecord, PlayedAndUndoneToTheStartGivesBackEveryPosition) {
    const auto index = indexOf(winWords({"ПАРУСА", "УСЫ", "СУП", "ПАР", "РАК", "КАРП", "ПУСК"}));
    game::GameRecord record(game::startPosition(win("ПАРУС")), {"Анна", "Борис"});
    // seen[0] is the start, so seen[n] is the position after n turns.
    std::vector<game::Position> seen{record.current()};
    for (int turn = 0; turn < 12 && !record.current().isOver(); ++turn) {
        const auto moves = game::legalMoves(record.current(), index);
        // Passing when no move is left keeps the game going until it is over or 12 turns are
        // played.
        if (moves.empty() || turn == 3) record.pass();
        else record.play(moves[static_cast<std::size_t>(turn) % moves.size()]);
        seen.push_back(record.current());
    }
    // Ensures the undo loop has at least five turns to take back.
    ASSERT_GE(seen.size(), 6u);
    for (std::size_t i = seen.size() - 1; i > 0; --i) {
        ASSERT_TRUE(record.undo());
        EXPECT_EQ(record.current(), seen[i - 1]) << "after undoing to " << i - 1;
    }
    // At the start nothing is left to undo.
    EXPECT_FALSE(record.undo());
    while (record.redo()) EXPECT_EQ(record.current(), seen[record.played()]);
    EXPECT_EQ(record.played(), seen.size() - 1);
}

// Two passes, one undone, then a move: the undone pass must be dropped from the turns, leaving the
// first pass and the new move.
TEST(GameRecord, ATurnAfterUndoReplacesTheUndoneTurns) {
    game::GameRecord record(game::startPosition(win("ПАРУС")));
    record.pass();
    record.pass();
    ASSERT_TRUE(record.undo());
    ASSERT_TRUE(record.canRedo());
    record.play(*game::parseTurn(record.current(), "УСы 2,5").move);
    EXPECT_FALSE(record.canRedo());
    EXPECT_EQ(record.turns().size(), 2u);
    // After the first pass it is the second player's turn, and the three-letter УСы scores 3 for
    // player 1.
    EXPECT_EQ(record.current().score(1), 3);
}

TEST(GameFile, ReadAndWrittenBackIsTheSameToTheByte) {
    // Анна scores 6 and then 3 for 9, Борис passes and then scores 3; after four turns the first
    // player is to move again.
    const game::GameRecord record = game::parseRecord(kGameFile, "game.txt");
    EXPECT_EQ(record.current().score(0), 9);
    EXPECT_EQ(record.current().score(1), 3);
    EXPECT_EQ(record.current().toMove(), 0);
    EXPECT_EQ(game::recordText(record), kGameFile);
}

TEST(GameFile, CrLfEmptyLinesAndMissingNamesAreRead) {
    std::string crlf;
    // Each line feed becomes CR LF CR LF, so every line has a CR ending and is followed by an
    // empty line; the text written back must be the plain LF form.
    for (char c : kGameFile) crlf += c == '\n' ? std::string("\r\n\r\n") : std::string(1, c);
    EXPECT_EQ(game::recordText(game::parseRecord(crlf, "game.txt")), kGameFile);

    // A file without #played or player names is written back with an empty #played line and the
    // names "1" and "2", which the turn line uses.
    const std::string bare = "#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n1\tУСы\t2,5\t3,4 3,5 2,5\t3\t3\n";
    EXPECT_EQ(game::recordText(game::parseRecord(bare, "game.txt")),
              "#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n#played\n#player1 1\n#player2 2\n"
              "1\tУСы\t2,5\t3,4 3,5 2,5\t3\t3\n");
}

TEST(GameFile, SavedAtomicallyAndReadBack) {
    TempDir dir;
    game::GameRecord record = game::parseRecord(kGameFile, "game.txt");
    // Undoing drops Борис's last turn, so the file written ends just before its line.
    record.undo();  // an undone turn is not saved
    game::writeRecord("game.txt", record);
    const std::string saved = dir.read("game.txt");
    EXPECT_EQ(saved, kGameFile.substr(0, kGameFile.rfind("Борис\tСУп")));
    EXPECT_EQ(game::recordText(game::readRecord("game.txt")), saved);
    // Only game.txt may be left in the directory after the write.
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"game.txt"});
}

// The error is expected without the "game.txt:" prefix: the line number, a colon and the message.
struct Fault {
    const char* name;
    std::string text;
    std::string error;
};

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

std::string head(const std::string& turns) {
    return "#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n#played ПАРУС\n#player1 Анна\n#player2 Борис\n" + turns;
}

class ReadingFaults : public testing::TestWithParam<Fault> {};

TEST_P(ReadingFaults, StopTheReadingAtTheirLine) {
    try {
        game::parseRecord(GetParam().text, "game.txt");
        FAIL() << "read without a fault";
    } catch (const game::RecordError& e) {
        // The message must be the file name, a colon, the line number and the text.
        EXPECT_EQ(std::string(e.what()), "game.txt:" + GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(GameFile, ReadingFaults, testing::Values(
    Fault{"Empty", "", "1: not a game record: the first line must be #wordgrid-game 1"},
    Fault{"EmptyLinesOnly", "\n\r\n\n", "1: not a game record: the first line must be #wordgrid-game 1"},
    Fault{"OtherFormat", "#wordgrid-game 2\n", "1: not a game record: the first line must be #wordgrid-game 1"},
    Fault{"NoPosition", "#wordgrid-game 1\n#played ПАРУС\nАнна\t-\n", "3: no #position line before the turns"},
    Fault{"ShortRow", "#wordgrid-game 1\n#position ..../...../ПАРУС/...../.....\n",
          "2: #position needs five rows of five letters А to Я or '.', separated by '/'"},
    Fault{"LatinLetter", "#wordgrid-game 1\n#position ...../...../PARUS/...../.....\n",
          "2: #position needs five rows of five letters А to Я or '.', separated by '/'"},
    Fault{"BadPlayedWord", "#wordgrid-game 1\n#played ПАРУС1\n", "2: \"ПАРУС1\" is no word of 2 to 25 letters А to Я"},
    Fault{"SecondPosition", head("#position ...../...../...../...../.....\n"), "6: a second #position line"},
    Fault{"HeaderAfterTurns", head("Анна\t-\n#player1 Вера\n"), "7: a header line after the turns"},
    Fault{"SameNames", "#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n#player1 А\n#player2 А\n",
          "4: both players are called А"},
    Fault{"WrongPlayer", head("Борис\t-\n"), "6: it is Анна's turn, not Борис's"},
    Fault{"UnknownPlayer", head("Вера\t-\n"), "6: no player is called Вера"},
    Fault{"FieldCount", head("Анна\tУСы\t2,5\n"), "6: a turn has the name and '-', or six fields separated by tabs, not 3"},
    Fault{"PassSign", head("Анна\tпас\n"), "6: a turn of two fields is a pass, '-', not \"пас\""},
    Fault{"CellOutside", head("Анна\tУСы\t2,6\t3,4 3,5 2,6\t3\t3\n"), "6: \"2,6\" is no cell: row,column from 1 to 5"},
    Fault{"PathMalformed", head("Анна\tУСы\t2,5\t3,4,3,5 2,5\t3\t3\n"), "6: \"3,4,3,5 2,5\" is no path: cells row,column separated by blanks"},
    Fault{"CellNotEmpty", head("Анна\tУСы\t3,5\t3,4 3,5 3,5\t3\t3\n"), "6: cell 3,5 is not empty"},
    Fault{"MarkedLetterElsewhere", head("Анна\tуСЫ\t2,5\t3,4 3,5 2,5\t3\t3\n"),
          "6: the new letter's cell 2,5 is not where the word's lower-case letter is on the path"},
    Fault{"NotAdjacent", head("Анна\tПРа\t2,3\t3,1 3,3 2,3\t3\t3\n"), "6: cells 3,1 and 3,3 on the path are not adjacent"},
    Fault{"WrongLetters", head("Анна\tУСы\t2,4\t3,3 3,4 2,4\t3\t3\n"), "6: cell 3,3 holds Р, not У"},
    Fault{"PlayedAlready", head("Анна\tУСы\t2,5\t3,4 3,5 2,5\t3\t3\nБорис\tУСы\t4,5\t3,4 3,5 4,5\t3\t3\n"),
          "7: УСЫ has been played already"},
    Fault{"StartWordAgain", head("Анна\tПАРУс\t2,5\t3,1 3,2 3,3 3,4 2,5\t5\t5\n"), "6: ПАРУС has been played already"},
    Fault{"WrongScore", head("Анна\tУСы\t2,5\t3,4 3,5 2,5\t4\t3\n"), "6: the score is 3, not 4"},
    Fault{"WrongTotal", head("Анна\tУСы\t2,5\t3,4 3,5 2,5\t3\t3\nБорис\t-\nАнна\tУСы\t4,5\t3,4 3,5 4,5\t3\t3\n"),
          "8: УСЫ has been played already"},
    Fault{"WrongRunningTotal", head("Анна\tУСы\t2,5\t3,4 3,5 2,5\t3\t3\nБорис\t-\nАнна\tСУп\t4,4\t3,5 3,4 4,4\t3\t3\n"),
          "8: the total is 6, not 3"},
    Fault{"AfterTheEnd", head("Анна\t-\nБорис\t-\nАнна\t-\n"), "8: the game is over"},
    Fault{"UnknownRule", head("#rule colour red\n"), "6: \"colour\" is no rule: min-length, passes or clock"},
    Fault{"MinLengthOutOfRange", head("#rule min-length 5\n"), "6: #rule min-length takes 2, 3 or 4, not \"5\""},
    Fault{"PassesUnknown", head("#rule passes sometimes\n"), "6: #rule passes takes any or forced, not \"sometimes\""},
    Fault{"ClockTooShort", head("#rule clock 1\n"), "6: #rule clock takes seconds from 5 to 3600, not \"1\""},
    Fault{"SecondRule", head("#rule min-length 3\n#rule min-length 3\n"), "7: a second #rule min-length line"},
    Fault{"WordUnderTheMinimum", head("#rule min-length 4\nАнна\tУСы\t2,5\t3,4 3,5 2,5\t3\t3\n"),
          "7: \"УСы\" is too short: this game's words have 4 letters or more"},
    Fault{"PassOnTimeWithoutAClock", head("Анна\t-\ttime\n"), "6: a pass on time in a game without a clock"},
    Fault{"NotUtf8", head("Анна\t\xff\n"), "6: not UTF-8 text"},
    Fault{"LongLine", head(std::string(5000, '\t') + "\n"), "6: a line longer than 4096 bytes"},
    // A header line is written back as it was read: one that a CR, NUL, ESC or another
    // control character ends or holds would not be the same the next time.
    Fault{"HeaderWithCr", head("").substr(0, 17) + "#event club\r\r\n", "2: a header line may not hold a tab or another control character"},
    Fault{"HeaderWithNul", head(std::string("#event a\0b\n", 11)), "6: a header line may not hold a tab or another control character"},
    Fault{"HeaderWithEsc", head("#event \x1b[31mred\n"), "6: a header line may not hold a tab or another control character"},
    Fault{"HeaderWithTab", head("#event club\tnight\n"), "6: a header line may not hold a tab or another control character"},
    Fault{"HeaderWithDel", head("#event \x7f\n"), "6: a header line may not hold a tab or another control character"},
    Fault{"HeaderWithC1", head("#event \xc2\x85\n"), "6: a header line may not hold a tab or another control character"},
    Fault{"NameWithCr", "#wordgrid-game 1\n#player1 Анна\r\r\n", "2: a header line may not hold a tab or another control character"},
    Fault{"PlayedWithEsc", "#wordgrid-game 1\n#played ПАРУС\x1b\n", "2: a header line may not hold a tab or another control character"},
    // What a line held is shown escaped, whole: a NUL does not cut the message short.
    Fault{"NulInName", head(std::string("Ан\0на\t-\n", 12)), "6: no player is called Ан\\x00на"},
    Fault{"EscInWord", head("Анна\tУС\x1bы\t2,5\t3,4 3,5 2,5\t3\t3\n"), "6: \"УС\\x1Bы\" is no marked word: 2 to 25 letters А to Я, the new letter alone in lower case"},
    Fault{"NulInPass", head(std::string("Анна\t-\0\n", 12)), "6: a turn of two fields is a pass, '-', not \"-\\x00\""},
    Fault{"LongScore", head("Анна\tУСы\t2,5\t3,4 3,5 2,5\t" + std::string(300, '7') + "\t3\n"),
          "6: the score is 3, not " + std::string(120, '7') + "\u2026"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every header line read is written back with the same bytes, and the file written reads
// back to itself: the exact form holds for whatever the reader lets through.
TEST(GameFile, AcceptedHeadersAreWrittenBackAsTheyWereRead) {
    // Accepted header lines include an unknown name, doubled and trailing blanks, a bare "#" and a
    // second format line.
    for (const std::string other : {"#event club night", "#event  two blanks and a trailing one ", "#", "#wordgrid-game 1",
                                    "#другое заголовок ё", "#player3 Вера", "#played2"}) {
        SCOPED_TRACE(other);
        // The line under test takes the place of the #event line, with the turns unchanged.
        const std::string text = kGameFile.substr(0, kGameFile.find("#event")) + other + "\n" +
                                 kGameFile.substr(kGameFile.find("Анна\tПАРУСа"));
        const std::string written = game::recordText(game::parseRecord(text, "game.txt"));
        EXPECT_EQ(written, text);
        // A second round trip must give the same bytes again.
        EXPECT_EQ(game::recordText(game::parseRecord(written, "game.txt")), written);
    }
}

// A typed turn is echoed in its messages escaped and cut: bytes that are not UTF-8, control
// characters, a path of any length.
TEST(GameFile, ATypedTurnIsEchoedEscapedAndCut) {
    const game::Position start = game::startPosition(win("ПАРУС"));
    // Bytes that are not UTF-8 and the ESC control are shown as \x escapes.
    EXPECT_EQ(game::parseTurn(start, "\xff\xfe\x1b 2,5").error, "\"\\xFF\\xFE\\x1B\" is no marked word");
    EXPECT_EQ(game::parseTurn(start, "УСы 2,\x07").error, "\"2,\\x07\" is no cell: row,column from 1 to 5");
    std::string path;
    while (path.size() < 80'000) path += "3,4 ";
    // The trailing "x" makes the whole path malformed.
    const std::string error = game::parseTurn(start, "УСы 2,5 " + path + "x").error.text();
    EXPECT_EQ(error, "\"" + path.substr(0, 120) + "\u2026\" is no path: cells row,column separated by blanks");
}

TEST(GameFile, HostileFilesAreRefusedAtOnce) {
    TempDir dir;
    // One byte over kLargestRecord, which the message gives as 262144.
    dir.write("big.txt", std::string(game::kLargestRecord + 1, 'x'));
    dir.write("game.txt", kGameFile);
    std::filesystem::create_symlink("game.txt", dir.path() / "link.txt");
    std::filesystem::create_directory(dir.path() / "folder");
    // The test stops here unless the FIFO could be made; readRecord must refuse it as not a
    // regular file.
    ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
    const std::pair<const char*, const char*> cases[] = {
        {"big.txt", "big.txt: larger than 262144 bytes"},
        {"link.txt", "link.txt: a symbolic link, not a file"},
        {"folder", "folder: not a regular file"},
        {"fifo", "fifo: not a regular file"},
        {"missing.txt", "File not found: missing.txt"},
    };
    for (const auto& [name, error] : cases) {
        try {
            game::readRecord(name);
            ADD_FAILURE() << name << " was read";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(std::string(e.what()), error);
        }
    }
}

}  // namespace
