// Runs both programs in batch mode as separate processes, in a temporary directory that
// holds the word files, and checks what they print, their exit status and the files they write.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp1251.h"
#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"

namespace {

using Outcome = ProcessResult;

// Runs either program by its path with the given arguments and collects status, stdout and stderr.
Outcome run(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProcess(argv);
}


// A board file is written the same way as a word list, one row per line, so the same helper serves
// both.
std::string boardFile(std::initializer_list<std::string_view> utf8Rows) { return wordFile(utf8Rows); }


// A chain of seven letters with free cells at both ends.
const std::string kChainBoardFile =
    boardFile({"+++++++", "+АБВГД+", "+    Е+", "+    Ж+", "+     +", "+     +", "+++++++"});

// One batch run: the program, its arguments, the files to put in its directory, and the stdout it
// must print.
struct BatchCase {
    const char* name;
    const char* program;
    std::vector<std::string> args;
    std::string board;  // written as position.txt when not empty
    std::string dictionary;
    std::string expectedOut;
};

// Results print one per line, with the letter placed on the board in lower case, as in "яК" for
// ЯК. An empty result prints "Пусто...".
TEST(BatchMode, PrintsTheResultListAsTheWindowShowsIt) {
    const std::vector<BatchCase> cases = {
        // (2, 2) reads the blank before К first, then (2, 3) the blank before О.
        {"gridsolve, two letters, default position", GRIDSOLVE_BINARY, {"--batch", "--length", "2"}, "",
         wordFile({"ОН", "ЯК", "АБВГДЕЖЗ"}), "яК\nОн\n"},
        {"gridsolve, nothing of length 4", GRIDSOLVE_BINARY, {"--batch", "--length=4"}, "",
         wordFile({"ОН", "ЯК", "АБВГДЕЖЗ"}), "Пусто...\n"},
        // One pass finds both: КО through the reversed pattern, ОК through the forward one.
        {"gridsolve, a loaded position", GRIDSOLVE_BINARY, {"--batch", "--length", "2", "--board", "position.txt"},
         boardFile({"+++++++", "+     +", "+     +", "+  К  +", "+     +", "+     +", "+++++++"}),
         wordFile({"КО", "ОК"}), "Ко\nоК\n"},
        {"octoseek, the sweep", OCTOSEEK_BINARY, {"--batch", "--board", "position.txt"}, kChainBoardFile,
         wordFile({"ЖЗ", "АБВГДЕЖЗ"}), "АБВГДЕЖз\n"},
        {"octoseek, generated paths", OCTOSEEK_BINARY, {"--batch", "--search", "generated", "--board", "position.txt"},
         kChainBoardFile, wordFile({"ЖЗ", "АБВГДЕЖЗ"}), "АБВГДЕЖз\n"},
        {"octoseek, the word tracer", OCTOSEEK_BINARY, {"--batch", "--search=trace", "--board", "position.txt"},
         kChainBoardFile, wordFile({"ЖЗ", "КО", "АБВГДЕЖЗ"}), "ЖЗ\nАБВГДЕЖЗ\n"},
        {"octoseek, default position finds nothing", OCTOSEEK_BINARY, {"--batch"}, "", wordFile({"ЖЗ", "АБВГДЕЖЗ"}),
         "Пусто...\n"},
    };
    // Each case gets a fresh directory with its own dictionary and the same eight-letter file, and
    // must exit 0 with nothing on stderr.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("MORVIKD6.TXT", c.dictionary);
        dir.write("MORVI6_2.TXT", wordFile({"АБВГДЕЖЗ", "ЯЯЯЯЯЯЯЯ"}));
        // When no board is given, position.txt is left out and the program uses its default
        // position.
        if (!c.board.empty()) dir.write("position.txt", c.board);
        Outcome outcome = run(c.program, c.args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, c.expectedOut);
        EXPECT_EQ(outcome.err, "");
    }
}

// After runs at lengths 2 and 6, the directory holds exactly the three listed files, so the
// program leaves nothing else behind.
TEST(BatchMode, GridsolveSavesTheBoardAndWritesOnlyItsOwnFiles) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", wordFile({"ОН", "ТОРОС", "АВТОР", "ТОРТ", "СЛОВАРЬ", "ОКОЛОТОК"}));
    for (const char* length : {"2", "6"}) {
        ASSERT_EQ(run(GRIDSOLVE_BINARY, {"--batch", "--length", length}).status, 0);
    }
    // The saved board equals kDefaultBoardFile, since no --board was given.
    EXPECT_EQ(dir.read("MORVI6_1.TXT"), kDefaultBoardFile);
    EXPECT_EQ(dir.fileNames(), (std::vector<std::string>{"MORVI6_1.TXT", "MORVI6_4.TXT", "MORVIKD6.TXT"}));
}

