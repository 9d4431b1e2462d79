// The temporary files of saves: their hidden names, what a killed save leaves behind, and
// the next program's save, which removes it; a save failing at each of its steps; a save
// that must not replace a file; a durable save whose folder cannot be flushed.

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
#include "tests/support/failing_save.h"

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

TEST(AtomicFile, AHiddenNameLeftByAKilledSaveGoesAtTheFirstSaveOfTheFile) {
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
        forgetClearedTargets();  // the next program
        save(name, "third");
        EXPECT_EQ(dir.read(name), "third\r\n");
        EXPECT_EQ(dir.fileNames(), std::vector<std::string>{name});
    }
}

// The folder is read for left hidden names once per program and file, not at every save:
// a search saves its work files dozens of times.
TEST(AtomicFile, EachProgramClearsLeftHiddenNamesAtItsFirstSaveOfTheFile) {
    TempDir dir;
    save("out.txt", "first");
    saveKilledBeforeTheRename("out.txt");
    save("out.txt", "second");
    EXPECT_EQ(leftTemporariesOf("out.txt").size(), 1u) << "left for the next program";
    forgetClearedTargets();
    save("out.txt", "third");
    EXPECT_EQ(dir.read("out.txt"), "third\r\n");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"out.txt"});
}

int saveWhole(const std::string& target, std::string_view bytes, AtomicFile::Durability durability, SaveStep* failedAt = nullptr) {
    AtomicFile file;
    int err = file.open(target, durability);
    if (err == 0) err = file.write(bytes);
    if (err == 0) err = file.commit();
    if (failedAt != nullptr) *failedAt = file.failedStep();
    return err;
}

// A save that fails at any step leaves the old file (or no file) and nothing else, and says
// which step failed. A durable save whose folder cannot be flushed once the new file is in
// place puts the old one back.
TEST(AtomicFile, ASaveFailingAtAnyStepLeavesTheOldFileAndNoHiddenOne) {
    using D = AtomicFile::Durability;
    for (const D durability : {D::Volatile, D::Durable}) {
        for (const bool earlier : {true, false}) {
            for (const SaveStep step : kSaveSteps) {
                SCOPED_TRACE(std::string(stepName(step)) + (durability == D::Durable ? ", durable" : "") +
                             (earlier ? ", over an earlier file" : ""));
                TempDir dir;
                if (earlier) dir.write("out.txt", "old\r\n");
                SaveStep failedAt = SaveStep::Open;
                int err = 0;
                {
                    FailingStep failing(step, EIO);
                    err = saveWhole("out.txt", "new\r\n", durability, &failedAt);
                }
                // Steps a save of this kind does not take cannot fail: the save succeeds.
                const bool taken = (durability == D::Durable || (step != SaveStep::FlushFile && step != SaveStep::FlushFolder)) &&
                                   (earlier || step != SaveStep::Name);
                if (!taken) {
                    EXPECT_EQ(err, 0);
                    EXPECT_EQ(dir.read("out.txt"), "new\r\n");
                    continue;
                }
                EXPECT_EQ(err, EIO);
                EXPECT_EQ(failedAt, step);
                if (earlier)
                    EXPECT_EQ(dir.read("out.txt"), "old\r\n");
                else
                    EXPECT_FALSE(dir.exists("out.txt"));
                EXPECT_EQ(dir.fileNames(), earlier ? std::vector<std::string>{"out.txt"} : std::vector<std::string>{});
                // Once the fault is gone the save goes through.
                EXPECT_EQ(saveWhole("out.txt", "new\r\n", durability), 0);
                EXPECT_EQ(dir.read("out.txt"), "new\r\n");
                EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"out.txt"});
            }
        }
    }
}

TEST(AtomicFile, AFileThatMustBeNewNeverReplacesOne) {
    TempDir dir;
    dir.write("there.txt", "theirs");
    AtomicFile refused;
    EXPECT_EQ(refused.open("there.txt", AtomicFile::Durability::Durable, AtomicFile::Replace::Never), EEXIST);

    // Another program creates the file while this one writes its own.
    AtomicFile late;
    ASSERT_EQ(late.open("late.txt", AtomicFile::Durability::Durable, AtomicFile::Replace::Never), 0);
    ASSERT_EQ(late.write("mine"), 0);
    dir.write("late.txt", "theirs");
    EXPECT_EQ(late.commit(), EEXIST);
    EXPECT_EQ(dir.read("late.txt"), "theirs");

    AtomicFile first;
    ASSERT_EQ(first.open("new.txt", AtomicFile::Durability::Durable, AtomicFile::Replace::Never), 0);
    ASSERT_EQ(first.write("mine"), 0);
    EXPECT_EQ(first.commit(), 0);
    EXPECT_EQ(dir.read("new.txt"), "mine");
    EXPECT_EQ(dir.fileNames(), (std::vector<std::string>{"late.txt", "new.txt", "there.txt"}));
}

}  // namespace
