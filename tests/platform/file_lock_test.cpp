// A file held for a change: the program that waits for it holds the file its predecessor
// saved in place of the old one, a holder that keeps it makes the others give up in time,
// and a change sees whether a program that did not wait changed the file under it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/atomic_file.h"
#include "platform/file_lock.h"
#include "platform/whole_file.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

void replaceFile(const std::string& name, std::string_view bytes) {
    AtomicFile file;
    ASSERT_EQ(file.open(name, AtomicFile::Durability::Durable), 0);
    ASSERT_EQ(file.write(bytes), 0);
    ASSERT_EQ(file.commit(), 0);
}

// The saves of a change replace the file by a rename: a program waiting on the old file
// takes the lock again on the new one, and reads what its predecessor saved.
TEST(FileLock, AProgramThatWaitedHoldsTheFileItsPredecessorSaved) {
    TempDir dir;
    dir.write("game.txt", "first");
    FileLock mine;
    ASSERT_EQ(mine.acquire("game.txt"), 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
        // Another program: it has no share in this one's descriptor (and its lock).
        ::close(mine.descriptor());
        ::close(pipeEnds[0]);
        FileLock theirs;
        const bool held = theirs.acquire("game.txt", 10s) == 0;
        const std::string bytes = held ? readWholeDescriptor(theirs.descriptor(), "game.txt", 100) : "";
        const bool written = ::write(pipeEnds[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        _exit(held && written && theirs.unchanged() ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::this_thread::sleep_for(200ms);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "the other program waits";
    replaceFile("game.txt", "second");
    EXPECT_TRUE(mine.unchanged() == false) << "the name stands for another file now";
    mine.release();
    char buffer[100];
    const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
    ::close(pipeEnds[0]);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), "second");
}

TEST(FileLock, AHolderThatKeepsTheFileMakesTheOthersGiveUpInTime) {
    TempDir dir;
    dir.write("game.txt", "first");
    FileLock mine, theirs;
    ASSERT_EQ(mine.acquire("game.txt"), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(theirs.acquire("game.txt", 100ms), EWOULDBLOCK);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_FALSE(theirs.held());
    mine.release();
    EXPECT_EQ(theirs.acquire("game.txt", 100ms), 0);
}

// A program that does not wait for the lock (an editor, an older program) may still
// change the file: the holder sees it before it saves.
TEST(FileLock, AChangeByAProgramThatDidNotWaitIsSeen) {
    TempDir dir;
    dir.write("game.txt", "first");
    FileLock lock;
    ASSERT_EQ(lock.acquire("game.txt"), 0);
    EXPECT_FALSE(lock.absent());
    EXPECT_TRUE(lock.unchanged());
    dir.write("game.txt", "first and more");  // in place
    EXPECT_FALSE(lock.unchanged());

    ASSERT_EQ(lock.acquire("game.txt"), 0);
    std::filesystem::rename(dir.path() / "game.txt", dir.path() / "gone.txt");
    EXPECT_FALSE(lock.unchanged());

    // A free name is held as free, until a file is made under it.
    ASSERT_EQ(lock.acquire("game.txt"), 0);
    EXPECT_TRUE(lock.absent());
    EXPECT_EQ(lock.descriptor(), -1);
    EXPECT_TRUE(lock.unchanged());
    dir.write("game.txt", "theirs");
    EXPECT_FALSE(lock.unchanged());
}

TEST(FileLock, ALinkOrAnythingButAFileIsNotHeld) {
    TempDir dir;
    dir.write("game.txt", "first");
    std::filesystem::create_symlink("game.txt", dir.path() / "link.txt");
    std::filesystem::create_directory(dir.path() / "folder");
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    FileLock lock;
    EXPECT_EQ(lock.acquire("link.txt"), ELOOP);
    EXPECT_EQ(lock.acquire("folder"), EINVAL);
    EXPECT_EQ(lock.acquire("fifo"), EINVAL);
    EXPECT_FALSE(lock.held());
}

}  // namespace
