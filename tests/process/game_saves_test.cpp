// gridsolve's game commands when the save cannot be made or another program writes the same
// file: two commands at once each keep the other's turn, a command waits for the one that
// holds the file and plays on what it saved, a program that did not wait makes the save
// refuse; a save failing at each system call, under a file-size limit or in a folder that
// is not writable says why and keeps the file; and what a command echoes is escaped and cut.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/file_lock.h"
#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"
#include "tests/support/unprivileged.h"

namespace {

using namespace std::chrono_literals;

std::vector<std::string> gridsolveArgs(const std::vector<std::string>& args) {
    std::vector<std::string> argv{GRIDSOLVE_BINARY, "--batch"};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

ProcessResult gridsolve(const std::vector<std::string>& args) { return runProcess(gridsolveArgs(args)); }

const std::string kNewGame =
    "#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n#played ПАРУС\n#player1 Анна\n#player2 Борис\n";

// Names in the folder that no command gives a file: temporary files left behind.
std::vector<std::string> hiddenNames(const TempDir& dir) {
    std::vector<std::string> hidden;
    for (const std::string& name : dir.fileNames())
        if (name.starts_with(".")) hidden.push_back(name);
    return hidden;
}

// Ten turns that stay legal in any order: a letter above or below each letter of ПАРУС,
// each making its own two-letter word.
std::vector<std::string> independentTurns() {
    const char* const above[] = {"Пб 2,1", "Ав 2,2", "Рг 2,3", "Уд 2,4", "Сж 2,5"};
    const char* const below[] = {"Пз 4,1", "Ак 4,2", "Рл 4,3", "Ум 4,4", "Сн 4,5"};
    std::vector<std::string> turns(std::begin(above), std::end(above));
    turns.insert(turns.end(), std::begin(below), std::end(below));
    return turns;
}

std::string wordOf(const std::string& turn) { return turn.substr(0, turn.find(' ')); }

// The turn lines of a game file.
std::size_t turnsIn(const std::string& file) {
    std::size_t turns = 0;
    std::istringstream lines(file);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') ++turns;
    return turns;
}

class GameSaves : public testing::Test {
protected:
    void SetUp() override {
        dir.write("MORVIKD6.TXT", wordFile({"УСЫ", "ПАРУС", "СУП", "ПАРУСА"}));
        dir.write("game.txt", kNewGame);
    }
    TempDir dir;
};

// Commands started all at once on one file: each waits for the one before, reads the file
// it saved and adds its own turn. Every command that says it played has its turn in the file.
TEST_F(GameSaves, CommandsAtOnceOnOneFileEachKeepTheOthersTurns) {
    const std::vector<std::string> turns = independentTurns();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        dir.write("game.txt", kNewGame);
        std::vector<std::unique_ptr<ChildProcess>> commands;
        for (std::size_t i = 0; i < turns.size(); ++i)
            commands.push_back(std::make_unique<ChildProcess>(gridsolveArgs({"--game", "game.txt", "--play", turns[i]}),
                                                              (dir.path() / ("log" + std::to_string(i))).string()));
        std::vector<std::string> reported;
        for (std::size_t i = 0; i < turns.size(); ++i) {
            const std::optional<int> status = commands[i]->waitForExit(60s);
            ASSERT_TRUE(status);
            EXPECT_EQ(*status, 0) << dir.read("log" + std::to_string(i));
            if (status == 0) reported.push_back(wordOf(turns[i]));
        }
        const std::string file = dir.read("game.txt");
        EXPECT_EQ(turnsIn(file), reported.size()) << file;
        EXPECT_EQ(gridsolve({"--game", "game.txt"}).status, 0) << "the file reads";
        for (const std::string& word : reported) EXPECT_NE(file.find("\t" + word + "\t"), std::string::npos) << word;
        EXPECT_EQ(hiddenNames(dir), std::vector<std::string>{});
        for (std::size_t i = 0; i < turns.size(); ++i) std::filesystem::remove(dir.path() / ("log" + std::to_string(i)));
    }
}

// The interleaving made by hand: this test holds the file as a command changing it would;
// the command started meanwhile waits, then plays on the file this test saved in place of
// the one it waited on.
TEST_F(GameSaves, ACommandWaitsForTheHolderAndPlaysOnWhatItSaved) {
    FileLock held;
    ASSERT_EQ(held.acquire("game.txt"), 0);
    ChildProcess command(gridsolveArgs({"--game", "game.txt", "--play", "Пб 2,1"}), (dir.path() / "log").string());
    EXPECT_FALSE(command.waitForExit(500ms)) << "it waits for the file";
    {
        // Анна passes, saved by this "program" while it holds the file.
        AtomicFile file;
        ASSERT_EQ(file.open("game.txt", AtomicFile::Durability::Durable), 0);
        ASSERT_EQ(file.write(kNewGame + "Анна\t-\n"), 0);
        ASSERT_EQ(file.commit(), 0);
    }
    EXPECT_FALSE(command.waitForExit(200ms)) << "still held";
    held.release();
    EXPECT_EQ(command.waitForExit(30s), 0) << dir.read("log");
    EXPECT_EQ(dir.read("game.txt"), kNewGame + "Анна\t-\nБорис\tПб\t2,1\t3,1 2,1\t2\t2\n");
}

// A program that does not wait for the lock replaces the file while the command makes its
// turn: the command refuses to save over it, and the other program's file stays.
TEST_F(GameSaves, AFileReplacedByAProgramThatDidNotWaitIsNotSavedOver) {
    const std::string theirs = kNewGame + "Анна\t-\n";
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    const ProcessResult r = runProcess({"env", std::string("LD_PRELOAD=") + RIVAL_WRITER_SHIM, "RIVAL_FILE=game.txt",
                                        "RIVAL_AT_FSYNC=1", "RIVAL_WORDS=" + theirs,
                                        std::string("ASAN_OPTIONS=") + (sanitizerOptions ? sanitizerOptions : "") +
                                            ":verify_asan_link_order=0",
                                        GRIDSOLVE_BINARY, "--batch", "--game", "game.txt", "--play", "Пб 2,1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "game.txt: another program changed the file since it was read; nothing was saved\n");
    EXPECT_EQ(dir.read("game.txt"), theirs);
    EXPECT_EQ(hiddenNames(dir), std::vector<std::string>{});
}

// Runs the command under strace, which makes the n-th call of the system call fail with the
// error: the call is not made. (A sanitizer makes calls of its own, but none of these.)
ProcessResult runFailingAt(const std::string& call, int n, const std::string& error, const std::vector<std::string>& argv) {
    std::vector<std::string> traced = {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + call,
                                       "-e", "inject=" + call + ":error=" + error + ":when=" + std::to_string(n)};
    traced.insert(traced.end(), argv.begin(), argv.end());
    return runProcess(traced);
}

// Each system call of the save failing in turn: the command says why and leaves the file as
// it was, and nothing else; where the failure came after the file was in place (the
// folder's flush), the old file is put back.
TEST_F(GameSaves, ASaveFailingAtEachSystemCallSaysWhyAndKeepsTheFile) {
    if (!straceWorks()) GTEST_SKIP() << "strace cannot trace programs here";
    const std::vector<std::string> play = gridsolveArgs({"--game", "game.txt", "--play", "Пб 2,1"});
    const std::string played = kNewGame + "Анна\tПб\t2,1\t3,1 2,1\t2\t2\n";
    const std::string folder = std::filesystem::canonical(dir.path()).string();
    struct Case {
        std::string call;
        int calls;  // how many of them --play makes at most, before its output
        std::string error;
        std::string why;
    } cases[] = {
        {"fsync", 3, "EIO", "Input/output error"},
        {"linkat", 3, "EIO", "Input/output error"},
        {"renameat2", 3, "ENOSPC", "No space left on device"},
    };
    for (const Case& c : cases) {
        int failures = 0;
        for (int n = 1; n <= c.calls; ++n) {
            SCOPED_TRACE(c.call + " " + std::to_string(n));
            dir.write("game.txt", kNewGame);
            const ProcessResult r = runFailingAt(c.call, n, c.error, play);
            EXPECT_EQ(hiddenNames(dir), std::vector<std::string>{});
            if (r.status == 0) {
                EXPECT_EQ(dir.read("game.txt"), played) << "no call of the save";
                continue;
            }
            ++failures;
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(dir.read("game.txt"), kNewGame);
            const bool folderFlush = c.call == "fsync" && n == 2;
            EXPECT_EQ(r.err, "game.txt: cannot save the game: " +
                                 (folderFlush ? "the folder " + folder + " could not be flushed to the disk (" + c.why + ")"
                                              : c.why) +
                                 "\n");
        }
        EXPECT_GT(failures, 0) << c.call << " never failed a save";
    }
    // The write fails on a full disk: the first write to a regular file, which a sanitizer's
    // own writes would make hard to count for strace.
    dir.write("game.txt", kNewGame);
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> full = {"env", std::string("LD_PRELOAD=") + FULL_DEVICE_SHIM, "FULL_DEVICE_ROOM=0",
                                     std::string("ASAN_OPTIONS=") + (sanitizerOptions ? sanitizerOptions : "") +
                                         ":verify_asan_link_order=0"};
    full.insert(full.end(), play.begin(), play.end());
    const ProcessResult r = runProcess(full);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "game.txt: cannot save the game: No space left on device\n");
    EXPECT_EQ(dir.read("game.txt"), kNewGame);
    EXPECT_EQ(hiddenNames(dir), std::vector<std::string>{});
}

// A write past the file-size limit ends no command by SIGXFSZ: the save says so. (The limit,
// one block of 512 or 1024 bytes, leaves room for the message on standard error.)
TEST_F(GameSaves, ASaveUnderAFileSizeLimitSaysTheFileIsTooLarge) {
    const std::string large = kNewGame + "#note " + std::string(1500, 'x') + "\n";
    dir.write("game.txt", large);
    std::vector<std::string> argv = {"sh", "-c", "ulimit -f 1 && exec \"$@\"", "sh"};
    for (const std::string& arg : gridsolveArgs({"--game", "game.txt", "--play", "Пб 2,1"})) argv.push_back(arg);
    const ProcessResult r = runProcess(argv);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "game.txt: cannot save the game: File too large\n");
    EXPECT_EQ(dir.read("game.txt"), large);
    EXPECT_EQ(hiddenNames(dir), std::vector<std::string>{});
}

// The same for a search's work file: the run time's error names it, the old file stays.
TEST(FileSizeLimit, ASearchUnderTheLimitSaysItsWorkFileCannotBeWritten) {
    TempDir dir;
    std::string words;
    for (int i = 0; i < 300; ++i) words += wordFile({"КОТЕРА"});  // some 2 400 bytes once filtered
    dir.write("MORVIKD6.TXT", words);
    dir.write("MORVI6_2.TXT", words);
    dir.write("MORVI6_4.TXT", "\r\n");
    std::vector<std::string> argv = {"sh", "-c", "ulimit -f 1 && exec \"$@\"", "sh"};
    for (const std::string& arg : gridsolveArgs({"--length", "6"})) argv.push_back(arg);
    const ProcessResult r = runProcess(argv);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "I/O error 101: MORVI6_4.TXT\n");
    EXPECT_EQ(dir.read("MORVI6_4.TXT"), "\r\n");
    EXPECT_EQ(hiddenNames(dir), std::vector<std::string>{});
}

