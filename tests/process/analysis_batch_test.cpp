// gridsolve --batch --best and --selfplay as processes: the ranked moves of a game file,
// games between computer players, and their errors.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"

namespace {

// Prepends the gridsolve binary to the arguments and runs it as a child process. Unlike the helper
// in the game tests, it adds no --batch, so every call here spells it out.
ProcessResult gridsolve(const std::vector<std::string>& args) {
    std::vector<std::string> argv{GRIDSOLVE_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProcess(argv);
}

// Splits at '\n' with std::getline: a trailing newline adds no empty last line, and an empty text
// gives no lines at all.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Splits at every tab, so n tabs always give n + 1 fields: "a\tb\t" gives {"a", "b", ""}, and an
// empty line gives one empty field.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    // Whatever follows the last tab, or the whole line when there is none, is always the final
    // field.
    fields.push_back(line.substr(start));
    return fields;
}

// From КОТИК in the middle row: ТОКИ scores 4 and leaves a ТОК; a ТОК scores 3 and leaves
// a ТОКИ. Then nothing is left.
const std::string kTrapWords = wordFile({"КОТИК", "ТОКИ", "ТОК"});

// Each row holds the word with its new letter in lower case, the new cell, the path, the word's
// score, its value, and how far the search went. At depth 1 the value is just the score. At depth
// 2 the opponent's best reply is taken off: ТОКи gives 4 − 3 = 1 and ТОк gives 3 − 4 = −1.
TEST(AnalysisBatch, RanksTheMovesOfAGameBestFirst) {
    struct Case {
        std::vector<std::string> options;
        std::string expectedOut;
    };
    const std::string longFirst = "ТОКи\t2,1\t3,3 3,2 3,1 2,1\t4\t1\t";
    const Case cases[] = {
        {{"--depth", "1"},
         "ТОКи\t2,1\t3,3 3,2 3,1 2,1\t4\t4\tdepth 1\nТОКи\t4,1\t3,3 3,2 3,1 4,1\t4\t4\tdepth 1\n"
         "ТОк\t2,2\t3,3 3,2 2,2\t3\t3\tdepth 1\nТОк\t4,2\t3,3 3,2 4,2\t3\t3\tdepth 1\n"
         "тОК\t2,2\t2,2 3,2 3,1\t3\t3\tdepth 1\nтОК\t4,2\t4,2 3,2 3,1\t3\t3\tdepth 1\n"},
        {{"--depth=2"},
         "ТОКи\t2,1\t3,3 3,2 3,1 2,1\t4\t1\tdepth 2\nТОКи\t4,1\t3,3 3,2 3,1 4,1\t4\t1\tdepth 2\n"
         "ТОк\t2,2\t3,3 3,2 2,2\t3\t-1\tdepth 2\nТОк\t4,2\t3,3 3,2 4,2\t3\t-1\tdepth 2\n"
         "тОК\t2,2\t2,2 3,2 3,1\t3\t-1\tdepth 2\nтОК\t4,2\t4,2 3,2 3,1\t3\t-1\tdepth 2\n"},
    };
    // Depth 3, --exact, --seconds and the default all print the depth-2 values labelled exact,
    // because nothing is left after two moves and a deeper search reaches the end of the game.
    const std::string exactOut =
        "ТОКи\t2,1\t3,3 3,2 3,1 2,1\t4\t1\texact\nТОКи\t4,1\t3,3 3,2 3,1 4,1\t4\t1\texact\n"
        "ТОк\t2,2\t3,3 3,2 2,2\t3\t-1\texact\nТОк\t4,2\t3,3 3,2 4,2\t3\t-1\texact\n"
        "тОК\t2,2\t2,2 3,2 3,1\t3\t-1\texact\nтОК\t4,2\t4,2 3,2 3,1\t3\t-1\texact\n";
    TempDir dir;
    dir.write("MORVIKD6.TXT", kTrapWords);
    // КОТИК becomes the middle row. This is an ASSERT because every later run reads game.txt.
    ASSERT_EQ(gridsolve({"--batch", "--new", "game.txt", "--start", "КОТИК"}).status, 0);
    // A snapshot, so that check can prove --best never rewrites the game file.
    std::string game = dir.read("game.txt");
    // Runs --best with the given options and demands status 0, the exact stdout, an empty stderr
    // and an unchanged game file. The trace names the first option, or "default".
    auto check = [&](std::vector<std::string> options, const std::string& expected) {
        SCOPED_TRACE(options.empty() ? "default" : options[0]);
        std::vector<std::string> args{"--batch", "--game", "game.txt", "--best"};
        args.insert(args.end(), options.begin(), options.end());
        const ProcessResult outcome = gridsolve(args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, expected);
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(dir.read("game.txt"), game);
    };
    for (const Case& c : cases) check(c.options, c.expectedOut);
    check({"--depth", "3"}, exactOut);
    check({"--exact"}, exactOut);
    check({"--seconds", "5"}, exactOut);
    check({}, exactOut);

    // A finished game has no moves to rank.
    ASSERT_EQ(gridsolve({"--batch", "--game", "game.txt", "--play", "-"}).status, 0);
    // The second pass in a row ends the game, as two passes do in the game tests.
    ASSERT_EQ(gridsolve({"--batch", "--game", "game.txt", "--play", "-"}).status, 0);
    // The passes changed the file, so the snapshot that check compares against is taken again.
    game = dir.read("game.txt");
    // A finished game prints no rows at all, not even a header.
    check({"--exact"}, "");
}

// Each review row gives the turn, the player, the move and cell played with its value, the best
// move and cell with its value, the loss between them, a label and the search. Анна's ТОк is worth
// −1 against ТОКи's 1, a loss of 2.
TEST(AnalysisBatch, ReviewsEveryTurnOfAGameOnAnyNumberOfThreads) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", kTrapWords);
    ASSERT_EQ(gridsolve({"--batch", "--new", "game.txt", "--start", "КОТИК", "--players", "Анна,Борис"}).status, 0);
    // Анна takes the trap, Борис the longer word; then neither has a move.
    for (const char* turn : {"ТОк 2,2", "ТОКи 2,1", "-", "-"})
        ASSERT_EQ(gridsolve({"--batch", "--game", "game.txt", "--play", turn}).status, 0) << turn;
    const std::string game = dir.read("game.txt");
    // After a blank line comes one line per player. The first number is each player's turn count,
    // 2, and the second matches the sum of their losses: 2 for Анна, 0 for Борис.
    const std::string sums = "\nАнна\t2\t2\t1\t1\t0\t0\nБорис\t2\t0\t2\t0\t0\t0\n";
    const std::string exact =
        "1\tАнна\tТОк\t2,2\t-1\tТОКи\t2,1\t1\t2\tinaccuracy\texact\n"
        "2\tБорис\tТОКи\t2,1\t4\tТОКи\t1,2\t4\t0\tbest\texact\n"
        "3\tАнна\t-\t-\t0\t-\t-\t0\t0\tbest\texact\n"
        "4\tБорис\t-\t-\t0\t-\t-\t0\t0\tbest\texact\n" + sums;
    // At depth 1, Анна's ТОк is worth its score 3 against ТОКи's 4, so her loss and her sum drop
    // to 1. The passes at turns 3 and 4 are still labelled exact.
    const std::string depthOne =
        "1\tАнна\tТОк\t2,2\t3\tТОКи\t2,1\t4\t1\tinaccuracy\tdepth 1\n"
        "2\tБорис\tТОКи\t2,1\t4\tТОКи\t1,2\t4\t0\tbest\tdepth 1\n"
        "3\tАнна\t-\t-\t0\t-\t-\t0\t0\tbest\texact\n"
        "4\tБорис\t-\t-\t0\t-\t-\t0\t0\tbest\texact\n"
        "\nАнна\t2\t1\t1\t1\t0\t0\nБорис\t2\t0\t2\t0\t0\t0\n";
    struct Case {
        std::vector<std::string> options;
        std::string expected;
    };
    // One, two or four threads print the same text. --threads=4 without --exact is exact too,
    // because the default search reaches the end of this short game.
    const Case cases[] = {
        {{"--exact"}, exact},
        {{"--exact", "--threads", "1"}, exact},
        {{"--exact", "--threads", "2"}, exact},
        {{"--threads=4"}, exact},
        {{"--depth", "1", "--threads", "2"}, depthOne},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--batch", "--game", "game.txt", "--review"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // The trace names the last option; two cases end in "2".
        SCOPED_TRACE(args.back());
        const ProcessResult outcome = gridsolve(args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, c.expected);
        EXPECT_EQ(outcome.err, "");
    }
    // No review option writes the game file.
    EXPECT_EQ(dir.read("game.txt"), game);

