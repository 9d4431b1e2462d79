// gridsolve's game commands as processes: a new game, its status, its legal moves, turns
// played and taken back, and the faults with their exit statuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"

namespace {

// Unlike the analysis helper, this one always adds --batch after the binary.
ProcessResult gridsolve(const std::vector<std::string>& args) {
    std::vector<std::string> argv{GRIDSOLVE_BINARY, "--batch"};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProcess(argv);
}

// Each test gets a fresh directory with a four-word dictionary and a game started from lower-case
// "парус", which the file stores as ПАРУС.
class GameBatch : public testing::Test {
protected:
    void SetUp() override {
        dir.write("MORVIKD6.TXT", wordFile({"УСЫ", "ПАРУС", "СУП", "ПАРУСА"}));
        // ASSERT inside SetUp stops the test if the game cannot be made.
        ASSERT_EQ(gridsolve({"--new", "game.txt", "--start", "парус", "--players", "Анна,Борис"}).status, 0);
    }
    TempDir dir;
};

TEST_F(GameBatch, AGamePlayedTurnByTurn) {
    // The header, the position in rows joined by '/', the played start word, and the two players;
    // no turns yet.
    EXPECT_EQ(dir.read("game.txt"),
              "#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n#played ПАРУС\n#player1 Анна\n#player2 Борис\n");
    auto all = gridsolve({"--game", "game.txt", "--all"});
    // --all lists every legal move as word, new cell and path. Each word appears at both free
    // cells next to its last letter.
    EXPECT_EQ(all.out,
              "ПАРУСа\t2,5\t3,1 3,2 3,3 3,4 3,5 2,5\nПАРУСа\t4,5\t3,1 3,2 3,3 3,4 3,5 4,5\n"
              "СУп\t2,4\t3,5 3,4 2,4\nСУп\t4,4\t3,5 3,4 4,4\nУСы\t2,5\t3,4 3,5 2,5\nУСы\t4,5\t3,4 3,5 4,5\n");

    auto played = gridsolve({"--game", "game.txt", "--play", "ПАРУСа 2,5"});
    EXPECT_EQ(played.status, 0) << played.err;
    // The board is printed with the new А in row 2, then the scores, and ПАРУСа's 6 letters give
    // Анна 6.
    EXPECT_EQ(played.out, ".....\n....А\nПАРУС\n.....\n.....\nАнна\t6\nБорис\t0\nTo move: Борис\n");
    EXPECT_EQ(gridsolve({"--game", "game.txt", "--play", "-"}).status, 0);
    // A full path may follow the cell. It starts at 3,5, the С, and ends at 4,4.
    EXPECT_EQ(gridsolve({"--game", "game.txt", "--play", "СУп 4,4 3,5 3,4 4,4"}).status, 0);
    EXPECT_EQ(dir.read("game.txt"),
              "#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n#played ПАРУС\n#player1 Анна\n#player2 Борис\n"
              "Анна\tПАРУСа\t2,5\t3,1 3,2 3,3 3,4 3,5 2,5\t6\t6\nБорис\t-\nАнна\tСУп\t4,4\t3,5 3,4 4,4\t3\t9\n");
    // ПАРУСа and СУп have been played and cell 2,5 is filled, so only УСы at 4,5 remains.
    EXPECT_EQ(gridsolve({"--game", "game.txt", "--all"}).out, "УСы\t4,5\t3,4 3,5 4,5\n") << "played words are left out";

    // --undo removes only the last turn, so Анна is to move again with 6 points.
    EXPECT_EQ(gridsolve({"--game", "game.txt", "--undo"}).status, 0);
    EXPECT_EQ(gridsolve({"--game", "game.txt"}).out, ".....\n....А\nПАРУС\n.....\n.....\nАнна\t6\nБорис\t0\nTo move: Анна\n");
    // Борис passed, and now Анна passes too: the game is over.
    EXPECT_EQ(gridsolve({"--game", "game.txt", "--play", "-"}).out,
              ".....\n....А\nПАРУС\n.....\n.....\nАнна\t6\nБорис\t0\nGame over: Анна wins by 6\n");
    // Any turn after the end is refused with an error that names the game file.
    EXPECT_EQ(gridsolve({"--game", "game.txt", "--play", "-"}).err, "game.txt: the game is over\n");
    // No other file appears: all of these commands worked on game.txt in place.
    EXPECT_EQ(dir.fileNames(), (std::vector<std::string>{"MORVIKD6.TXT", "game.txt"}));
}

TEST_F(GameBatch, AnIllegalTurnChangesNothing) {
    const std::string before = dir.read("game.txt");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"--game", "game.txt", "--play", "ПАРУс 2,5"}, 1, "game.txt: ПАРУС has been played already\n"},
        {{"--game", "game.txt", "--play", "УСы 3,5"}, 1, "game.txt: cell 3,5 is not empty\n"},
        {{"--game", "game.txt", "--play", "ЫЫы 1,1"}, 1, "game.txt: no path reads ЫЫы through cell 1,1\n"},
        {{"--game", "game.txt", "--play", "УСы 2,5 3,4 2,5"}, 1, "game.txt: the path has 2 cells for a word of 3 letters\n"},
        {{"--game", "game.txt", "--undo"}, 1, "game.txt: there is no turn to take back\n"},
        {{"--game", "missing.txt"}, 1, "File not found: missing.txt\n"},
        {{"--new", "game.txt", "--start", "парус"}, 1, "game.txt: the file exists already\n"},
        {{"--new", "other.txt", "--start", "кот"}, 2, "gridsolve: --start takes a word of five letters А to Я, or random, not 'кот'\n"},
        {{"--new", "other.txt", "--start", "ПАРУС", "--players", "Анна"}, 2, "gridsolve: --players takes two names separated by a comma\n"},
    };
    // Every case fails with its own message and prints nothing to stdout.
    for (const Case& c : cases) {
        const ProcessResult r = gridsolve(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back();
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
    // None of the refused commands touched game.txt, and other.txt was never created, not even by
    // the bad --players.
    EXPECT_EQ(dir.read("game.txt"), before);
    EXPECT_FALSE(dir.exists("other.txt"));
}

TEST_F(GameBatch, ADamagedFileIsReportedAtItsLine) {
    dir.write("bad.txt", "#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n\nБорис\t-\n");
    const ProcessResult r = gridsolve({"--game", "bad.txt", "--play", "-"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "bad.txt:4: no player is called Борис\n");
    // A damaged file is reported but never rewritten.
    EXPECT_EQ(dir.read("bad.txt"), "#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n\nБорис\t-\n");
}

// Words of four letters or more, and a pass only without a move: ПАРУСа is Анна's one
// move, and Борис, with УСы and СУп too short, has none.
TEST_F(GameBatch, AGameUnderItsOwnRules) {
    const ProcessResult made =
        gridsolve({"--new", "rules.txt", "--start", "парус", "--players", "Анна,Борис", "--min-length", "4", "--passes", "forced"});
    ASSERT_EQ(made.status, 0) << made.err;
    // Each rule that differs is written as its own #rule line after the players.
    EXPECT_EQ(dir.read("rules.txt"), "#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n#played ПАРУС\n#player1 Анна\n"
                                     "#player2 Борис\n#rule min-length 4\n#rule passes forced\n");
    // With a minimum of four letters, only the two ПАРУСа moves remain legal.
    EXPECT_EQ(gridsolve({"--game", "rules.txt", "--all"}).out,
              "ПАРУСа\t2,5\t3,1 3,2 3,3 3,4 3,5 2,5\nПАРУСа\t4,5\t3,1 3,2 3,3 3,4 3,5 4,5\n");
    const struct {
        std::string turn;
        std::string err;
    } refused[] = {
        {"УСы 2,5", "rules.txt: \"УСы\" is too short: this game's words have 4 letters or more\n"},
        {"-", "rules.txt: a move exists: this game allows a pass only without one\n"},
    };
    for (const auto& r : refused) {
        const ProcessResult played = gridsolve({"--game", "rules.txt", "--play", r.turn});
        EXPECT_EQ(played.status, 1);
        EXPECT_EQ(played.err, r.err);
    }
    EXPECT_EQ(gridsolve({"--game", "rules.txt", "--play", "ПАРУСа 2,5"}).status, 0);
    EXPECT_EQ(gridsolve({"--game", "rules.txt", "--play", "-"}).status, 0);
    // Reading the file again checks the stored pass, which is legal because Борис has no move.
    EXPECT_EQ(gridsolve({"--game", "rules.txt"}).status, 0) << "read again, the pass stands";

    // A minimum length of 5 is refused with status 2, and no file is made.
    const ProcessResult bad = gridsolve({"--new", "other.txt", "--start", "парус", "--min-length", "5"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--min-length takes 2, 3 or 4, not '5'"), std::string::npos) << bad.err;
    EXPECT_FALSE(dir.exists("other.txt"));
}

TEST_F(GameBatch, ARandomStartIsAFiveLetterWordOfTheDictionary) {
    // ПАРУС is the dictionary's only five-letter word, since ПАРУСА has six letters and УСЫ and
    // СУП three, so a random start must pick it.
    const ProcessResult r = gridsolve({"--new", "random.txt", "--start", "random"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(dir.read("random.txt").find("#played ПАРУС\n"), std::string::npos);
}

TEST(GameBatchUsage, OptionsThatDoNotGoTogetherExitWithTwo) {
    TempDir dir;
    // These combinations exit with 2 before any file is read or written, which is why the
    // directory can stay empty.
    const std::vector<std::vector<std::string>> cases = {
        {"--game", "a.txt", "--new", "b.txt", "--start", "ПАРУС"},
        {"--game", "a.txt", "--play", "-", "--undo"},
        {"--game", "a.txt", "--all", "--undo"},
        {"--game", "a.txt", "--length", "5"},
        {"--new", "b.txt"},
        {"--play", "-"},
        {"--start", "ПАРУС"},
    };
    for (const auto& args : cases) {
        const ProcessResult r = gridsolve(args);
        EXPECT_EQ(r.status, 2) << args[0] << ' ' << args[1];
        EXPECT_EQ(r.out, "");
    }
    // The same start without --batch also exits with 2 and writes no file.
    const ProcessResult windowOnly = runProcess({GRIDSOLVE_BINARY, "--new", "b.txt", "--start", "ПАРУС"});
    EXPECT_EQ(windowOnly.status, 2);
    EXPECT_TRUE(dir.fileNames().empty());
    // --game alone is for the window: without a display it says so, not how to use it.
    const ProcessResult inWindow =
        runProcess({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", GRIDSOLVE_BINARY, "--game", "a.txt"});
    EXPECT_EQ(inWindow.status, 1);
    EXPECT_NE(inWindow.err.find("no display"), std::string::npos) << inWindow.err;
}

}  // namespace
