// Installs the project into a temporary prefix and starts each program the way its menu
// entry does, for a player whose home folder is still empty.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp1251.h"
#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"

namespace {

namespace fs = std::filesystem;

// A missing or unreadable file gives an empty string, since the stream then yields no characters.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The command of a desktop entry's Exec line, split at its blanks.
std::vector<std::string> execCommand(const fs::path& desktopEntry) {
    // Only the first line that starts with "Exec=" counts; rfind at position 0 is a prefix test.
    std::istringstream lines(readFile(desktopEntry));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Exec=", 0) != 0) continue;
        // Quotes are not interpreted: each blank-separated word becomes one argument. An entry
        // with no Exec line gives an empty vector.
        std::istringstream words(line.substr(5));
        std::vector<std::string> argv;
        for (std::string word; words >> word;) argv.push_back(word);
        return argv;
    }
    return {};
}

// The word files the tests install.
const std::string kInstalledDictionary = wordFile({"ГОЛОС", "КОЛОС"}), kInstalledEightLetter = wordFile({"ГОЛОСАРЕ"});

// Each test gets its own root folder holding the word files, the install prefix and an empty home
// folder.
class InstalledPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        // WORD_FILES_DIR points the install at these two word files;
        // WithoutWordFilesTheInstallSaysWhatToDo shows that the install fails when that folder has
        // none.
        fs::create_directories(root.path() / "words");
        root.write("words/MORVIKD6.TXT", kInstalledDictionary);
        root.write("words/MORVI6_2.TXT", kInstalledEightLetter);
        setenv("WORD_FILES_DIR", (root.path() / "words").c_str(), 1);
        // A failed install stops the test here, before any program is started.
        const ProcessResult install = runProcess({CMAKE_COMMAND, "--install", BUILD_DIR, "--prefix", prefix.string()});
        ASSERT_EQ(install.status, 0) << install.out << install.err;

        // With XDG_DATA_HOME unset, the programs are expected to use playFolder under this home.
        fs::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        // The prefix's bin folder goes first in PATH, so the installed launcher is the one found
        // by name.
        setenv("PATH", ((prefix / "bin").string() + ":" + getenv("PATH")).c_str(), 1);
    }

    // Runs a program's menu command with the options added.
    ProcessResult runEntry(const std::string& program, std::vector<std::string> options) {
        // EXPECT rather than ASSERT, because gtest's ASSERT can only be used in a function
        // returning void. A missing Exec line still reaches runProcess, with only the options.
        std::vector<std::string> argv = execCommand(prefix / "share/applications" / (program + ".desktop"));
        EXPECT_FALSE(argv.empty());
        argv.insert(argv.end(), options.begin(), options.end());
        return runProcess(argv);
    }

    // Members are initialised in declaration order, so root exists before prefix, home and
    // playFolder are built from its path.
    TempDir root;
    const fs::path prefix = root.path() / "prefix";
    const fs::path home = root.path() / "home";
    const fs::path playFolder = home / ".local/share/wordgrid";
};

TEST_F(InstalledPrograms, TheMenuCommandsSearchInAPlayFolderThatKeepsThePlayersFiles) {
    // The installed dictionary holds exactly the words given to the install.
    EXPECT_EQ(readFile(prefix / "share/wordgrid/MORVIKD6.TXT"), kInstalledDictionary);

    // The first start finds an empty play folder and fills it with the word files before
    // searching.
    ProcessResult gridsolve = runEntry("gridsolve", {"--batch"});
    EXPECT_EQ(gridsolve.status, 0) << gridsolve.err;
    EXPECT_NE(gridsolve.out.find("ГОЛОс\n"), std::string::npos) << gridsolve.out;
    EXPECT_EQ(readFile(playFolder / "MORVIKD6.TXT"), wordFile({"ГОЛОС", "КОЛОС"}));
    EXPECT_TRUE(fs::exists(playFolder / "MORVI6_1.TXT"));  // the board file, for octoseek

    // octoseek's batch search runs on the board file gridsolve left behind.
    const ProcessResult octoseek = runEntry("octoseek", {"--batch"});
    EXPECT_EQ(octoseek.status, 0) << octoseek.err;
    EXPECT_EQ(octoseek.out, "ГОлОСАРЕ\n");

    // The player's own word list stays and is the one searched.
    std::ofstream(playFolder / "MORVIKD6.TXT", std::ios::binary) << wordFile({"ВОЛОС"});
    // The player's edited dictionary is searched in place of the installed one and is not
    // overwritten.
    gridsolve = runEntry("gridsolve", {"--batch"});
    EXPECT_EQ(gridsolve.status, 0) << gridsolve.err;
    EXPECT_NE(gridsolve.out.find("ВОЛОс\n"), std::string::npos) << gridsolve.out;
    EXPECT_EQ(gridsolve.out.find("ГОЛОс"), std::string::npos) << gridsolve.out;
    EXPECT_EQ(readFile(playFolder / "MORVIKD6.TXT"), wordFile({"ВОЛОС"}));
    // The eight-letter list is still the installed copy.
    EXPECT_EQ(readFile(playFolder / "MORVI6_2.TXT"), wordFile({"ГОЛОСАРЕ"}));
}