    // A file that does not read says why, as the other game commands do.
    dir.write("broken.txt", "#wordgrid-game 1\nnonsense\n");
    const ProcessResult broken = gridsolve({"--batch", "--game", "broken.txt", "--review"});
    EXPECT_EQ(broken.status, 1);
    // rfind(prefix, 0) == 0 means stderr starts with the file name and a colon.
    EXPECT_EQ(broken.err.rfind("broken.txt:", 0), 0U) << broken.err;
    EXPECT_EQ(broken.out, "");
}

TEST(AnalysisBatch, PlaysGamesBetweenComputerPlayersAndSumsThemUp) {
    TempDir dir;
    // The dictionary has two five-letter words, so a game may start from either.
    dir.write("MORVIKD6.TXT", wordFile({"КОТИК", "КАТОК", "ТОКИ", "ТОК", "КОТ", "ОКО", "ТИК", "КИТ", "КОК", "ОК"}));
    const std::vector<std::string> args{"--batch", "--selfplay", "5", "--players", "greedy,beginner", "--seed", "9"};
    const ProcessResult outcome = gridsolve(args);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    const auto lines = linesOf(outcome.out);
    // Five game lines, then a header, then one summary line for each of the two players.
    ASSERT_EQ(lines.size(), 5U + 3U);
    for (int g = 0; g < 5; ++g) {
        // Fields: game number, start word, first player, second player, the first player's score,
        // the second player's score, and the winner.
        const auto fields = fieldsOf(lines[static_cast<std::size_t>(g)]);
        ASSERT_EQ(fields.size(), 7U) << lines[static_cast<std::size_t>(g)];
        EXPECT_EQ(fields[0], std::to_string(g + 1));
        EXPECT_TRUE(fields[1] == "КОТИК" || fields[1] == "КАТОК") << fields[1];
        // First moves alternate.
        EXPECT_EQ(fields[2], g % 2 == 0 ? "greedy" : "beginner");
        EXPECT_EQ(fields[3], g % 2 == 0 ? "beginner" : "greedy");
        const int first = std::stoi(fields[4]), second = std::stoi(fields[5]);
        // A higher score names its player, and equal scores give "draw".
        EXPECT_EQ(fields[6], first > second ? fields[2] : first < second ? fields[3] : "draw");
    }
    EXPECT_EQ(lines[5], "player\twins\tdraws\tlosses\tmean margin\tms per move");
    const auto greedy = fieldsOf(lines[6]), beginner = fieldsOf(lines[7]);
    ASSERT_EQ(greedy.size(), 6U);
    ASSERT_EQ(beginner.size(), 6U);
    EXPECT_EQ(greedy[0], "greedy");
    EXPECT_EQ(beginner[0], "beginner");
    // Each of the five games counts once for greedy, as a win, a draw or a loss.
    EXPECT_EQ(std::stoi(greedy[1]) + std::stoi(greedy[2]) + std::stoi(greedy[3]), 5);
    // The two summaries mirror each other: greedy's wins are beginner's losses, the draws are
    // equal, and the mean margins have opposite signs.
    EXPECT_EQ(greedy[1], beginner[3]);
    EXPECT_EQ(greedy[2], beginner[2]);
    EXPECT_DOUBLE_EQ(std::stod(greedy[4]), -std::stod(beginner[4]));

    // The same seed plays the same games.
    const ProcessResult again = gridsolve(args);
    // Only the first and last game lines are compared. The summary's ms-per-move column depends on
    // timing.
    EXPECT_EQ(linesOf(again.out).front(), lines.front());
    EXPECT_EQ(linesOf(again.out)[4], lines[4]);

    // The strong player by default, against the greedy one.
    const ProcessResult strong = gridsolve({"--batch", "--selfplay", "2", "--seconds", "0.2"});
    ASSERT_EQ(strong.status, 0) << strong.err;
    const auto strongLines = linesOf(strong.out);
    ASSERT_EQ(strongLines.size(), 5U);
    EXPECT_EQ(fieldsOf(strongLines[3])[0], "strong");
    EXPECT_EQ(fieldsOf(strongLines[4])[0], "greedy");
}

