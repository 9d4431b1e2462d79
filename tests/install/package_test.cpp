// Makes the Debian package with cpack, as a packager would after a plain build, and checks
// what it holds: its files, the dependencies dpkg-shlibdeps found, its desktop entries,
// metainfo and manual pages under their validators, and menu commands that start a game.
// PACKAGE_BUILD_DIR in the environment names another build folder to package.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

bool onPath(const std::string& program) {
    return runProcess({"sh", "-c", "command -v \"$0\"", program}).status == 0;
}

// The package, made at the first test that asks for it and kept for the others.
struct Package {
    explicit Package(const fs::path& buildDir) {
        unsetenv("WORD_FILES_DIR");
        made = runProcess({CPACK_COMMAND, "-G", "DEB", "--config", (buildDir / "CPackConfig.cmake").string(), "-B",
                           (work.path() / "out").string()});
        std::error_code none;  // no folder when cpack failed
        for (const auto& entry : fs::directory_iterator(work.path() / "out", none))
            if (entry.path().extension() == ".deb") deb = entry.path();
        if (!deb.empty()) runProcess({"dpkg-deb", "-x", deb.string(), tree().string()});
    }
    fs::path tree() const { return work.path() / "tree"; }

    TempDir work;
    ProcessResult made;
    fs::path deb;
};

fs::path buildDir() {
    const char* other = getenv("PACKAGE_BUILD_DIR");
    return fs::absolute(other != nullptr && *other != '\0' ? other : BUILD_DIR);
}

const Package& package() {
    static const Package made(buildDir());  // the folder is found before the work folder is entered
    return made;
}

class DebianPackage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(deb().empty()) << package().made.out << package().made.err; }

    static fs::path deb() { return package().deb; }
    static fs::path tree() { return package().tree(); }
    static std::string field(const std::string& name) {
        return runProcess({"dpkg-deb", "-f", deb().string(), name}).out;
    }
};

TEST_F(DebianPackage, HoldsTheProgramsTheirDataAndTheirDocumentation) {
    // dpkg-deb -c: mode, owner, size, date, time, path; the folders are left out.
    std::vector<std::string> files;
    for (const std::string& line : linesOf(runProcess({"dpkg-deb", "-c", deb().string()}).out)) {
        std::istringstream fields(line);
        std::string mode, owner, size, date, time, path;
        fields >> mode >> owner >> size >> date >> time >> path;
        if (mode.starts_with('d')) continue;
        EXPECT_EQ(owner, "root/root") << line;
        files.push_back(mode + " " + path.substr(1));  // "./usr/..." as "/usr/..."
    }
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return a.substr(a.find(' ')) < b.substr(b.find(' '));
    });
    EXPECT_EQ(files, linesOf(readFile(PACKAGE_FILES)));
    EXPECT_EQ(field("Package"), "wordgrid\n");
    EXPECT_EQ(field("Section"), "games\n");
}

