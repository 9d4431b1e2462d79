// Programs that share a folder, as every start from the menu does: two at once, another
// one's work file put under the name at the worst moment, and runs killed while they
// replace a file, followed by the next run.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"

namespace {

ProcessResult run(const std::vector<std::string>& argv) { return runProcess(argv); }

constexpr int kKilled = kKilledStatus;

// Names in the folder that no program of ours gives a file: temporary files left behind.
std::vector<std::string> hiddenNames(const TempDir& dir) {
    std::vector<std::string> hidden;
    for (const std::string& name : dir.fileNames())
        if (name.starts_with(".")) hidden.push_back(name);
    return hidden;
}

const std::string kDictionary =
    wordFile({"ЭКОЛОГ", "ГОЛОВА", "ЭТОЛОГ", "УГОЛОК", "БОЛОТО", "ДОЛОТО", "ЗОЛОТО", "СКОЛОК", "ЛОГОВО", "ЗОЛОТЦЕ",
              "ОКОЛОТОК", "СКОТОВОД", "СОВЕТОЛОГ"});
const std::string kEightLetter = wordFile({"ОКОЛОТОК", "СКОТОВОД"});
// The default position, and another: a row of ЗОЛОТ.
const std::string kBoardA = wordFile({"+++++++", "+     +", "+КОТЕР+", "+СЛОВА+", "+ГО ОС+", "+     +", "+++++++"});
const std::string kBoardB = wordFile({"+++++++", "+     +", "+ЗОЛОТ+", "+     +", "+     +", "+     +", "+++++++"});

void writeWordFiles(const TempDir& dir) {
    dir.write("MORVIKD6.TXT", kDictionary);
    dir.write("MORVI6_2.TXT", kEightLetter);
}

TEST(SharedFolder, TwoProgramsAtOnceEachGetTheirOwnResults) {
    TempDir dir;
    writeWordFiles(dir);
    dir.write("a.txt", kBoardA);
    dir.write("b.txt", kBoardB);
    const std::vector<std::string> searchA = {GRIDSOLVE_BINARY, "--batch", "--length", "6", "--board", "a.txt"};
    const std::vector<std::string> searchB = {GRIDSOLVE_BINARY, "--batch", "--length", "6", "--board", "b.txt"};
    const ProcessResult aloneA = run(searchA), aloneB = run(searchB);
    ASSERT_EQ(aloneA.status, 0) << aloneA.err;
    ASSERT_EQ(aloneB.status, 0) << aloneB.err;
    ASSERT_NE(aloneA.out, aloneB.out);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        {
            ChildProcess a(searchA, (dir.path() / "a.log").string()), b(searchB, (dir.path() / "b.log").string());
            EXPECT_EQ(a.waitForExit(std::chrono::seconds(60)), 0);
            EXPECT_EQ(b.waitForExit(std::chrono::seconds(60)), 0);
        }
        EXPECT_EQ(dir.read("a.log"), aloneA.out);
        EXPECT_EQ(dir.read("b.log"), aloneB.out);
    }
}

// Each search writes its work file and reads it back; another program puts its own work
// file under the name the moment this one's is there. The words read are this one's.
TEST(SharedFolder, ASearchReadsItsOwnWorkFileWhateverAnotherProgramPutsThere) {
    const struct {
        const char* workFile;
        std::vector<std::string> search;
    } cases[] = {
        {"MORVI6_4.TXT", {GRIDSOLVE_BINARY, "--batch", "--length", "6"}},
        {"MORVI6_3.TXT", {OCTOSEEK_BINARY, "--batch", "--search", "generated", "--board", "b.txt"}},
    };
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.workFile);
        TempDir dir;
        writeWordFiles(dir);
        dir.write("b.txt", wordFile({"+++++++", "+     +", "+ОКОЛО+", "+    Т+", "+   КО+", "+     +", "+++++++"}));
        const ProcessResult alone = run(c.search);
        ASSERT_EQ(alone.status, 0) << alone.err;
        ASSERT_NE(alone.out, win("Пусто...") + "\n");
        std::vector<std::string> argv = {"env", std::string("LD_PRELOAD=") + RIVAL_WRITER_SHIM,
                                         std::string("RIVAL_FILE=") + c.workFile, "RIVAL_WORDS=\r\n",
                                         std::string("ASAN_OPTIONS=") + (sanitizerOptions ? sanitizerOptions : "") +
                                             ":verify_asan_link_order=0"};
        argv.insert(argv.end(), c.search.begin(), c.search.end());
        const ProcessResult withRival = run(argv);
        EXPECT_EQ(withRival.status, 0) << withRival.err;
        EXPECT_EQ(withRival.out, alone.out);
        EXPECT_EQ(dir.read(c.workFile), "\r\n") << "the other program's file is the one left there";
    }
}

