// Word files are whatever the user put in the folder: every pass over them must read
// them to the end without fault and find only real fits. Run under the sanitizers.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "dictionary/matching.h"
#include "dictionary/prefilter.h"
#include "dictionary/results.h"
#include "dictionary/word_files.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_state.h"

namespace {

using namespace words;

// КОМ fits the pattern КО_, and КОм is how the three-letter pass reports it, with the letter at
// the blank lowered.
const std::string KOM = win("КОМ");
const std::string KOm = win("КОм");

// One file's raw bytes, and the words that the three-letter pass with КО_ must find in them.
struct HostileCase {
    const char* name;
    std::string file;
    std::vector<std::string> found;  // by gridsolve's three-letter pass with КО_
};

// Only upper-case fits count, so кот, КОт and КОЁ give nothing. A line with a trailing blank, a
// megabyte line, or a lone CR stops the later КОТ or КОМ from being found. Of the NUL and tab
// cases, only the whole clean lines fit.
std::vector<HostileCase> hostileCases() {
    return {
        {"empty file", "", {}},
        {"lower case and Yo", crlfLines({win("кот"), KOt, win("КОЁ"), KOT}), {KOt}},
        {"trailing blank ends the scan", crlfLines({KOT + " ", KOT}), {}},
        {"tabs", crlfLines({win("КО\t"), win("\tКО"), KOM}), {KOm}},
        {"LF ends and a last line without an end", KOT + "\n" + KOM, {KOt, KOm}},
        {"a megabyte line", crlfLines({KOT, std::string(1 << 20, win("Я")[0]), KOM}), {KOt}},
        {"NUL bytes", win("КО") + '\0' + win("\r\nК") + '\0' + win("Т\r\n") + KOT, {KOt}},
        {"a lone CR inside a line", win("КО\rТ\r\n") + KOT, {}},
        {"only line ends", "\r\n\n\r\n", {}},
    };
}

// The same bytes go through the three-letter pass, where the exact finds are checked, then through
// lengths 6 and 8, which must just finish, then through cycle3.
TEST(HostileWordFiles, GridsolvePassesReadThemSafely) {
    for (const auto& c : hostileCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("MORVIKD6.TXT", c.file);
        auto form = makeGridsolve();
        State& s = form->state;
        ASSERT_NO_THROW(loadWordFiles(s));

        // The two length fields are set together. A scan limit of 999 makes cycle1 examine
        // PatternList slot 1, which holds КО_ with the blank last.
        s.lengthSetting = s.sweep.pathLength = 3;
        s.sweep.patternScanLimit = 999;
        s.PatternList[1] = win("КО ");
        cycle1(s);
        ASSERT_NO_THROW(cycle2(s));
        EXPECT_EQ(slotTexts(s.FoundList, 1, s.foundCount), c.found);

        // The longer lengths go through the prefilter first.
        for (int length : {6, 8}) {
            s.lengthSetting = s.sweep.pathLength = length;
            // length - 1 letters А and a blank: length 6 gives ААААА_.
            s.PatternList[1] = std::string(static_cast<std::size_t>(length - 1), win("А")[0]) + " ";
            cycle1(s);
            ASSERT_NO_THROW(cycle2(s));
        }
        ASSERT_NO_THROW(cycle3(s));
    }
}

// octoseek reads the dictionary and the eight-letter file, so both hold the hostile bytes. No line
// of any case fits КОТЕРАЛ_, so no find is expected in any case.
TEST(HostileWordFiles, OctoseekPassesReadThemSafely) {
    for (const auto& c : hostileCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("MORVIKD6.TXT", c.file);
        dir.write("MORVI6_2.TXT", c.file);
        auto form = makeOctoseek();
        State& s = form->state;
        ASSERT_NO_THROW(loadWordFiles(s));

        s.sweep.pathLength = 8;
        s.sweep.patternScanLimit = 1999;
        s.PatternList[1] = win("КОТЕРАЛ ");
        cycle1(s);
        ASSERT_NO_THROW(cycle2(s));
        EXPECT_EQ(s.foundCount, 0);
        ASSERT_NO_THROW(cycle7(s));
        ASSERT_NO_THROW(cycle3(s));
    }
}

// A FIFO would block the open for ever and a device would stream without end: both are
// refused at once, with a message naming the file.
TEST(HostileWordFiles, OnlyRegularFilesAreRead) {
    // The message form differs: octoseek's dictionary load wraps it as "Cannot load".
    struct Case {
        const char* name;
        const ProgramSettings& settings;
        const char* file;
        std::string message;
    };
    const Case cases[] = {
        {"gridsolve, a FIFO dictionary", gridsolveSettings(), "MORVIKD6.TXT",
         "File access denied: MORVIKD6.TXT (not a regular file)"},
        {"octoseek, a FIFO dictionary", octoseekSettings(), "MORVIKD6.TXT",
         "Cannot load \"MORVIKD6.TXT\": File access denied (not a regular file)"},
        {"octoseek, an endless eight-letter file", octoseekSettings(), "MORVI6_2.TXT",
         "File access denied: MORVI6_2.TXT (not a regular file)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // mkfifo takes the bare name, the same name the loader opens. In the other case the
        // dictionary is a plain file, so loading reaches the eight-letter file, which is a symlink
        // to the character device /dev/zero.
        if (std::string_view(c.file) == "MORVIKD6.TXT") {
            ASSERT_EQ(mkfifo(c.file, 0644), 0);
        } else {
            dir.write("MORVIKD6.TXT", KOT);
            std::filesystem::create_symlink("/dev/zero", dir.path() / c.file);
        }
        TestForm form(c.settings);
        try {
            loadWordFiles(form.state);
            // Reaching this line means the load accepted a file that is not regular.
            ADD_FAILURE() << "read";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// The in-memory dictionary stops at its bounds with a message, and is left empty.
TEST(HostileWordFiles, TheInMemoryDictionaryIsBounded) {
    // bounds holds a line limit, then a byte limit, as the two refusal messages show.
    struct Case {
        DictionaryBounds bounds;
        std::string message;  // empty: loaded
    };
    const Case cases[] = {
        {{4, 100}, ""},
        {{3, 100}, "Cannot load \"MORVIKD6.TXT\": more than 3 lines"},
        {{4, 8}, "Cannot load \"MORVIKD6.TXT\": more than 8 bytes of words"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        // 3 + 0 + 3 + 3 = 9 bytes on 4 lines, the empty line included. So {4, 100} loads all four,
        // 3 lines is one too few, and 8 bytes is one too few. A refused load leaves the dictionary
        // with 0 entries.
        dir.write("MORVIKD6.TXT", crlfLines({KOT, "", KOM, KOT}));  // 9 bytes of words on 4 lines
        auto form = makeOctoseek();
        State& s = form->state;
        std::string message;
        try {
            loadDictionary(s, c.bounds);
        } catch (const RunTimeError& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(s.Dictionary.size(), c.message.empty() ? 4u : 0u);
    }
}

}  // namespace