// Option faults exit with 2 and an error starting "gridsolve: ". Files that cannot be read exit
// with 1 and an error that names them.
TEST(AnalysisBatch, BadOptionsExitWithTwoAndBadFilesWithOne) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string errStart;
    };
    const Case cases[] = {
        {"--best without a game", {"--batch", "--best"}, 2, "gridsolve: --best goes with --game"},
        {"--best with --all", {"--batch", "--game", "game.txt", "--best", "--all"}, 2, "gridsolve: --best "},
        {"depth 0", {"--batch", "--game", "game.txt", "--best", "--depth", "0"}, 2, "gridsolve: --depth "},
        {"depth 26", {"--batch", "--game", "game.txt", "--best", "--depth", "26"}, 2, "gridsolve: --depth "},
        {"depth and exact", {"--batch", "--game", "game.txt", "--best", "--depth", "2", "--exact"}, 2,
         "gridsolve: --depth, --exact and --seconds"},
        {"no seconds", {"--batch", "--game", "game.txt", "--best", "--seconds", "0"}, 2, "gridsolve: --seconds "},
        {"words for seconds", {"--batch", "--game", "game.txt", "--best", "--seconds", "two"}, 2,
         "gridsolve: --seconds "},
        {"--exact without --best", {"--batch", "--game", "game.txt", "--exact"}, 2, "gridsolve: --depth and --exact"},
        {"no games", {"--batch", "--selfplay", "0"}, 2, "gridsolve: --selfplay "},
        {"an unknown level", {"--batch", "--selfplay", "2", "--players", "strong,expert"}, 2, "gridsolve: --players "},
        {"one level", {"--batch", "--selfplay", "2", "--players", "strong"}, 2, "gridsolve: --players "},
        {"--seed without --selfplay", {"--batch", "--game", "game.txt", "--best", "--seed", "3"}, 2,
         "gridsolve: --seed "},
        {"a bad seed", {"--batch", "--selfplay", "1", "--seed", "-3"}, 2, "gridsolve: --seed "},
        {"--selfplay with a game", {"--batch", "--selfplay", "1", "--game", "game.txt"}, 2, "gridsolve: --selfplay "},
        {"--selfplay without --batch", {"--selfplay", "1"}, 2, "gridsolve: "},
        {"a missing game", {"--batch", "--game", "nowhere.txt", "--best"}, 1, "File not found: nowhere.txt"},
        {"--review without a game", {"--batch", "--review"}, 2, "gridsolve: --review goes with --game"},
        {"--review with --best", {"--batch", "--game", "game.txt", "--review", "--best"}, 2, "gridsolve: --review "},
        {"no threads", {"--batch", "--game", "game.txt", "--review", "--threads", "0"}, 2, "gridsolve: --threads "},
        {"--threads alone", {"--batch", "--game", "game.txt", "--threads", "2"}, 2, "gridsolve: --threads goes"},
        {"a missing game reviewed", {"--batch", "--game", "nowhere.txt", "--review"}, 1, "File not found: nowhere.txt"},
    };
    TempDir dir;
    dir.write("MORVIKD6.TXT", kTrapWords);
    // game.txt exists, so the cases that name it fail on their options and not on the file.
    ASSERT_EQ(gridsolve({"--batch", "--new", "game.txt", "--start", "КОТИК"}).status, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult outcome = gridsolve(c.args);
        EXPECT_EQ(outcome.status, c.status);
        // Only the start of the error is fixed, so its wording may continue freely.
        EXPECT_EQ(outcome.err.rfind(c.errStart, 0), 0U) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
    // Without a word of five letters there is no game to start.
    dir.write("MORVIKD6.TXT", wordFile({"ТОК"}));
    const ProcessResult noStart = gridsolve({"--batch", "--selfplay", "1"});
    EXPECT_EQ(noStart.status, 1);
    EXPECT_NE(noStart.err.find("MORVIKD6.TXT: no word of five letters"), std::string::npos) << noStart.err;
}

}  // namespace