// A kill at each call that puts a saved file in place, a rename over an earlier file or a
// link under a new name: the earlier board stays whole, and the next run's saves leave
// no hidden file.
TEST(SharedFolder, ASaveKilledAtEachRenameLeavesTheNextRunNoHiddenFile) {
    if (!straceWorks()) GTEST_SKIP() << "strace cannot trace programs here";
    const std::string earlierBoard = kBoardB;
    const std::vector<std::string> search = {GRIDSOLVE_BINARY, "--batch", "--length", "7", "--board", "a.txt"};
    // A durable save over an earlier file (the board file) swaps the names by renameat2.
    for (const char* call : {"rename", "renameat2", "linkat"}) {
        for (const bool earlierFiles : {true, false}) {
            int kills = 0;
            for (int n = 1; n < 20; ++n) {
                SCOPED_TRACE(std::string(call) + " " + std::to_string(n) + (earlierFiles ? ", over earlier files" : ""));
                TempDir dir;
                writeWordFiles(dir);
                dir.write("a.txt", kBoardA);
                if (earlierFiles) {
                    dir.write("MORVI6_1.TXT", earlierBoard);
                    dir.write("MORVI6_4.TXT", "\r\n");
                }
                const ProcessResult killed = runKilledAt(call, n, search);
                if (killed.status == 0) break;
                ASSERT_EQ(killed.status, kKilled) << killed.err;
                ++kills;
                if (dir.exists("MORVI6_1.TXT")) {
                    const std::string board = dir.read("MORVI6_1.TXT");
                    EXPECT_TRUE(board == kBoardA || board == earlierBoard) << board;
                }
                const ProcessResult next = run(search);
                EXPECT_EQ(next.status, 0) << next.err;
                EXPECT_EQ(dir.fileNames(), (std::vector<std::string>{"MORVI6_1.TXT", "MORVI6_2.TXT", "MORVI6_4.TXT",
                                                                     "MORVIKD6.TXT", "a.txt"}));
            }
            // A file saved where none was takes its name by a link, never by a rename.
            if (earlierFiles || std::string(call) == "linkat") {
                EXPECT_GT(kills, 0);
            }
        }
    }
}

