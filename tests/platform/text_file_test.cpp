/*
 * Exercises TextFile, which is bound to a name by assign, opened for reading by reset or for
 * writing by rewrite, and reports failures as InOutError codes. Reading accepts CR LF, LF and a
 * last line without an end. It cuts a line at the longest length it keeps or at a short string's
 * capacity, and skips the rest of that line. Writing always ends lines with CR LF and changes the
 * named file only when close completes. The replacement leaves a symlink's target alone and keeps
 * the old permissions. The tests force failures to check codes 2, 5, 101, 103, 104 and 105, and a
 * killed writer must leave the old file and no other.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/support/full_device.h"
#include "tests/support/io_error.h"
#include "tests/support/temp_dir.h"

namespace {

// The lines left to read in an open file, which is closed then.
std::vector<std::string> readLines(TextFile& file) {
    // eof is tested before each read because a read past the end returns an empty string, which
    // would add a false empty line for an empty file.
    std::vector<std::string> lines;
    while (!file.eof()) lines.emplace_back(file.readLine());
    file.close();
    return lines;
}

std::vector<std::string> readAll(const std::string& name) {
    TextFile file;
    file.assign(name);
    // assign only binds the name; reset is what opens it, as the closed-file cases further down
    // rely on.
    file.reset();
    return readLines(file);
}

TEST(TextFile, ReadsEveryKindOfLineEnd) {
    // megabyte is exactly the longest line kept, so it reads back whole, while the "tail" case
    // shows the bytes beyond it skipped.
    const std::string megabyte(TextFile::kMaxLineLength, 'A');
    static_assert(TextFile::kMaxLineLength == 1 << 20);
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
        {"LF only", "ab\ncd\n", {"ab", "cd"}},
        {"last line without an end", "ab\r\ncd", {"ab", "cd"}},
        {"empty file", "", {}},
        {"one empty line", "\r\n", {""}},
        {"empty lines between", "a\r\n\r\n\nb", {"a", "", "", "b"}},
        {"a lone CR stays in the line", "a\rb\r\n", {"a\rb"}},
        {"NUL bytes", std::string("a\0b\r\n\0\r\n", 8), {std::string("a\0b", 3), std::string("\0", 1)}},
        {"a megabyte line", "x\r\n" + megabyte + "\r\ny", {"x", megabyte, "y"}},
        // Past the longest line kept, the rest of the line is skipped and the next one reads whole.
        {"a line past the longest kept", "x\r\n" + megabyte + "tail\r\ny", {"x", megabyte, "y"}},
        {"CR LF split across the read buffer", std::string(65535, 'B') + "\r\nz", {std::string(65535, 'B'), "z"}},
    };
    for (const auto& c : cases) {
        // The trace names the failing row, since every case runs in one test. In the split case
        // the 65535 B bytes put the CR at byte 65536, so a buffer of that size ends on the CR and
        // the LF starts the next read.
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("f.txt", c.bytes);
        EXPECT_EQ(readAll("f.txt"), c.lines);
    }
}

TEST(TextFile, ShortStringTakesOnlyItsCapacityAndTheLineEndsAnyway) {
    TempDir dir;
    dir.write("f.txt", "+ABCDEFGHIJ\r\nnext\r\n");
    TextFile file;
    file.assign("f.txt");
    file.reset();
    // Row7 holds at most seven bytes, so the eleven-byte first line is cut to +ABCDEF. GHIJ is
    // dropped with the line end rather than left for the next read.
    Row7 row;
    file.readLine(row);
    EXPECT_EQ(row, "+ABCDEF");
    file.readLine(row);
    EXPECT_EQ(row, "next");
    // After "next" (four bytes), position 5 still holds D from +ABCDEF, because a shorter read
    // only moves the length.
    EXPECT_EQ(row.at(5), 'D');  // the old tail keeps its bytes beyond the new length
    EXPECT_TRUE(file.eof());
    EXPECT_EQ(file.readLine(), "");  // reading past the end gives an empty line
    file.close();
}

TEST(TextFile, WritesCrLfAndReplacesAnEarlierFile) {
    TempDir dir;
    dir.write("out.txt", "old contents that are longer\r\n");
    TextFile file;
    file.assign("out.txt");
    // rewrite does not append: after close, nothing of the longer old contents remains past the
    // new end.
    file.rewrite();
    file.writeLine("one");
    // An empty writeLine still writes a bare CR LF, as the expected bytes show.
    file.writeLine("");
    file.writeLine(std::string(100000, 'z'));
    file.close();
    EXPECT_EQ(dir.read("out.txt"), "one\r\n\r\n" + std::string(100000, 'z') + "\r\n");
    file.reset();  // the name stays bound after closing
    EXPECT_EQ(file.readLine(), "one");
    file.close();
}

// A work file is read back from what was written: another program in the folder may
// replace it under its name between the writing and the reading.
TEST(TextFile, ClosingIntoAReaderReadsWhatWasWrittenWhateverReplacesIt) {
    TempDir dir;
    dir.write("source.txt", "source\r\n");
    TextFile writer, reader;
    reader.assign("source.txt");
    reader.reset();
    writer.assign("work.txt");
    writer.rewrite();
    writer.writeLine("mine");
    // The reader was open on source.txt. closeInto finishes writing work.txt, closes the writer
    // and leaves the reader open on the written file from its start.
    writer.closeInto(reader);
    EXPECT_FALSE(writer.isOpen());
    EXPECT_EQ(dir.read("work.txt"), "mine\r\n");

    dir.write("theirs.txt", "theirs\r\n");
    // The rename after the close puts other bytes under the name. The reader still reads "mine"
    // while the name gives "theirs", so it holds the written file itself, not the name.
    std::filesystem::rename(dir.path() / "theirs.txt", dir.path() / "work.txt");
    EXPECT_EQ(reader.name(), "work.txt");
    EXPECT_EQ(readLines(reader), std::vector<std::string>{"mine"});
    EXPECT_EQ(dir.read("work.txt"), "theirs\r\n");
}

TEST(TextFile, FailuresRaiseTheRunTimeCodes) {
    TempDir dir;
    dir.write("present.txt", "x\r\n");
    std::filesystem::create_directory(dir.path() / "folder");
    ASSERT_EQ(mkfifo("fifo", 0644), 0);
    // A name in the folder that leads to /dev/zero; the case below checks only that opening it
    // gives code 5.
    std::filesystem::create_symlink("/dev/zero", dir.path() / "zero");
    // Codes: 2 for a missing file or folder, 5 for anything that is not a regular file or cannot
    // be created, 103 for an operation on a file that is not open, 104 for reading a file open for
    // writing, and 105 for writing one open for reading.
    const struct {
        const char* name;
        void (*operation)(TextFile&);
        int code;
    } cases[] = {
        {"open a missing file", [](TextFile& f) { f.assign("missing.txt"), f.reset(); }, 2},
        {"open in a missing folder", [](TextFile& f) { f.assign("nowhere/x.txt"), f.reset(); }, 2},
        {"create over a folder", [](TextFile& f) { f.assign("folder"), f.rewrite(); }, 5},
        // Only regular files are read: a FIFO would block the open, a device never end.
        {"open a folder", [](TextFile& f) { f.assign("folder"), f.reset(); }, 5},
        {"open a FIFO", [](TextFile& f) { f.assign("fifo"), f.reset(); }, 5},
        {"open a device", [](TextFile& f) { f.assign("zero"), f.reset(); }, 5},
        {"close a file never opened", [](TextFile& f) { f.assign("present.txt"), f.close(); }, 103},
        {"read a closed file", [](TextFile& f) { f.assign("present.txt"), f.readLine(); }, 103},
        {"test the end of a closed file", [](TextFile& f) { f.assign("present.txt"), f.eof(); }, 103},
        {"write a closed file", [](TextFile& f) { f.assign("present.txt"), f.writeLine("x"); }, 103},
        {"read a file opened for writing", [](TextFile& f) { f.assign("new.txt"), f.rewrite(), f.readLine(); }, 104},
        {"write a file opened for reading", [](TextFile& f) { f.assign("present.txt"), f.reset(), f.writeLine("x"); }, 105},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextFile file;
        // inOutErrorCode gives the code of the InOutError the call throws. A fresh TextFile per
        // case keeps one case's state from changing another's code.
        EXPECT_EQ(inOutErrorCode([&] { c.operation(file); }), c.code);
    }
}

TEST(InOutError, CarriesTheRunTimesMessageAndTheFilesName) {
    for (const auto& [code, message] : std::vector<std::pair<int, std::string>>{
             {2, "File not found"}, {5, "File access denied"}, {103, "I/O error 103"}, {101, "I/O error 101"}}) {
        // Codes without their own text, such as 103 and 101, read as "I/O error" followed by the
        // number.
        EXPECT_EQ(InOutError(code).what(), message);
        EXPECT_EQ(InOutError(code).code(), code);
        // A file name is appended after a colon and a space, while reason() keeps the text without
        // it.
        EXPECT_EQ(InOutError(code, "MORVIKD6.TXT").what(), message + ": MORVIKD6.TXT");
        EXPECT_EQ(InOutError(code, "MORVIKD6.TXT").reason(), message);
    }
    TempDir dir;
    ASSERT_EQ(mkfifo("fifo", 0644), 0);
    for (const auto& [name, message] : std::vector<std::pair<std::string, std::string>>{
             {"missing.txt", "File not found: missing.txt"}, {"fifo", "File access denied: fifo (not a regular file)"}}) {
        TextFile file;
        file.assign(name);
        try {
            file.reset();
            // ADD_FAILURE does not leave the loop, so the second name is still tried if the first
            // opens.
            ADD_FAILURE() << name << " opened";
        } catch (const InOutError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

// A file being written replaces the old one only when it is closed complete.
TEST(TextFile, AFailedWriteLeavesTheOldFileAndNoOther) {
    const std::string old = crlfLines({"old", "position"});
    const struct {
        const char* name;
        std::size_t room;         // on the device
        void (*stop)(TextFile&);  // after a write of 200 000 bytes
        int code;
    } cases[] = {
        {"the device fills up", 100000, [](TextFile& f) { f.close(); }, 101},
        {"the writing stops before the close", 1 << 30, [](TextFile& f) { f.assign("other.txt"); }, 0},
    };
    // The first case leaves room for 100000 bytes, fewer than the lines written, and the failure
    // must come out as 101 with the file closed. The second gives up the write by binding another
    // name, which raises nothing (code 0) yet must still drop the unfinished file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("out.txt", old);
        TextFile file;
        file.assign("out.txt");
        {
            // The limited device lives only in this block, so it is gone before the files are read
            // back.
            FullDevice device(c.room);
            EXPECT_EQ(inOutErrorCode([&] {
                          file.rewrite();
                          for (int i = 0; i < 20000; ++i) file.writeLine("123456789");  // past the buffer: written as it goes
                          c.stop(file);
                      }),
                      c.code);
        }
        // Either way the file ends closed, out.txt keeps its old bytes and no partial file is left
        // under any other name in the folder.
        EXPECT_FALSE(file.isOpen());
        EXPECT_EQ(dir.read("out.txt"), old);
        EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"out.txt"});
    }
}

TEST(TextFile, AWriterKilledHalfwayLeavesTheOldFileAndNoOther) {
    TempDir dir;
    dir.write("out.txt", "old\r\n");
    pid_t child = fork();
    // In the child the process dies with lines written and no close, so no code of TextFile gets
    // to run after the writes.
    if (child == 0) {
        TextFile file;
        file.assign("out.txt");
        file.rewrite();
        for (int i = 0; i < 20000; ++i) file.writeLine("123456789");
        // SIGKILL cannot be caught, so no destructor or handler can finish or remove the partial
        // output.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(dir.read("out.txt"), "old\r\n");
    // Besides the old contents being intact, the folder lists only out.txt, so the killed writer
    // left no stray file behind.
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"out.txt"});
}

// A symlink under the file's name is replaced, never written through, so a file
// elsewhere is never changed or created.
TEST(TextFile, WritingReplacesASymlinkAndLeavesItsTargetAlone) {
    TempDir outside;
    outside.write("precious.txt", "keep\r\n");
    // One target exists and one does not, covering both writing through a link and creating a file
    // through a dangling one.
    for (const char* target : {"precious.txt", "absent.txt"}) {
        SCOPED_TRACE(target);
        TempDir dir;
        std::filesystem::create_symlink(outside.path() / target, dir.path() / "out.txt");
        TextFile file;
        file.assign("out.txt");
        file.rewrite();
        file.writeLine("new");
        file.close();
        // After close, out.txt is a regular file of its own and the link is gone.
        EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / "out.txt"));
        EXPECT_EQ(dir.read("out.txt"), "new\r\n");
        EXPECT_EQ(outside.read("precious.txt"), "keep\r\n");
        EXPECT_FALSE(outside.exists("absent.txt"));
    }
}

TEST(TextFile, AReplacedFileKeepsItsPermissions) {
    TempDir dir;
    dir.write("out.txt", "old\r\n");
    // The old file is limited to owner read and write. The replacement must carry the same bits
    // rather than whatever mode a newly created file gets.
    std::filesystem::permissions(dir.path() / "out.txt", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    TextFile file;
    file.assign("out.txt");
    file.rewrite();
    file.close();
    EXPECT_EQ(std::filesystem::status(dir.path() / "out.txt").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