TEST(BatchMode, ReportsRunTimeErrorsWithStatusOne) {
    struct ErrorCase {
        const char* name;
        const char* program;
        std::vector<std::string> args;
        bool withDictionary;
        std::string expectedErr;
    };
    // Each case fails at run time with status 1, prints nothing to stdout, and gives the exact
    // line on stderr.
    const std::vector<ErrorCase> cases = {
        {"gridsolve without a dictionary", GRIDSOLVE_BINARY, {"--batch"}, false, "File not found: MORVIKD6.TXT\n"},
        {"octoseek without an eight-letter file", OCTOSEEK_BINARY, {"--batch"}, true, "File not found: MORVI6_2.TXT\n"},
        {"a missing --board file", GRIDSOLVE_BINARY, {"--batch", "--board", "nowhere.txt"}, true,
         "File not found: nowhere.txt\n"},
        // A control character reaches the terminal as '?'.
        {"a file name with an escape", GRIDSOLVE_BINARY, {"--batch", "--board", "нет\x1b[2Jфайла"}, true,
         "File not found: нет?[2Jфайла\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The first case has no dictionary. The octoseek case has one but lacks MORVI6_2.TXT, so
        // each error names a different missing file.
        if (c.withDictionary) dir.write("MORVIKD6.TXT", wordFile({"ОН"}));
        Outcome outcome = run(c.program, c.args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, c.expectedErr);
    }
}

TEST(BatchMode, RejectsBadOptionsWithStatusTwoAndTheUsage) {
    // A length out of range, an option value that is missing, an unknown option, --search given to
    // gridsolve, an unknown search mode, and octoseek options given without --batch.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {GRIDSOLVE_BINARY, {"--batch", "--length", "9"}},
        {GRIDSOLVE_BINARY, {"--batch", "--length"}},
        {GRIDSOLVE_BINARY, {"--bogus"}},
        {GRIDSOLVE_BINARY, {"--batch", "--search", "trace"}},
        {OCTOSEEK_BINARY, {"--batch", "--search", "sideways"}},
        {OCTOSEEK_BINARY, {"--length", "5"}},
        {OCTOSEEK_BINARY, {"--board", "x.txt"}},
    };
    for (const auto& [program, args] : cases) {
        SCOPED_TRACE(args.back());
        TempDir dir;
        Outcome outcome = run(program, args);
        // Every case exits with 2 and prints a usage text on stderr.
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("Usage: "), std::string::npos) << outcome.err;
        // A refused run saves no board file.
        EXPECT_FALSE(dir.exists("MORVI6_1.TXT"));
    }
}

