// Programs that share a folder, as every start from the menu does: two at once, and
// another one's work file put under the name at the worst moment.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"

namespace {

ProcessResult run(const std::vector<std::string>& argv) { return runProcess(argv); }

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

}  // namespace