TEST_F(InstalledPrograms, TheLauncherUsesXdgDataHomeAndOnlyKnowsTheThreePrograms) {
    // With XDG_DATA_HOME set, the files go to its wordgrid folder and no play folder is made under
    // home.
    const fs::path dataHome = root.path() / "data";
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    EXPECT_EQ(runEntry("gridsolve", {"--batch"}).status, 0);
    EXPECT_TRUE(fs::exists(dataHome / "wordgrid/MORVIKD6.TXT"));
    EXPECT_FALSE(fs::exists(playFolder));

    // Any name other than the three programs exits with status 2 and prints the usage on stderr.
    const ProcessResult other = runProcess({"wordgrid-play", "wordlists"});
    EXPECT_EQ(other.status, 2);
    EXPECT_NE(other.err.find("usage: wordgrid-play gridsolve|octoseek|wordgrid"), std::string::npos) << other.err;
}

// Sorted, and hidden names included, so a leftover dot file fails the equality checks.
// "MORVI6_2.TXT" sorts before "MORVIKD6.TXT" because '6' (0x36) is below 'K' (0x4B).
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What a first start interrupted at any point leaves: copies under hidden names, and
// perhaps the one word file linked in before the other.
TEST_F(InstalledPrograms, AStartAfterAnInterruptedOneCleansUpAndCompletesThePair) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> left;  // file names and bytes
    } cases[] = {
        {"killed while copying", {{".MORVIKD6.TXT.a1B2c3", "\xCA\xCE"}, {".MORVI6_2.TXT.XyZ789", ""}}},
        {"killed between the two links", {{"MORVIKD6.TXT", kInstalledDictionary}, {".MORVI6_2.TXT.q0Q0q0", kInstalledEightLetter}}},
    };
    // Each case starts from a play folder holding only its leftovers.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(playFolder);
        fs::create_directories(playFolder);
        for (const auto& [name, bytes] : c.left) std::ofstream(playFolder / name, std::ios::binary) << bytes;
        const ProcessResult octoseek = runEntry("octoseek", {"--batch"});
        EXPECT_EQ(octoseek.status, 0) << octoseek.err;
        // Exactly the pair is left: every hidden file has gone and the missing link is made.
        EXPECT_EQ(namesIn(playFolder), (std::vector<std::string>{"MORVI6_2.TXT", "MORVIKD6.TXT"}));
        EXPECT_EQ(readFile(playFolder / "MORVIKD6.TXT"), kInstalledDictionary);
        EXPECT_EQ(readFile(playFolder / "MORVI6_2.TXT"), kInstalledEightLetter);
    }
}

// The launcher killed at each point where it waits for a command it started (a copy, a
// link, ...), as a closed session kills it; the commands themselves may still finish.
TEST_F(InstalledPrograms, AStartKilledAnywhereLeavesTheNextStartAPairAndNoHiddenFile) {
    if (!straceWorks()) GTEST_SKIP() << "strace cannot trace programs here";
    const std::vector<std::string> entry = execCommand(prefix / "share/applications/octoseek.desktop");
    int kills = 0;
    // Run n gets a SIGKILL injected at the launcher's n-th wait4. Once n exceeds the number of
    // waits, the run exits 0 and the loop ends.
    for (int n = 1; n < 100; ++n) {
        SCOPED_TRACE("killed at wait " + std::to_string(n));
        fs::remove_all(playFolder);
        std::vector<std::string> argv = {"strace", "-qq", "-o", "/dev/null", "-e", "trace=wait4",
                                         "-e", "inject=wait4:signal=SIGKILL:when=" + std::to_string(n)};
        argv.insert(argv.end(), entry.begin(), entry.end());
        argv.push_back("--version");  // the copies are made before the program starts
        const ProcessResult killed = runProcess(argv);
        if (killed.status == 0) break;
        // A killed run must report 128 + SIGKILL, 137 on Linux; any other failure stops the test.
        ASSERT_EQ(killed.status, 128 + SIGKILL) << killed.err;
        ++kills;
        // The next plain start must repair whatever the killed one left.
        const ProcessResult next = runEntry("octoseek", {"--version"});
        EXPECT_EQ(next.status, 0) << next.err;
        EXPECT_EQ(namesIn(playFolder), (std::vector<std::string>{"MORVI6_2.TXT", "MORVIKD6.TXT"}));
        EXPECT_EQ(readFile(playFolder / "MORVIKD6.TXT"), kInstalledDictionary);
        EXPECT_EQ(readFile(playFolder / "MORVI6_2.TXT"), kInstalledEightLetter);
    }
    // More than three kills proves that several wait points were reached. A run that succeeds at n
    // = 1 leaves kills at 0 and fails here.
    EXPECT_GT(kills, 3);
}

