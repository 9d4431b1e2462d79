// The word list step of ./run.sh (prepare_word_lists in scripts/common.sh), run as the
// script runs it, on Debian's hunspell dictionary, with and without --extended.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kHunspellDictionary = "/usr/share/hunspell/ru_RU.dic";

// prepare_word_lists ARGS... in the source folder, where the script finds words/.
ProcessResult prepareWordLists(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"env", std::string("WORDLISTS_TOOL=") + WORDLISTS_TOOL, "bash", "-c",
                                     "cd \"$1\" && shift && source scripts/common.sh && prepare_word_lists \"$@\"",
                                     "bash", SOURCE_DIR};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProcess(argv);
}

std::size_t lineCount(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return static_cast<std::size_t>(
        std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

// Switching the option either way makes the files again; the same option again leaves
// them as they are, without running wordlists (which would say how many words it wrote).
TEST(PrepareWordLists, ExtendedAddsTheExtendedListAndSwitchingMakesTheFilesAgain) {
    if (!fs::exists(kHunspellDictionary) || !fs::exists(fs::path(BUILT_WORDS_DIR) / "MORVIKD6.TXT"))
        GTEST_SKIP() << kHunspellDictionary << " is not installed, or the build made no word files";
    TempDir dir;
    const fs::path play = dir.path() / "play";
    // The build's own word files, and the extended ones made beside a copy of them.
    const fs::path words = dir.path() / "words";
    fs::create_directories(words);
    for (const char* name : {"MORVIKD6.TXT", "MORVI6_2.TXT"}) fs::copy_file(fs::path(BUILT_WORDS_DIR) / name, words / name);
    const std::vector<std::string> plain = {play.string(), words.string()};
    const std::vector<std::string> extended = {"--extended", play.string(), words.string()};
    const std::size_t extendedWords = lineCount(fs::path(SOURCE_DIR) / "words" / "extended.txt");

    ProcessResult first = prepareWordLists(plain);
    ASSERT_EQ(first.status, 0) << first.err;
    const std::size_t defaultWords = lineCount(play / "MORVIKD6.TXT");
    EXPECT_GT(defaultWords, 40000U);

    ProcessResult withExtended = prepareWordLists(extended);
    ASSERT_EQ(withExtended.status, 0) << withExtended.err;
    EXPECT_NE(withExtended.out.find("wordlists:"), std::string::npos) << withExtended.out;
    EXPECT_EQ(lineCount(play / "MORVIKD6.TXT"), defaultWords + extendedWords);

    ProcessResult again = prepareWordLists(extended);
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, "");

    ProcessResult back = prepareWordLists(plain);
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(lineCount(play / "MORVIKD6.TXT"), defaultWords);
}

}  // namespace
