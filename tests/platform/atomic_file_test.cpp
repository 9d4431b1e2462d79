// The temporary files of saves: their hidden names, what a killed save leaves behind, and
// the next save, which removes it.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/cp1251.h"
#include "platform/text_file.h"
#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"

namespace {

void save(const std::string& name, std::string_view line) {
    TextFile file;
    file.assign(name);
    file.rewrite();
    file.writeLine(line);
    file.close();
}

// Saves in a child process that is killed in the last moment before the rename that would
// put the new file in place: the file has its hidden name then.
void saveKilledBeforeTheRename(const std::string& target) {
    pid_t child = fork();
    if (child == 0) {
        AtomicFile file;
        if (file.open(target) != 0 || file.write("new\r\n") != 0 || file.finish() != 0 || file.nameNow() != 0) _exit(1);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the save failed before its kill";
}

TEST(AtomicFile, AHiddenNameLeftByAKilledSaveGoesAtTheNextSave) {
    TempDir dir;
    dir.write("out.txt", "old\r\n");
    saveKilledBeforeTheRename("out.txt");
    EXPECT_EQ(dir.read("out.txt"), "old\r\n");
    const std::vector<std::string> left = leftTemporariesOf("out.txt");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].starts_with(".out.txt.tmp-")) << left[0];
    EXPECT_EQ(dir.fileNames().size(), 2u);

    save("out.txt", "next");
    EXPECT_EQ(dir.read("out.txt"), "next\r\n");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"out.txt"});
}

// A hidden name counts as left over only when the process it names has ended and no
// program holds the file as its temporary file (one whose process this one cannot see).
TEST(AtomicFile, OnlyTheHiddenNamesOfEndedSavesAreLeftOvers) {
    TempDir dir;
    dir.write("out.txt", "old\r\n");
    const std::string ended = std::to_string(endedProcessId()), running = std::to_string(getpid());
    const struct {
        std::string name;
        bool locked;
        bool leftOver;
    } files[] = {
        {".out.txt.tmp-" + ended + "-0", false, true},
        {".out.txt.tmp-" + running + "-0", false, false},
        {".out.txt.tmp-" + ended + "-1", true, false},
        {".other.txt.tmp-" + ended + "-0", false, false},
        {".out.txt.tmp-" + ended, false, false},
        {".out.txt.tmp-" + ended + "-x", false, false},
        {".out.txt.tmp--" + ended, false, false},
    };
    std::vector<int> locks;
    std::vector<std::string> expectedLeft, expectedAfter = {"out.txt"};
    for (const auto& f : files) {
        dir.write(f.name, "part");
        if (f.locked) {
            locks.push_back(::open(f.name.c_str(), O_RDONLY | O_CLOEXEC));
            ASSERT_EQ(::flock(locks.back(), LOCK_EX), 0);
        }
        (f.leftOver ? expectedLeft : expectedAfter).push_back(f.name);
    }
    std::sort(expectedAfter.begin(), expectedAfter.end());
    EXPECT_EQ(leftTemporariesOf("out.txt"), expectedLeft);
    save("out.txt", "next");
    EXPECT_EQ(dir.fileNames(), expectedAfter);
    for (int fd : locks) ::close(fd);
}

// The hidden name is cut short, never inside a character, where it would pass the
// longest name a file system takes (255 bytes here).
TEST(AtomicFile, SavesUnderNamesUpToTheLongestTheFileSystemTakes) {
    const std::string ya = "\xD1\x8F";  // я in UTF-8
    std::vector<std::string> names;
    for (std::size_t length : {100, 228, 229, 240, 254, 255}) names.push_back(std::string(length, 'n'));
    for (std::size_t odd : {0, 1}) {
        std::string name(odd, 'n');
        while (name.size() + 2 <= 255) name += ya;
        names.push_back(name);
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        TempDir dir;
        save(name, "first");   // no earlier file
        save(name, "second");  // replaces one
        EXPECT_EQ(dir.read(name), "second\r\n");
        EXPECT_EQ(dir.fileNames(), std::vector<std::string>{name});

        const std::string hidden = hiddenNameBeside(name);
        EXPECT_LE(hidden.size(), 255u);
        EXPECT_TRUE(cp1251::decodeUtf8(hidden).has_value()) << hidden;
        saveKilledBeforeTheRename(name);
        EXPECT_EQ(leftTemporariesOf(name).size(), 1u);
        save(name, "third");
        EXPECT_EQ(dir.read(name), "third\r\n");
        EXPECT_EQ(dir.fileNames(), std::vector<std::string>{name});
    }
}

}  // namespace