// A search saves its work file at every swept cell; each save costs no more than it must.
// The folder is read for hidden names left by killed saves once per program and file (the
// word files at start, then the work file and the board file), the file system asked for
// its longest name once, and no link is tried that must fail: over an earlier file the new
// one gets its hidden name and the rename at once.
TEST(SharedFolder, ASearchReadsTheFolderOnceAndTriesNoLinkThatFails) {
    if (!straceWorks()) GTEST_SKIP() << "strace cannot trace programs here";
    TempDir dir;
    writeWordFiles(dir);
    dir.write("a.txt", kBoardA);
    const std::vector<std::string> search = {GRIDSOLVE_BINARY, "--batch", "--length", "8", "--board", "a.txt"};
    ASSERT_EQ(run(search).status, 0);  // the work file and the board file there already
    const std::string trace = (dir.path() / "trace").string();
    std::vector<std::string> traced = {"strace", "-f", "-qq", "-o", trace, "-e", "trace=getdents64,statfs,linkat,rename,renameat2"};
    traced.insert(traced.end(), search.begin(), search.end());
    ASSERT_EQ(run(traced).status, 0);
    std::map<std::string, int> calls, failed;
    std::istringstream lines(dir.read("trace"));
    for (std::string line; std::getline(lines, line);) {
        // "PID  call(arguments) = result"
        const std::size_t start = line.find_first_not_of(' ', line.find(' ')), bracket = line.find('(');
        if (start == std::string::npos || bracket == std::string::npos || bracket < start) continue;
        const std::string call = line.substr(start, bracket - start);
        ++calls[call];
        if (line.find(" = -1 ") != std::string::npos) ++failed[call];
    }
    const int saves = calls["rename"] + calls["renameat2"];
    EXPECT_GE(saves, 2) << "the work file's saves and the board file's";
    EXPECT_EQ(calls["linkat"], saves) << "one hidden name for each";
    EXPECT_EQ(failed["linkat"], 0);
    EXPECT_LE(calls["getdents64"], 2 * 4) << "two word files, the work file, the board file: each read once";
    EXPECT_LE(calls["statfs"], 1);
}

const std::string kOldList = "кот\nкарандаш\n", kNewList = "дом\nоколоток\nскотовод\n";
const std::string kOldDictionary = wordFile({"КОТ", "КАРАНДАШ"}), kOldEightLetter = wordFile({"КАРАНДАШ"});
const std::string kNewDictionary = wordFile({"ДОМ", "ОКОЛОТОК", "СКОТОВОД"});
const std::string kNewEightLetter = wordFile({"ОКОЛОТОК", "СКОТОВОД"});

// wordlists killed at each step of replacing the pair; then its next run, or the next
// start of a program, finds a matching pair and leaves no hidden file.
TEST(SharedFolder, WordlistsKilledAtEachStepLeavesTheNextRunAMatchingPairAndNoHiddenFile) {
    if (!straceWorks()) GTEST_SKIP() << "strace cannot trace programs here";
    const std::vector<std::string> writeNew = {WORDLISTS_BINARY, "new.txt", "."};
    for (const char* call : {"rename", "renameat2", "linkat", "link", "unlink"}) {
        for (const bool nextIsWordlists : {true, false}) {
            for (int n = 1; n < 20; ++n) {
                SCOPED_TRACE(std::string(call) + " " + std::to_string(n) + (nextIsWordlists ? ", then wordlists" : ", then octoseek"));
                TempDir dir;
                dir.write("old.txt", kOldList);
                dir.write("new.txt", kNewList);
                ASSERT_EQ(run({WORDLISTS_BINARY, "old.txt", "."}).status, 0);
                const ProcessResult killed = runKilledAt(call, n, writeNew);
                if (killed.status == 0) break;
                ASSERT_EQ(killed.status, kKilled) << killed.err;
                if (nextIsWordlists) {
                    const ProcessResult next = run(writeNew);
                    EXPECT_EQ(next.status, 0) << next.err;
                    EXPECT_EQ(dir.read("MORVIKD6.TXT"), kNewDictionary);
                    EXPECT_EQ(dir.read("MORVI6_2.TXT"), kNewEightLetter);
                } else {
                    const ProcessResult next = run({OCTOSEEK_BINARY, "--batch"});
                    EXPECT_EQ(next.status, 0) << next.err;
                    const std::string dictionary = dir.read("MORVIKD6.TXT");
                    EXPECT_TRUE(dictionary == kOldDictionary || dictionary == kNewDictionary) << dictionary;
                    EXPECT_EQ(dir.read("MORVI6_2.TXT"), dictionary == kOldDictionary ? kOldEightLetter : kNewEightLetter);
                }
                EXPECT_EQ(hiddenNames(dir), std::vector<std::string>{});
            }
        }
    }
}

}  // namespace
