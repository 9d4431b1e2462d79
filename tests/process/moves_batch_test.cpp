// gridsolve --batch --all as a process: every move, one a line, in its three fields;
// its errors; and that it writes no file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"

namespace {

using namespace std::string_view_literals;

ProcessResult gridsolve(const std::vector<std::string>& args) {
    std::vector<std::string> argv{GRIDSOLVE_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProcess(argv);
}

// Each expected line is a word with the letter it places in lowercase, that letter's cell, then
// the path of cells spelling it; for example, "КОт\t1,3\t1,1 1,2 1,3" places т at row 1, column 3
// after К and О already on the board.
TEST(MovesBatch, PrintsEveryMoveWithItsCellAndPathAndWritesNoFile) {
    struct Case {
        const char* name;
        // An empty board means no --board option is passed, so the program uses its own position.
        std::string board;  // none: the default position
        std::vector<std::string_view> words;
        std::string expectedOut;
    };
    // The last case uses an sv literal so the row keeps its embedded NUL; a plain literal would
    // end the row there.
    const Case cases[] = {
        {"a loaded position", wordFile({"+++++++", "+КО   +", "+     +", "+     +", "+     +", "+     +", "+++++++"}),
         {"КОТ", "ТОК", "ОН"},
         "КОт\t1,3\t1,1 1,2 1,3\nКОт\t2,2\t1,1 1,2 2,2\n"
         "тОК\t1,3\t1,3 1,2 1,1\nтОК\t2,2\t2,2 1,2 1,1\n"
         "Он\t1,3\t1,2 1,3\nОн\t2,2\t1,2 2,2\n"},
        {"the default position", "", {"ЯК", "КОТЫ"}, "КОТы\t1,3\t2,1 2,2 2,3 1,3\nяК\t1,1\t1,1 2,1\n"},
        {"no moves", "", {"ЖЖЖ"}, ""},
        {"hostile cells take part in no word",
         wordFile({"+++++++", "+К+Т\x01?+", "+о\0   +"sv, "+     +", "+     +", "+     +", "+++++++"}),
         {"КОТ", "ТОК", "КИТ"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string dictionary;
        // Each word is passed through win and ends with "\r\n"; the dictionary is rebuilt for
        // every case, so cases do not share words.
        for (auto word : c.words) dictionary += win(word) + "\r\n";
        dir.write("MORVIKD6.TXT", dictionary);
        std::vector<std::string> args{"--batch", "--all"};
        if (!c.board.empty()) {
            dir.write("position.txt", c.board);
            args.insert(args.end(), {"--board", "position.txt"});
        }
        // The folder listing from before the run is compared with the one after it, so any file
        // written, even a temporary one, fails the case.
        const auto before = dir.fileNames();
        const ProcessResult outcome = gridsolve(args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, c.expectedOut);
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(dir.fileNames(), before);
    }
}

TEST(MovesBatch, ErrorsExitWithStatusOneAndBadOptionsWithTwo) {
    struct Case {
        const char* name;
        const char* program;
        std::vector<std::string> args;
        bool withDictionary;
        int status;
        std::string errStart;
    };
    // Status 1 is for a missing file and status 2 for rejected options; only the status 2 cases
    // must also print a usage text.
    const Case cases[] = {
        {"no dictionary", GRIDSOLVE_BINARY, {"--batch", "--all"}, false, 1, "File not found: MORVIKD6.TXT\n"},
        {"a missing board", GRIDSOLVE_BINARY, {"--batch", "--all", "--board", "nowhere.txt"}, true, 1,
         "File not found: nowhere.txt\n"},
        {"--all with --length", GRIDSOLVE_BINARY, {"--batch", "--all", "--length", "5"}, true, 2, "gridsolve: --all "},
        {"--length before --all", GRIDSOLVE_BINARY, {"--batch", "--length=3", "--all"}, true, 2, "gridsolve: --all "},
        {"--all without --batch", GRIDSOLVE_BINARY, {"--all"}, true, 2, "gridsolve: "},
        {"octoseek has no --all", OCTOSEEK_BINARY, {"--batch", "--all"}, true, 2, "octoseek: unknown option '--all'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Only the "no dictionary" case leaves the word file out, so the other errors cannot come
        // from a missing dictionary.
        if (c.withDictionary) dir.write("MORVIKD6.TXT", wordFile({"ОН"}));
        std::vector<std::string> argv{c.program};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const ProcessResult outcome = runProcess(argv);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, "");
        // rfind with position 0 matches only at the start, so errStart is a required prefix and
        // later text may vary.
        EXPECT_EQ(outcome.err.rfind(c.errStart, 0), 0u) << outcome.err;
        if (c.status == 2) {
            EXPECT_NE(outcome.err.find("Usage: "), std::string::npos);
        }
    }
}

}  // namespace