TEST_F(GameSaves, AFileOrAFolderThatIsNotWritableIsNamed) {
    using std::filesystem::perms;
    const std::string folder = std::filesystem::canonical(dir.path()).string();
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    const perms searchable = perms::owner_exec | perms::group_exec | perms::others_exec;
    const std::vector<std::string> play = gridsolveArgs({"--game", "game.txt", "--play", "Пб 2,1"});
    std::filesystem::permissions(dir.path() / "MORVIKD6.TXT", readOnly);
    std::filesystem::permissions(dir.path() / "game.txt", readOnly);
    std::filesystem::permissions(dir.path(), perms::all);
    EXPECT_EQ(runUnprivileged([&] { return runProcess(play).err == "game.txt: cannot save the game: the file is not writable\n" ? 0 : 1; }),
              0);
    std::filesystem::permissions(dir.path() / "game.txt", perms::all);
    std::filesystem::permissions(dir.path(), readOnly | searchable);
    EXPECT_EQ(runUnprivileged([&] {
                  return runProcess(play).err ==
                                 "game.txt: cannot save the game: the folder " + folder + " is not writable\n"
                             ? 0
                             : 1;
              }),
              0);
    std::filesystem::permissions(dir.path(), perms::owner_all);
    EXPECT_EQ(dir.read("game.txt"), kNewGame);
}

