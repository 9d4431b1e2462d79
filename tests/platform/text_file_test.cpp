#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/support/io_error.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<std::string> readAll(const std::string& name) {
    TextFile file;
    file.assign(name);
    file.reset();
    std::vector<std::string> lines;
    while (!file.eof()) lines.emplace_back(file.readLine());
    file.close();
    return lines;
}

TEST(TextFile, ReadsEveryKindOfLineEnd) {
    const std::string megabyte(1 << 20, 'A');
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
        {"CR LF split across the read buffer", std::string(65535, 'B') + "\r\nz", {std::string(65535, 'B'), "z"}},
    };
    for (const auto& c : cases) {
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
    Row7 row;
    file.readLine(row);
    EXPECT_EQ(row, "+ABCDEF");
    file.readLine(row);
    EXPECT_EQ(row, "next");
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
    file.rewrite();
    file.writeLine("one");
    file.writeLine("");
    file.writeLine(std::string(100000, 'z'));
    file.close();
    EXPECT_EQ(dir.read("out.txt"), "one\r\n\r\n" + std::string(100000, 'z') + "\r\n");
    file.reset();  // the name stays bound after closing
    EXPECT_EQ(file.readLine(), "one");
    file.close();
}

TEST(TextFile, FailuresRaiseTheRunTimeCodes) {
    TempDir dir;
    dir.write("present.txt", "x\r\n");
    std::filesystem::create_directory(dir.path() / "folder");
    const struct {
        const char* name;
        void (*operation)(TextFile&);
        int code;
    } cases[] = {
        {"open a missing file", [](TextFile& f) { f.assign("missing.txt"), f.reset(); }, 2},
        {"open in a missing folder", [](TextFile& f) { f.assign("nowhere/x.txt"), f.reset(); }, 2},
        {"create over a folder", [](TextFile& f) { f.assign("folder"), f.rewrite(); }, 5},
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
        EXPECT_EQ(inOutErrorCode([&] { c.operation(file); }), c.code);
    }
}

TEST(InOutError, CarriesTheRunTimesMessage) {
    for (const auto& [code, message] : std::vector<std::pair<int, std::string>>{
             {2, "File not found"}, {5, "File access denied"}, {103, "I/O error 103"}, {101, "I/O error 101"}}) {
        EXPECT_EQ(InOutError(code).what(), message);
        EXPECT_EQ(InOutError(code).code(), code);
    }
}

}  // namespace