TEST_F(DebianPackage, DependsOnTheLibrariesTheProgramsLinkAndOnQtsWindowPlugins) {
    std::vector<std::string> names;
    std::istringstream depends(field("Depends"));
    for (std::string alternative; std::getline(depends, alternative, ',');) {
        std::istringstream words(alternative);
        std::string name;
        words >> name;
        names.push_back(name);
    }
    for (const char* package :
         {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6charts6", "qt6-qpa-plugins"})
        EXPECT_NE(std::find(names.begin(), names.end(), package), names.end()) << package << " in " << field("Depends");
}

struct Validation {
    std::vector<std::string> command;  // the file's path follows
    std::string file;                  // in the package ("" for the whole tree)
    bool silent;                       // a remark on standard output is a finding too
};

void PrintTo(const Validation& validation, std::ostream* out) { *out << validation.command[0] << " " << validation.file; }

class PackageValidator : public DebianPackage, public ::testing::WithParamInterface<Validation> {};

TEST_P(PackageValidator, AcceptsTheFile) {
    std::vector<std::string> command = GetParam().command;
    if (!onPath(command[0])) GTEST_SKIP() << command[0] << " is not installed";
    // How lintian renders a manual page; groff's findings go to standard error.
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("MANROFFSEQ", "", 1);
    setenv("MANWIDTH", "80", 1);
    command.push_back((tree() / GetParam().file).string());
    const ProcessResult result = runProcess(command);
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_EQ(result.err, "");
    if (GetParam().silent) {
        EXPECT_EQ(result.out, "");
    }
}

const std::vector<std::string> kManCheck = {"man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z"};
// Every metainfo file of the tree, and that the desktop entries they launch are there.
const std::vector<std::string> kAppstreamCheck = {"appstreamcli", "validate-tree", "--no-net"};

INSTANTIATE_TEST_SUITE_P(
    Files, PackageValidator,
    ::testing::Values(Validation{{"desktop-file-validate"}, "usr/share/applications/gridsolve.desktop", true},
                      Validation{{"desktop-file-validate"}, "usr/share/applications/octoseek.desktop", true},
                      Validation{{"desktop-file-validate"}, "usr/share/applications/wordgrid.desktop", true},
                      Validation{kAppstreamCheck, "", false},
                      Validation{kManCheck, "usr/share/man/man6/gridsolve.6.gz", false},
                      Validation{kManCheck, "usr/share/man/man6/octoseek.6.gz", false},
                      Validation{kManCheck, "usr/share/man/man6/wordgrid.6.gz", false},
                      Validation{kManCheck, "usr/share/man/man6/wordgrid-play.6.gz", false},
                      Validation{kManCheck, "usr/share/man/man6/wordlists.6.gz", false}));

TEST_F(DebianPackage, EveryProgramHasAManualPage) {
    for (const auto& entry : fs::directory_iterator(tree() / "usr/bin"))
        EXPECT_TRUE(fs::exists(tree() / "usr/share/man/man6" / (entry.path().filename().string() + ".6.gz")))
            << entry.path();
}

// The command of a desktop entry's Exec line, split at its blanks.
std::vector<std::string> execCommand(const fs::path& desktopEntry) {
    for (const std::string& line : linesOf(readFile(desktopEntry))) {
        if (!line.starts_with("Exec=")) continue;
        std::istringstream words(line.substr(5));
        std::vector<std::string> argv;
        for (std::string word; words >> word;) argv.push_back(word);
        return argv;
    }
    return {};
}

TEST_F(DebianPackage, TheMenuCommandsStartTheProgramsWithThePackagedWordFiles) {
    TempDir home;
    setenv("DISPLAY", "", 1);  // batch mode, without a window
    setenv("HOME", home.path().c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    setenv("PATH", ((tree() / "usr/bin").string() + ":" + getenv("PATH")).c_str(), 1);
    const fs::path playFolder = home.path() / ".local/share/wordgrid";
    for (const char* program : {"gridsolve", "octoseek"}) {
        std::vector<std::string> argv = execCommand(tree() / "usr/share/applications" / (std::string(program) + ".desktop"));
        ASSERT_EQ(argv.size(), 2u) << program;
        EXPECT_EQ(argv[0], "wordgrid-play");
        argv.push_back("--batch");
        const ProcessResult run = runProcess(argv);
        EXPECT_EQ(run.status, 0) << program << ": " << run.err;
        EXPECT_NE(run.out, "") << program;
    }
    for (const char* file : {"MORVIKD6.TXT", "MORVI6_2.TXT"})
        EXPECT_EQ(readFile(playFolder / file), readFile(tree() / "usr/share/wordgrid" / file)) << file;
    // The game's entry opens the file a file manager hands it; without a display it says so.
    const std::vector<std::string> game = execCommand(tree() / "usr/share/applications/wordgrid.desktop");
    EXPECT_EQ(game, (std::vector<std::string>{"wordgrid-play", "wordgrid", "%f"}));
    const ProcessResult noDisplay = runProcess({"wordgrid-play", "wordgrid"});
    EXPECT_EQ(noDisplay.status, 1);
    EXPECT_NE(noDisplay.err.find("no display"), std::string::npos) << noDisplay.err;
}

// A file manager knows game files by their suffix and their first line, and opens them in wordgrid.
TEST_F(DebianPackage, GameFilesHaveAMimeTypeOfTheirOwn) {
    TempDir data;
    const fs::path mime = data.path() / "mime";
    fs::create_directories(mime / "packages");
    fs::copy_file(tree() / "usr/share/mime/packages/wordgrid.xml", mime / "packages/wordgrid.xml");
    const ProcessResult update = runProcess({"update-mime-database", mime.string()});
    EXPECT_EQ(update.status, 0) << update.err;
    const std::string type = readFile(mime / "application/x-wordgrid-game.xml");
    EXPECT_NE(type.find("*.wordgrid"), std::string::npos) << type;
    EXPECT_NE(readFile(tree() / "usr/share/applications/wordgrid.desktop").find("MimeType=application/x-wordgrid-game;"),
              std::string::npos);
}

}  // namespace
