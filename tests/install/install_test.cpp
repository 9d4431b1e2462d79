// Installs the project into a temporary prefix and starts each program the way its menu
// entry does, for a player whose home folder is still empty.

#include <gtest/gtest.h>
#include <stdlib.h>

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

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The command of a desktop entry's Exec line, split at its blanks.
std::vector<std::string> execCommand(const fs::path& desktopEntry) {
    std::istringstream lines(readFile(desktopEntry));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Exec=", 0) != 0) continue;
        std::istringstream words(line.substr(5));
        std::vector<std::string> argv;
        for (std::string word; words >> word;) argv.push_back(word);
        return argv;
    }
    return {};
}

class InstalledPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root.path() / "words");
        root.write("words/MORVIKD6.TXT", wordFile({"ГОЛОС", "КОЛОС"}));
        root.write("words/MORVI6_2.TXT", wordFile({"ГОЛОСАРЕ"}));
        setenv("WORD_FILES_DIR", (root.path() / "words").c_str(), 1);
        const ProcessResult install = runProcess({CMAKE_COMMAND, "--install", BUILD_DIR, "--prefix", prefix.string()});
        ASSERT_EQ(install.status, 0) << install.out << install.err;

        fs::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        setenv("PATH", ((prefix / "bin").string() + ":" + getenv("PATH")).c_str(), 1);
    }

    // Runs a program's menu command with the options added.
    ProcessResult runEntry(const std::string& program, std::vector<std::string> options) {
        std::vector<std::string> argv = execCommand(prefix / "share/applications" / (program + ".desktop"));
        EXPECT_FALSE(argv.empty());
        argv.insert(argv.end(), options.begin(), options.end());
        return runProcess(argv);
    }

    TempDir root;
    const fs::path prefix = root.path() / "prefix";
    const fs::path home = root.path() / "home";
    const fs::path playFolder = home / ".local/share/wordgrid";
};

TEST_F(InstalledPrograms, TheMenuCommandsSearchInAPlayFolderThatKeepsThePlayersFiles) {
    EXPECT_EQ(readFile(prefix / "share/wordgrid/MORVIKD6.TXT"), wordFile({"ГОЛОС", "КОЛОС"}));

    ProcessResult gridsolve = runEntry("gridsolve", {"--batch"});
    EXPECT_EQ(gridsolve.status, 0) << gridsolve.err;
    EXPECT_NE(gridsolve.out.find("ГОЛОс\n"), std::string::npos) << gridsolve.out;
    EXPECT_EQ(readFile(playFolder / "MORVIKD6.TXT"), wordFile({"ГОЛОС", "КОЛОС"}));
    EXPECT_TRUE(fs::exists(playFolder / "MORVI6_1.TXT"));  // the board file, for octoseek

    const ProcessResult octoseek = runEntry("octoseek", {"--batch"});
    EXPECT_EQ(octoseek.status, 0) << octoseek.err;
    EXPECT_EQ(octoseek.out, "ГОлОСАРЕ\n");

    // The player's own word list stays and is the one searched.
    std::ofstream(playFolder / "MORVIKD6.TXT", std::ios::binary) << wordFile({"ВОЛОС"});
    gridsolve = runEntry("gridsolve", {"--batch"});
    EXPECT_EQ(gridsolve.status, 0) << gridsolve.err;
    EXPECT_NE(gridsolve.out.find("ВОЛОс\n"), std::string::npos) << gridsolve.out;
    EXPECT_EQ(gridsolve.out.find("ГОЛОс"), std::string::npos) << gridsolve.out;
    EXPECT_EQ(readFile(playFolder / "MORVIKD6.TXT"), wordFile({"ВОЛОС"}));
    EXPECT_EQ(readFile(playFolder / "MORVI6_2.TXT"), wordFile({"ГОЛОСАРЕ"}));
}

TEST_F(InstalledPrograms, TheLauncherUsesXdgDataHomeAndOnlyKnowsTheTwoPrograms) {
    const fs::path dataHome = root.path() / "data";
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    EXPECT_EQ(runEntry("gridsolve", {"--batch"}).status, 0);
    EXPECT_TRUE(fs::exists(dataHome / "wordgrid/MORVIKD6.TXT"));
    EXPECT_FALSE(fs::exists(playFolder));

    const ProcessResult other = runProcess({"wordgrid-play", "wordlists"});
    EXPECT_EQ(other.status, 2);
    EXPECT_NE(other.err.find("usage: wordgrid-play gridsolve|octoseek"), std::string::npos) << other.err;
}

TEST(Install, APlainBuildInstallsTheWordFilesItMade) {
    const fs::path built = BUILT_WORD_FILES_DIR;
    if (built.empty()) GTEST_SKIP() << "this build makes no word files (no hunspell dictionary, or WORD_FILES_DIR is set)";
    TempDir root;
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
    setenv("WORD_FILES_DIR", (root.path() / "nowhere").c_str(), 1);
    const ProcessResult install =
        runProcess({CMAKE_COMMAND, "--install", BUILD_DIR, "--prefix", (root.path() / "prefix").string()});
    EXPECT_NE(install.status, 0);
    EXPECT_NE(install.err.find("No word file"), std::string::npos) << install.err;
}

}  // namespace