// Both programs answer --help and --version in an empty directory, without reading any word file.
TEST(BatchMode, HelpAndVersionNeedNoFiles) {
    TempDir dir;
    for (const char* program : {GRIDSOLVE_BINARY, OCTOSEEK_BINARY}) {
        Outcome help = run(program, {"--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind("Usage: ", 0), 0u) << help.out;
        Outcome version = run(program, {"--version"});
        EXPECT_EQ(version.status, 0);
        EXPECT_NE(version.out.find("1.0.0"), std::string::npos);
    }
}

}  // namespace

namespace {

// Boards no program writes: every search must still run to its end and stay inside the grid.
TEST(BatchMode, HostileBoardsRunCleanThroughEverySearch) {
    // The binary board is built with an explicit length of 22, so its NUL bytes are kept, and 300
    // 0xFF bytes follow. The last board has a 5000-byte line and no '\n'.
    const std::vector<std::pair<const char*, std::string>> boards = {
        {"no border", boardFile({"АБВГДЕЖ", "З ИЙКЛМ", "НОПРСТУ", "ФХЦ ЧШЩ", "ЪЫЬЭЮЯА", "БВГДЕЖЗ", "ИЙКЛМНО"})},
        {"binary bytes", std::string("\0\x01\xFF+\r\n\x7F\x80 \x98\xFF\xFF\xFF\n+\0 \0 \0+\r\n", 22) + std::string(300, '\xFF')},
        {"an empty file", ""},
        {"long lines and no line ends", std::string(5000, win("А")[0]) + "\r" + std::string(70, ' ')},
    };
    // Every hostile board goes through three gridsolve lengths and all three octoseek search
    // modes.
    const std::vector<std::pair<const char*, std::vector<std::string>>> runs = {
        {GRIDSOLVE_BINARY, {"--batch", "--length", "2"}},
        {GRIDSOLVE_BINARY, {"--batch", "--length", "7"}},
        {GRIDSOLVE_BINARY, {"--batch", "--length", "8"}},
        {OCTOSEEK_BINARY, {"--batch", "--search", "sweep"}},
        {OCTOSEEK_BINARY, {"--batch", "--search", "generated"}},
        {OCTOSEEK_BINARY, {"--batch", "--search", "trace"}},
    };
    // Four boards times six runs make 24 runs, each in a fresh directory, and each must exit 0
    // with an empty stderr.
    for (const auto& [boardName, board] : boards) {
        for (const auto& [program, args] : runs) {
            SCOPED_TRACE(std::string(boardName) + ": " + program + " " + args.back());
            TempDir dir;
            dir.write("MORVIKD6.TXT", wordFile({"АБ", "ЖЗ", "АБВГДЕЖ", "ЖЕДГВБАЯ"}));
            dir.write("MORVI6_2.TXT", wordFile({"ЖЕДГВБАЯ", "АБВГДЕЖЗ"}));
            dir.write("position.txt", board);
            std::vector<std::string> withBoard = args;
            withBoard.insert(withBoard.end(), {"--board", "position.txt"});
            Outcome outcome = run(program, withBoard);
            EXPECT_EQ(outcome.status, 0) << outcome.err;
            EXPECT_EQ(outcome.err, "");
        }
    }
}

}  // namespace

namespace {

// Width and height from a PNG file's header, or zeros when it is no PNG.
std::pair<int, int> pngSize(const std::string& bytes) {
    // A PNG's width and height sit at bytes 16 and 20, so fewer than 24 bytes cannot hold them.
    // Only bytes 1–3, "PNG", of the signature are checked.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    // Reads four bytes as a big-endian number: 00 00 02 5E gives 606.
    auto word = [&bytes](std::size_t at) {
        int value = 0;
        for (std::size_t k = 0; k < 4; ++k) value = (value << 8) | static_cast<unsigned char>(bytes[at + k]);
        return value;
    };
    return {word(16), word(20)};
}

// Without a display, the results still print to stdout, and the screenshot has each program's
// fixed window size.
TEST(BatchMode, ScreenshotSavesTheWindowWithoutADisplay) {
    const struct {
        const char* program;
        std::vector<std::string> args;
        std::string expectedOut;
        std::pair<int, int> size;
    } cases[] = {
        {GRIDSOLVE_BINARY, {"--batch", "--length", "2", "--screenshot", "shot.png"}, "яК\nОн\n", {606, 511}},
        {OCTOSEEK_BINARY, {"--batch", "--search", "trace", "--screenshot", "shot.png"}, "ОН\nЯК\n", {374, 366}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        TempDir dir;
        dir.write("MORVIKD6.TXT", wordFile({"ОН", "ЯК"}));
        dir.write("MORVI6_2.TXT", wordFile({"АБВГДЕЖЗ"}));
        Outcome outcome = run(c.program, c.args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, c.expectedOut);
        EXPECT_EQ(pngSize(dir.read("shot.png")), c.size);
    }
}

}  // namespace

namespace {

// The program run with a disk that has room for this many bytes of its files.
Outcome runWithRoom(int bytes, const std::string& program, const std::vector<std::string>& args) {
    // A sanitizer's run time would want to be loaded first.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    // env starts the program with the shim preloaded and its byte limit set.
    // verify_asan_link_order=0 is added to any existing ASAN_OPTIONS, because the preloaded shim
    // is loaded ahead of the sanitizer's run time.
    std::vector<std::string> argv{"env", std::string("LD_PRELOAD=") + FULL_DEVICE_SHIM,
                                  "FULL_DEVICE_ROOM=" + std::to_string(bytes),
                                  std::string("ASAN_OPTIONS=") + (sanitizerOptions ? sanitizerOptions : "") +
                                      ":verify_asan_link_order=0",
                                  program};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProcess(argv);
}

// A save that fails on a full device: the run time's error names the file, nothing is
// printed as a result, and the earlier file stays whole for the next reader.
TEST(BatchMode, AWriteThatFailsIsReportedAndKeepsTheEarlierFile) {
    const struct {
        const char* file;
        int room;  // bytes: the board file has 63, the filtered files some 2 400 and 3 000
        const char* program;
        std::vector<std::string> args;
    } cases[] = {
        {"MORVI6_1.TXT", 30, GRIDSOLVE_BINARY, {"--batch", "--length", "2"}},
        {"MORVI6_4.TXT", 1000, GRIDSOLVE_BINARY, {"--batch", "--length", "6"}},
        {"MORVI6_3.TXT", 1000, OCTOSEEK_BINARY, {"--batch", "--search", "generated"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TempDir dir;
        std::string words;
        // Three hundred copies each of a six-letter and an eight-letter word make the filtered
        // files far larger than the room.
        for (int i = 0; i < 300; ++i) words += wordFile({"КОТЕРА"});
        for (int i = 0; i < 300; ++i) words += wordFile({"СКОТОВОД"});
        dir.write("MORVIKD6.TXT", words);
        dir.write("MORVI6_2.TXT", words);
        const std::string earlier = kChainBoardFile;
        // Writing the target file first gives the failing save an earlier version to keep.
        dir.write(c.file, earlier);
        Outcome outcome = runWithRoom(c.room, c.program, c.args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "");
        // The error names the file. Stdout stays empty, so no partial result is printed.
        EXPECT_EQ(outcome.err, "I/O error 101: " + std::string(c.file) + "\n");
        // The old content is intact, so the failed save did not overwrite it in place.
        EXPECT_EQ(dir.read(c.file), earlier);
        // No file whose name starts with '.' is left in the directory after the failure.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().filename().string().rfind('.', 0), std::string::npos) << entry.path();
    }
}

// A FIFO would block the open and a device would never end: either is refused at once.
// A program that blocked would not end at all; the wait only guards against that.
TEST(BatchMode, AFifoOrADeviceIsRefusedAtOnce) {
    const struct {
        const char* name;
        const char* program;
        std::vector<std::string> args;
        const char* special;
        std::string expectedErr;
    } cases[] = {
        {"a FIFO as --board", GRIDSOLVE_BINARY, {"--batch", "--board", "fifo"}, "fifo",
         "File access denied: fifo (not a regular file)\n"},
        {"a FIFO as the dictionary", GRIDSOLVE_BINARY, {"--batch"}, "MORVIKD6.TXT",
         "File access denied: MORVIKD6.TXT (not a regular file)\n"},
        {"a device as the eight-letter file", OCTOSEEK_BINARY, {"--batch"}, "MORVI6_2.TXT",
         "File access denied: MORVI6_2.TXT (not a regular file)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("MORVIKD6.TXT", wordFile({"ОН"}));
        // MORVIKD6.TXT was just written, so the name is cleared before the special file takes it.
        std::filesystem::remove(dir.path() / c.special);
        // MORVI6_2.TXT becomes a link to /dev/zero, which never ends. The other two names become
        // FIFOs, created by relative path in the directory the test runs in.
        if (std::string_view(c.special) == "MORVI6_2.TXT")
            std::filesystem::create_symlink("/dev/zero", dir.path() / c.special);
        else
            ASSERT_EQ(mkfifo(c.special, 0644), 0);
        std::vector<std::string> argv{c.program};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const std::string log = (dir.path() / "log.txt").string();
        // The child's error output goes to log.txt, which is read once the child has ended.
        ChildProcess child(argv, log);
        // The child must exit with 1 within 20 seconds; a timeout yields no exit code and fails
        // the comparison.
        EXPECT_EQ(child.waitForExit(std::chrono::seconds(20)), std::optional<int>(1));
        EXPECT_EQ(dir.read("log.txt"), c.expectedErr);
    }
}

TEST(BatchMode, AScreenshotNeverTakesTheProgramsOwnFileNames) {
    // "./MORVI6_3.TXT" and "morvi6_4.txt" are refused too, so the check also catches a leading
    // "./" and a change of case.
    for (const char* name : {"MORVIKD6.TXT", "MORVI6_2.TXT", "MORVI6_1.TXT", "./MORVI6_3.TXT", "morvi6_4.txt"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        dir.write("MORVIKD6.TXT", wordFile({"ОН"}));
        Outcome outcome = run(GRIDSOLVE_BINARY, {"--batch", "--screenshot", name});
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.err.find("--screenshot would replace"), std::string::npos) << outcome.err;
        // The refused run leaves the dictionary as it was and saves no board.
        EXPECT_EQ(dir.read("MORVIKD6.TXT"), wordFile({"ОН"}));
        EXPECT_FALSE(dir.exists("MORVI6_1.TXT"));
    }
}

// A word file may hold any bytes: the batch output shows a control byte as '?'.
TEST(BatchMode, ResultsShowControlBytesAsQuestionMarks) {
    TempDir dir;
    // The word file holds an ESC byte followed by К, as one two-byte word.
    dir.write("MORVIKD6.TXT", "\x1b" + win("К\r\n"));  // ESC, then a letter
    // ESC is placed on the board as a letter, so the search can read the word through it.
    dir.write("position.txt", boardFile({"+++++++", "+     +", "+\x1b    +", "+     +", "+     +", "+     +", "+++++++"}));
    Outcome outcome = run(GRIDSOLVE_BINARY, {"--batch", "--length", "2", "--board", "position.txt"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The ESC from the board prints as '?', and the placed к is in lower case.
    EXPECT_EQ(outcome.out, "?к\n");
}

}  // namespace