// A player's own dictionary is never paired with the installed eight-letter list; beside
// the installed copy of the one, the other is added.
TEST_F(InstalledPrograms, AWordFileIsAddedOnlyBesideTheInstalledCopyOfTheOther) {
    const struct {
        const char* name;
        std::string present, bytes, missing;
        bool added;
    } cases[] = {
        {"the player's own dictionary", "MORVIKD6.TXT", wordFile({"ВОЛОС"}), "MORVI6_2.TXT", false},
        {"the player's own eight-letter list", "MORVI6_2.TXT", wordFile({"ВОЛОСАРЕ"}), "MORVIKD6.TXT", false},
        {"the installed dictionary", "MORVIKD6.TXT", kInstalledDictionary, "MORVI6_2.TXT", true},
    };
    // Each case starts from a play folder holding only the one file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(playFolder);
        fs::create_directories(playFolder);
        std::ofstream(playFolder / c.present, std::ios::binary) << c.bytes;
        // The run's result is ignored; only the two files are checked.
        runEntry("gridsolve", {"--batch"});
        EXPECT_EQ(readFile(playFolder / c.present), c.bytes);
        // The missing file may appear only when the present one holds the installed bytes.
        EXPECT_EQ(fs::exists(playFolder / c.missing), c.added);
    }
}

TEST_F(InstalledPrograms, CopiesGetTheUsualModeUnderTheUmask) {
    // 0666 masked by 022 gives 0644, and masked by 027 gives 0640.
    for (const auto& [mask, mode] : std::vector<std::pair<mode_t, fs::perms>>{{022, fs::perms(0644)}, {027, fs::perms(0640)}}) {
        // The mask prints in decimal, as 18 or 23.
        SCOPED_TRACE(mask);
        fs::remove_all(playFolder);
        // The umask is process-wide and inherited by the launched program, so it is restored right
        // after the run.
        const mode_t previous = umask(mask);
        const ProcessResult run = runEntry("gridsolve", {"--batch"});
        umask(previous);
        EXPECT_EQ(run.status, 0) << run.err;
        for (const char* file : {"MORVIKD6.TXT", "MORVI6_2.TXT"})
            EXPECT_EQ(fs::status(playFolder / file).permissions(), mode) << file;
    }
}

TEST(Install, APlainBuildInstallsTheWordFilesItMade) {
    const fs::path built = BUILT_WORD_FILES_DIR;
    // An empty BUILT_WORD_FILES_DIR means this build made no word files.
    if (built.empty()) GTEST_SKIP() << "this build makes no word files (no hunspell dictionary, or WORD_FILES_DIR is set)";
    TempDir root;
    // Without WORD_FILES_DIR, the install takes the word files the build made.
    unsetenv("WORD_FILES_DIR");
    const fs::path prefix = root.path() / "prefix";
    const ProcessResult install = runProcess({CMAKE_COMMAND, "--install", BUILD_DIR, "--prefix", prefix.string()});
    ASSERT_EQ(install.status, 0) << install.out << install.err;

    const std::string dictionary = readFile(built / "MORVIKD6.TXT");
    // The nouns of the hunspell dictionary, with the committed corrections: щегол is added.
    EXPECT_NE(dictionary.find("\n" + wordFile({"ГОЛОС"})), std::string::npos);
    EXPECT_NE(dictionary.find("\n" + wordFile({"ЩЕГОЛ"})), std::string::npos);
    EXPECT_EQ(readFile(prefix / "share/wordgrid/MORVIKD6.TXT"), dictionary);
    EXPECT_EQ(readFile(prefix / "share/wordgrid/MORVI6_2.TXT"), readFile(built / "MORVI6_2.TXT"));
}

TEST(Install, WithoutWordFilesTheInstallSaysWhatToDo) {
    TempDir root;
    // A folder that does not exist, so the install has no word files to take.
    setenv("WORD_FILES_DIR", (root.path() / "nowhere").c_str(), 1);
    const ProcessResult install =
        runProcess({CMAKE_COMMAND, "--install", BUILD_DIR, "--prefix", (root.path() / "prefix").string()});
    EXPECT_NE(install.status, 0);
    EXPECT_NE(install.err.find("No word file"), std::string::npos) << install.err;
}

}  // namespace
