// The files the programs write (the board file and the two work files) replace the
// earlier ones only when complete, and a symlink under their names is replaced, never
// written through.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "state/board.h"
#include "dictionary/prefilter.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/full_device.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_state.h"

namespace {

namespace fs = std::filesystem;
using namespace words;

struct SavedFile {
    const char* file;
    std::function<std::unique_ptr<TestForm>()> makeForm;
    void (*write)(State&);
};

const SavedFile kSavedFiles[] = {
    {"MORVI6_1.TXT", makeGridsolve, reshet},
    {"MORVI6_4.TXT", makeGridsolve, [](State& s) { s.lengthSetting = 6, cycle7(s); }},
    {"MORVI6_3.TXT", makeOctoseek, cycle7},
};

// Word files whose every word passes the prefilter on the default position: the filtered
// files are as long as the board file is short.
void writeWordFiles(const TempDir& dir) {
    std::string words;
    for (int i = 0; i < 3000; ++i) words += wordFile({"КОТЕРА"});
    for (int i = 0; i < 3000; ++i) words += wordFile({"КОТЕРАСЛ"});
    dir.write("MORVIKD6.TXT", words);
    dir.write("MORVI6_2.TXT", words);
}

TEST(SavedFiles, ASymlinkIsReplacedAndItsTargetLeftAlone) {
    TempDir outside;
    outside.write("precious.txt", "keep");
    for (const SavedFile& saved : kSavedFiles) {
        for (const char* target : {"precious.txt", "absent.txt"}) {
            SCOPED_TRACE(std::string(saved.file) + " -> " + target);
            TempDir dir;
            writeWordFiles(dir);
            fs::create_symlink(outside.path() / target, dir.path() / saved.file);
            auto form = saved.makeForm();
            saved.write(form->state);
            if (form->state.wordReader.isOpen()) form->state.wordReader.close();
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / saved.file)));
            EXPECT_NE(dir.read(saved.file), "");
            EXPECT_EQ(outside.read("precious.txt"), "keep");
            EXPECT_FALSE(outside.exists("absent.txt"));
        }
    }
}

// A device that fills up while the file is written: the run time's error names the
// file, and the earlier file is still there, whole, with nothing beside it.
TEST(SavedFiles, AWriteThatFailsKeepsTheEarlierFile) {
    for (const SavedFile& saved : kSavedFiles) {
        SCOPED_TRACE(saved.file);
        TempDir dir;
        writeWordFiles(dir);
        dir.write(saved.file, "earlier\r\n");
        auto form = saved.makeForm();
        std::string message;
        try {
            // The board file fits in no room at all; the filtered files are longer than their buffer.
            FullDevice device(std::string_view(saved.file) == "MORVI6_1.TXT" ? 0 : 10000);
            saved.write(form->state);
        } catch (const InOutError& e) {
            message = e.what();
        }
        EXPECT_EQ(message, "I/O error 101: " + std::string(saved.file));
        EXPECT_EQ(dir.read(saved.file), "earlier\r\n");
        std::vector<std::string> expected = {"MORVI6_2.TXT", "MORVIKD6.TXT", saved.file};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(dir.fileNames(), expected);
        EXPECT_FALSE(form->state.prefilter.filterWriter.isOpen());
    }
}

}  // namespace
