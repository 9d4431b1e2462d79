/*
 * Runs the wordlists tool in-process through runWordlists and checks the two word files it writes
 * into a folder, MORVIKD6.TXT and MORVI6_2.TXT, from a Hunspell dictionary or a plain UTF-8 list.
 * Each test builds its inputs in a fresh TempDir and compares the written files with lists built
 * by wordFile or crlfLines. The expected lists show the order: upper case, by length, then
 * alphabetically, with Ё folded to Е. Failing runs must return status 1 (2 for usage errors), name
 * the cause on the error stream and leave an existing MORVIKD6.TXT untouched.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/cp1251.h"
#include "platform/text_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"
#include "tests/support/unprivileged.h"
#include "tools/wordlists/command_line.h"
#include "tools/wordlists/word_list.h"

namespace {

namespace fs = std::filesystem;

// What one run gave back: its exit status and everything it wrote to the two streams.
struct CommandRun {
    int status;
    std::string out, err;
};

// String streams stand in for standard output and error, so messages can be searched without
// starting a process.
CommandRun wordlists(std::vector<std::string> args) {
    std::ostringstream out, err;
    int status = wordlists::runWordlists(args, out, err);
    return {status, out.str(), err.str()};
}

// The folder's listing after a good run once the source is removed: the two targets and nothing
// else.
const std::vector<std::string> kBothFiles = {"MORVI6_2.TXT", "MORVIKD6.TXT"};

TEST(Wordlists, TakesTheLowerCaseNounLemmasOfAHunspellDictionary) {
    TempDir dir;
    // The first line is the entry count. Of the eleven entries the expected list keeps only кот,
    // ёжик, дом, звёздочка and карандаш; the capitalised, verb, one-letter, flagless, repeated and
    // hyphenated entries are gone. The CR after дом and the tab field after карандаш are stripped.
    dir.write("ru.dic",
              "11\n"
              "кот/K\n"
              "Москва/H\n"  // a proper noun
              "бежать/LMP\n"  // a verb
              "ёжик/J\n"
              "дом/N\r\n"
              "я/J\n"  // one letter
              "мышь\n"  // no flags
              "звёздочка/HI\n"
              "кот/J\n"  // again
              "северо-запад/J\n"
              "карандаш/K\tpo:noun");  // with a field
    // Arguments are SOURCE then DIR.
    CommandRun run = wordlists({"ru.dic", dir.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Sorted by length first: the two three-letter words come before ЕЖИК, and ЗВЕЗДОЧКА (nine
    // letters) comes last.
    EXPECT_EQ(dir.read("MORVIKD6.TXT"), wordFile({"ДОМ", "КОТ", "ЕЖИК", "КАРАНДАШ", "ЗВЕЗДОЧКА"}));
    // Only the eight-letter word goes into the second file.
    EXPECT_EQ(dir.read("MORVI6_2.TXT"), wordFile({"КАРАНДАШ"}));
}

TEST(Wordlists, NormalisesAPlainList) {
    TempDir dir;
    // The byte order mark, surrounding spaces, CR and tab are dropped. кот/КОТ and ёж/ЁЖ merge,
    // and the Latin, empty, one-letter and digit lines are dropped. The last line counts even
    // without a line end.
    dir.write("words.txt",
              "\xEF\xBB\xBF"  // the UTF-8 byte order mark
              "  кот \r\n"
              "КОТ\n"
              "ёж\n"
              "Tabby\n"
              "кит\t\n"
              "\n"
              "я\n"
              "дом-2\n"
              "ЁЖ\n"
              "КАРАНДАШ");  // no line end
    CommandRun run = wordlists({"words.txt", dir.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("MORVIKD6.TXT"), wordFile({"ЕЖ", "КИТ", "КОТ", "КАРАНДАШ"}));
    EXPECT_EQ(dir.read("MORVI6_2.TXT"), wordFile({"КАРАНДАШ"}));
    // The count on standard output is of distinct kept words: ЕЖ, КИТ, КОТ, КАРАНДАШ make 4.
    EXPECT_NE(run.out.find("4 words"), std::string::npos) << run.out;
}

TEST(Wordlists, ReplacesEarlierFilesWholeAndLeavesNoTemporaryFile) {
    TempDir dir;
    // A 10000-byte old file, far longer than the new one, shows whether any tail of the old
    // contents survives.
    dir.write("MORVIKD6.TXT", std::string(10000, 'x'));
    dir.write("words.txt", "кот\n");
    ASSERT_EQ(wordlists({"words.txt", dir.path().string()}).status, 0);
    EXPECT_EQ(dir.read("MORVIKD6.TXT"), wordFile({"КОТ"}));
    // With no eight-letter word the second file is still written, empty.
    EXPECT_EQ(dir.read("MORVI6_2.TXT"), "");
    // With the source gone, anything besides the two targets would be a leftover temporary file.
    fs::remove(dir.path() / "words.txt");
    EXPECT_EQ(dir.fileNames(), kBothFiles);
}

struct BadInputCase {
    const char* name;
    std::string source;      // written to words.txt unless empty
    std::string dirName;     // under the test folder; "" for the folder itself
    std::string message;     // part of the error
};

TEST(Wordlists, BadInputGetsAMessageAndWritesNothing) {
    // Line numbers count from 1. C0 AF is an overlong encoding and ED A0 80 encodes a UTF-16
    // surrogate; UTF-8 forbids both. "Tabby" and "123" are both dropped, leaving nothing. Naming
    // words.txt as the folder points DIR at a regular file.
    const std::vector<BadInputCase> cases = {
        {"missing source", "", "", "no such file"},
        {"not UTF-8", "кот\nдом\n" + win("кот\n"), "", "line 3 is not valid UTF-8"},
        {"overlong UTF-8", "\xC0\xAF\n", "", "line 1 is not valid UTF-8"},
        {"UTF-16 surrogate", "кот\n\xED\xA0\x80", "", "line 2 is not valid UTF-8"},
        {"no usable words", "Tabby\n123\n", "", "no usable words"},
        {"missing folder", "кот\n", "absent", "absent"},
        {"folder is a file", "кот\n", "words.txt", "not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("MORVIKD6.TXT", "OLD");
        // An empty source leaves words.txt unwritten, which is how the missing-source case arises.
        if (!c.source.empty()) dir.write("words.txt", c.source);
        // With dirName "" the path is the test folder itself; otherwise it is a name inside it.
        CommandRun run = wordlists({"words.txt", (dir.path() / c.dirName).string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Whatever failed, the old file is kept and no second file appears.
        EXPECT_EQ(dir.read("MORVIKD6.TXT"), "OLD");
        EXPECT_FALSE(dir.exists("MORVI6_2.TXT"));
    }
}

// Both targets are checked before either is replaced: the pair never goes out of step.
TEST(Wordlists, AnEightLetterFileThatCannotBeReplacedLeavesTheDictionaryAsItWas) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", "OLD");
    // A folder under the second target's name cannot be replaced by a file.
    fs::create_directory(dir.path() / "MORVI6_2.TXT");
    dir.write("words.txt", "кот\n");
    CommandRun run = wordlists({"words.txt", dir.path().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("MORVI6_2.TXT"), std::string::npos) << run.err;
    EXPECT_EQ(dir.read("MORVIKD6.TXT"), "OLD");
    // The listing shows no temporary file left by the refused run.
    EXPECT_EQ(dir.fileNames(), (std::vector<std::string>{"MORVI6_2.TXT", "MORVIKD6.TXT", "words.txt"}));
}

TEST(Wordlists, DropsEntriesLongerThanAnyWord) {
    TempDir dir;
    // longest is kMaxWordLetters copies of the first byte of win("А"); tooLong has one letter
    // more.
    const std::string longest(wordlists::kMaxWordLetters, win("А")[0]), tooLong = longest + win("А");
    // Both are written as UTF-8, followed by a line of 1 << 20 = 1048576 Latin letters.
    dir.write("words.txt", cp1251::toUtf8(longest) + "\n" + cp1251::toUtf8(tooLong) + "\n" + std::string(1 << 20, 'a') + "\n");
    ASSERT_EQ(wordlists({"words.txt", dir.path().string()}).status, 0);
    // Only the word of exactly kMaxWordLetters letters is kept.
    EXPECT_EQ(dir.read("MORVIKD6.TXT"), crlfLines({longest}));
}

// Lines are read as the programs read them: up to a mebibyte, the rest passed over.
TEST(Wordlists, ALineOfAnyLengthIsPassedOverAndTheNextOneRead) {
    TempDir dir;
    // A very long line of Cyrillic letters, so that the longest kept part ends inside one.
    std::string longLine;
    while (longLine.size() < 3 * TextFile::kMaxLineLength + 1) longLine += "я";
    // The 0xFF line is not valid UTF-8, yet the run succeeds, so an over-long line is passed over
    // before any check of its bytes. кит, without a line end, is still read after it.
    dir.write("words.txt", "кот\n" + longLine + "\nдом\n" + std::string(TextFile::kMaxLineLength + 1, '\xFF') + "\nкит");
    CommandRun run = wordlists({"words.txt", dir.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The lines around both long ones survive, so reading resumes at the right line each time.
    EXPECT_EQ(dir.read("MORVIKD6.TXT"), wordFile({"ДОМ", "КИТ", "КОТ"}));
}

#if !defined(__SANITIZE_ADDRESS__)
// Words that do not fit in memory end the run with a message naming the list, and leave
// the folder as it was. The memory is bounded in a child process.
TEST(Wordlists, RunningOutOfMemoryGetsAMessageNamingTheList) {
    TempDir dir;
    // The folder must still hold this after the child fails.
    dir.write("MORVIKD6.TXT", "OLD");
    {
        std::ofstream words(dir.path() / "words.txt", std::ios::binary);
        // Three million lines of seven bytes each, about 21 MB of source.
        for (int i = 0; i < 3'000'000; ++i) words << "кот\n";
    }
    // The address-space limit is set only in the child, so the test process keeps its memory.
    pid_t child = fork();
    if (child == 0) {
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        std::ifstream statm("/proc/self/statm");
        std::size_t pages = 0;
        statm >> pages;
        // The first field of /proc/self/statm is the process's size in pages, so the limit is the
        // current size plus 48 << 20 bytes (48 MiB).
        limit.rlim_cur = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + (std::size_t{48} << 20);
        setrlimit(RLIMIT_AS, &limit);
        CommandRun run = wordlists({"words.txt", dir.path().string()});
        const bool named = run.err.find("words.txt: not enough memory") != std::string::npos;
        // _exit leaves without running the test framework's exit handlers in the child; exit code
        // 0 means status 1 with a message naming the list.
        _exit(run.status == 1 && named ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // A crash, signal or wrong message all show up here as a nonzero or non-exit status.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(dir.read("MORVIKD6.TXT"), "OLD");
    EXPECT_FALSE(dir.exists("MORVI6_2.TXT"));
}
#endif

TEST(Wordlists, UnwritableFolderGetsAMessage) {
    TempDir dir;
    // The temporary folder is opened to other users so that the unprivileged run can reach
    // words.txt.
    openToEveryone(dir.path());
    dir.write("words.txt", "кот\n");
    fs::create_directory(dir.path() / "locked");
    // Nobody has write permission on locked; owner and others may only list and enter it.
    fs::permissions(dir.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                               fs::perms::others_exec);
    const fs::path locked = dir.path() / "locked";
    // 1: refused with the message; 2: refused without it; otherwise the tool's status.
    int outcome = runUnprivileged([&locked] {
        CommandRun run = wordlists({"words.txt", locked.string()});
        // Status 2 maps to 3, so that it cannot be mistaken for the outcome "refused without the
        // message".
        if (run.status != 1) return run.status == 2 ? 3 : run.status;
        return run.err.find("cannot write") != std::string::npos ? 1 : 2;
    });
    EXPECT_EQ(outcome, 1);
    // Nothing was written into the locked folder, not even a temporary file.
    EXPECT_TRUE(fs::is_empty(locked));
}

TEST(Wordlists, AddsAndDropsListsAfterTheirCleanUp) {
    TempDir dir;
    dir.write("words.txt", "кот\nдом\nрыба\n");
    // Added and dropped lists are cleaned like the source: " Кит \r\n" becomes КИТ, and Tabby in a
    // drop list is ignored, not an error.
    dir.write("add1.txt", "ёж\n Кит \r\nкот\n");
    dir.write("add2.txt", "слон");
    dir.write("drop1.txt", "дом\n");
    dir.write("drop2.txt", "КИТ\r\nTabby\n");  // added and dropped
    // Options may come before, between and after SOURCE and DIR.
    CommandRun run = wordlists({"--drop", "drop1.txt", "words.txt", "--add", "add1.txt", dir.path().string(), "--add",
                                "add2.txt", "--drop", "drop2.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The source's кот, дом, рыба plus ЕЖ, КИТ, КОТ and СЛОН, less ДОМ and КИТ, give the four
    // words. КОТ from two lists counts once.
    EXPECT_EQ(dir.read("MORVIKD6.TXT"), wordFile({"ЕЖ", "КОТ", "РЫБА", "СЛОН"}));
    EXPECT_NE(run.out.find("4 words"), std::string::npos) << run.out;
}

TEST(Wordlists, BadAddOrDropListGetsAMessageAndWritesNothing) {
    struct Case {
        const char* name;
        // The arguments follow "words.txt DIR" for every case.
        std::vector<std::string> args;  // after SOURCE DIR
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"missing added list", {"--add", "absent.txt"}, 1, "absent.txt: no such file"},
        {"missing dropped list", {"--add", "good.txt", "--drop", "absent.txt"}, 1, "absent.txt: no such file"},
        {"dropped list not UTF-8", {"--drop", "good.txt", "--drop", "cp1251.txt"}, 1, "cp1251.txt: line 1 is not valid UTF-8"},
        {"added list is a folder", {"--add", "."}, 1, "not a regular file"},
        {"every word dropped", {"--drop", "words.txt"}, 1, "no words are left"},
        {"--add without a file", {"--add"}, 2, "Usage"},
        {"unknown option", {"--remove", "good.txt"}, 2, "Usage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("MORVIKD6.TXT", "OLD");
        dir.write("words.txt", "кот\n");
        dir.write("good.txt", "дом\n");
        dir.write("cp1251.txt", win("дом\n"));  // not UTF-8
        std::vector<std::string> args = {"words.txt", dir.path().string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        CommandRun run = wordlists(args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(dir.read("MORVIKD6.TXT"), "OLD");
        EXPECT_FALSE(dir.exists("MORVI6_2.TXT"));
    }
}

TEST(Wordlists, HelpAndWrongArguments) {
    // --help writes its usage to the output stream and succeeds.
    CommandRun help = wordlists({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: wordlists SOURCE DIR"), std::string::npos);
    CommandRun none = wordlists({});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("Usage"), std::string::npos);
    // Three positional arguments are one too many.
    EXPECT_EQ(wordlists({"a", "b", "c"}).status, 2);
}

}  // namespace