// What a command echoes from its file or its turn is shown escaped and cut: nothing is cut
// short by a NUL, nothing reaches the terminal raw.
TEST_F(GameSaves, WhatACommandEchoesIsEscapedAndCut) {
    dir.write("empty.txt", "");
    dir.write("nul.txt", kNewGame + std::string("Ан\0на\t-\n", 12));
    dir.write("header.txt", kNewGame + "#event club\r\r\n");
    std::string longPath;
    while (longPath.size() < 80'000) longPath += "3,4 ";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--game", "empty.txt"}, "empty.txt:1: not a game record: the first line must be #wordgrid-game 1\n"},
        {{"--game", "nul.txt"}, "nul.txt:6: no player is called Ан\\x00на\n"},
        {{"--game", "header.txt"}, "header.txt:6: a header line may not hold a tab or another control character\n"},
        {{"--game", "game.txt", "--play", "\xff\xfe\x1b[2J 2,1"}, "game.txt: \"\\xFF\\xFE\\x1B[2J\" is no marked word\n"},
        {{"--game", "game.txt", "--play", "Пб 2,1 " + longPath},
         "game.txt: \"" + longPath.substr(0, 120) + "\u2026\" is no path: cells row,column separated by blanks\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const ProcessResult r = gridsolve(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
    }
    EXPECT_EQ(dir.read("game.txt"), kNewGame);
}

// --new never replaces a file, not even one made while it makes its game.
TEST_F(GameSaves, ANewGameNeverReplacesAFile) {
    EXPECT_EQ(gridsolve({"--new", "game.txt", "--start", "парус"}).err, "game.txt: the file exists already\n");
    std::filesystem::create_symlink("elsewhere.txt", dir.path() / "link.txt");
    EXPECT_EQ(gridsolve({"--new", "link.txt", "--start", "парус"}).err, "link.txt: a symbolic link, not a file\n");
    EXPECT_FALSE(dir.exists("elsewhere.txt"));
    EXPECT_EQ(gridsolve({"--new", "fresh.txt", "--start", "парус", "--players", "Анна,Борис"}).status, 0);
    EXPECT_EQ(dir.read("fresh.txt"), kNewGame);
}

}  // namespace
