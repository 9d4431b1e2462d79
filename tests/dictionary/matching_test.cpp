/*
 * Tests the matching steps that turn a board's patterns into found words. matchWord gives the
 * 1-based position where a word fills a pattern's one blank, or 0, and markedWord lowers the
 * letter at that position. The data runs through shared State fields: cycle1 packs the distinct
 * patterns of PatternList into DistinctPatternList and distinctCount. cycle2 then reads the word
 * file named by wordReader and appends the marked fits of each pattern and its reversal to
 * FoundList and foundCount. cycle4 copies the found words back into PatternList. cycle1 must run
 * before cycle2.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "dictionary/matching.h"
#include "dictionary/word_match.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/io_error.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_state.h"

namespace {

using namespace words;

// position is 1-based, and 0 means the word does not fit.
struct MatchCase {
    const char* name;
    std::string word, pattern;
    int length;
    int position;
};

// A fit needs exactly one blank within the first length positions, every other position equal, and
// an upper-case letter (no Ё) at the blank. A position past the pattern's end counts as the place
// to fill: К ТЫ against К Т has equal spaces at 2 and returns 4. Blanks or letters past length are
// ignored.
TEST(MatchWord, FindsTheOneLetterAtTheBlank) {
    const std::vector<MatchCase> cases = {
        {"blank last", KOT, win("КО "), 3, 3},
        {"blank first", KOT, win(" ОТ"), 3, 1},
        {"other letter differs too", KIT, win("КО "), 3, 0},
        {"no blank, equal", KOT, KOT, 3, 0},
        {"no blank, one letter apart", KIT, KOT, 3, 0},
        {"two blanks", KOT, win("К  "), 3, 0},
        {"lower case at the blank", win("КОт"), win("КО "), 3, 0},
        {"Yo at the blank", win("КОЁ"), win("КО "), 3, 0},
        {"digit at the blank", win("КО1"), win("КО "), 3, 0},
        {"pattern shorter: missing position differs", win("К ТЫ"), win("К Т"), 4, 4},  // only position 4 differs
        {"pattern shorter and a blank to fill", win("КОТЫ"), win(" ОТ"), 4, 0},
        {"word shorter than the length", win("КО"), win("КО "), 3, 0},
        {"blank past the length is not counted", KIT, KOT + " ", 3, 0},
        {"only the first length positions compared", KOT + win("Ы"), win("КО "), 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(matchWord(c.word, c.pattern, c.length), c.position);
    }
}

// The position is 1-based: 3 lowers Т, and 1 lowers К.
TEST(MarkedWord, LowersTheLetterToPlace) {
    EXPECT_EQ(markedWord(KOT, 3), Word8(KOt));
    EXPECT_EQ(markedWord(KOT, 1), Word8(kOT));
}

// Fills PatternList from slot 1; the rest keeps the sweep start's "11111".
void setPatterns(State& s, const std::vector<std::string>& patterns) {
    // Slots are numbered from 1, so the vector's index i goes to slot i + 1.
    for (std::size_t i = 0; i < patterns.size(); ++i) s.PatternList[static_cast<long long>(i) + 1] = patterns[i];
}

// The input is КОТ_, КОТ_, АКТ_, 999, КОТ_, АКТ_X. Repeats turn into 999 in place, and the first
// occurrences keep their slots. The distinct list packs КОТ_, АКТ_, АКТ_X from slot 1, and the
// 22222 filler follows them. The marker 999 already present is not a pattern, and АКТ_X differs
// from АКТ_ by its extra letter. Slot 1000 is reset to 22222 while slot 1001 keeps KEEP. The trace
// count goes back to 0.
TEST(Cycle1, MarksRepeatsAndPacksFirstOccurrencesInOrder) {
    const std::string kot_ = KOT + " ", akt_ = win("АКТ ");
    auto form = makeGridsolve();
    State& s = form->state;
    s.sweep.patternScanLimit = 999;
    s.tracing.patternCount = 7;
    s.DistinctPatternList[1001] = "KEEP";
    setPatterns(s, {kot_, kot_, akt_, "999", kot_, akt_ + "X"});
    cycle1(s);
    EXPECT_EQ(s.distinctCount, 3);
    EXPECT_EQ(slotTexts(s.DistinctPatternList, 1, 4), (std::vector<std::string>{kot_, akt_, akt_ + "X", "22222"}));
    EXPECT_EQ(slotTexts(s.PatternList, 1, 7), (std::vector<std::string>{kot_, "999", akt_, "999", "999", akt_ + "X", "11111"}));
    EXPECT_EQ(s.DistinctPatternList[1000], "22222");
    EXPECT_EQ(s.DistinctPatternList[1001], "KEEP");
    EXPECT_EQ(s.tracing.patternCount, 0);
}

// The limit is inclusive. With 999, slot 999 counts while slots 1000 and 1001 are untouched,
// giving 1. With 1999, slot 1000 becomes 999 as a repeat and slot 1001's КИТ is added, giving 2.
TEST(Cycle1, ExaminesOnlySlotsUpToTheScanLimit) {
    auto form = makeGridsolve();
    State& s = form->state;
    s.sweep.patternScanLimit = 999;
    s.PatternList[999] = KOT;
    s.PatternList[1000] = KOT;
    s.PatternList[1001] = KIT;
    cycle1(s);
    EXPECT_EQ(s.distinctCount, 1);
    EXPECT_EQ(s.PatternList[1000], KOT);
    s.sweep.patternScanLimit = 1999;
    cycle1(s);
    EXPECT_EQ(s.distinctCount, 2);
    EXPECT_EQ(s.PatternList[1000], "999");
}

// Exactly 11111 and 999 are skipped as markers, while 1111, 99 and 999 with a blank, which differ
// only in length, are patterns.
TEST(Cycle1, SameLettersOfAnotherLengthAreDistinct) {
    auto form = makeGridsolve();
    State& s = form->state;
    s.sweep.patternScanLimit = 999;
    setPatterns(s, {"1111", "11111", "99", "999 "});
    cycle1(s);
    EXPECT_EQ(slotTexts(s.DistinctPatternList, 1, s.distinctCount), (std::vector<std::string>{"1111", "99", "999 "}));
}

// Only foundCount words move, so slot 3 keeps 11111 even though FoundList[3] holds кОТ.
TEST(Cycle4, CopiesTheFoundWordsIntoThePatternList) {
    auto form = makeGridsolve();
    State& s = form->state;
    s.FoundList[1] = KOt;
    s.FoundList[2] = TOk;
    s.FoundList[3] = kOT;
    s.foundCount = 2;
    cycle4(s);
    EXPECT_EQ(slotTexts(s.PatternList, 1, 3), (std::vector<std::string>{KOt, TOk, "11111"}));
}

// A gridsolve state ready for cycle2 at length 3 with the given distinct patterns.
void prepareGridsolve(State& s, int length, const std::vector<std::string>& distinct) {
    s.lengthSetting = s.sweep.pathLength = length;
    s.sweep.patternScanLimit = 999;
    for (std::size_t i = 0; i < distinct.size(); ++i) s.DistinctPatternList[static_cast<long long>(i) + 1] = distinct[i];
    s.distinctCount = static_cast<int>(distinct.size());
    // The reader is given the dictionary's name before the pass, and cycle2 opens it.
    s.wordReader.assign("MORVIKD6.TXT");
}

std::vector<std::string> found(const State& s) { return slotTexts(s.FoundList, 1, s.foundCount); }

// The reversal ТО_ goes into slot 2. Only the two three-letter lines become candidates: КОТ fits
// _ОТ at 1, giving кОТ, and ТОК fits ТО_, giving ТОк. The pass closes the reader and keeps its
// name.
TEST(Cycle2, MatchesEachPatternAndItsReversal) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", crlfLines({win("АА"), KOT, TOK, win("АБВГ")}));
    auto form = makeGridsolve();
    State& s = form->state;
    prepareGridsolve(s, 3, {win(" ОТ")});
    cycle2(s);
    EXPECT_EQ(s.DistinctPatternList[2], win("ТО "));
    EXPECT_EQ(s.candidateCount, 2);
    EXPECT_EQ(found(s), (std::vector<std::string>{kOT, TOk}));
    EXPECT_FALSE(s.wordReader.isOpen());
    EXPECT_EQ(s.wordReader.name(), "MORVIKD6.TXT");
}

// А_А reverses to itself, so slots 1 and 2 hold the same pattern and each fit is recorded twice.
// АаА has a lower-case letter at the blank and is never recorded, and КОт stays ahead of the new
// words.
TEST(Cycle2, RecordsEveryMatchOfEverySlotAndKeepsEarlierWords) {
    TempDir dir;
    // АКА, АРА, and АаА with a lower-case letter at the blank.
    dir.write("MORVIKD6.TXT", wordFile({"АКА", "АРА", "АаА"}));
    auto form = makeGridsolve();
    State& s = form->state;
    s.FoundList[1] = KOt;
    s.foundCount = 1;
    prepareGridsolve(s, 3, {win("А А")});  // the pattern is its own reversal
    cycle2(s);
    EXPECT_EQ(found(s), (std::vector<std::string>{KOt, win("АкА"), win("АкА"), win("АрА"), win("АрА")}));
}

// At length 5, the six-letter line stops the scan, so КОТЕР after it is never matched.
TEST(Cycle2, AWordLongerThanTheLengthHidesTheWordsAfterIt) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", crlfLines({KOT, win("АААААА"), KOTER}));
    auto form = makeGridsolve();
    State& s = form->state;
    prepareGridsolve(s, 5, {win("КОТЕ ")});
    cycle2(s);
    EXPECT_EQ(s.foundCount, 0);
}

// At length 6 the dictionary is first filtered into MORVI6_4.TXT, where ДОМИНО is dropped.
// Matching then runs over that file: КОТЕРИ fits КОТЕР_ and gives КОТЕРи. The reader ends closed,
// under the dictionary's name again.
TEST(Cycle2, LongWordsAreMatchedAgainstThePrefilteredFile) {
    TempDir dir;
    // ДОМИНО fits ДОМИН_ but Д, М and И are not on the board, so the prefilter drops it.
    const std::string domino = win("ДОМИНО"), koteri = KOTER + win("И");
    dir.write("MORVIKD6.TXT", crlfLines({KOT, domino, koteri}));
    auto form = makeGridsolve();
    State& s = form->state;
    prepareGridsolve(s, 6, {win("ДОМИН "), KOTER + " "});
    cycle2(s);
    EXPECT_EQ(dir.read("MORVI6_4.TXT"), crlfLines({koteri, ""}));
    EXPECT_EQ(found(s), std::vector<std::string>{KOTER + win("и")});
    EXPECT_FALSE(s.wordReader.isOpen());
    EXPECT_EQ(s.wordReader.name(), "MORVIKD6.TXT");
}

// Both programs run with one slot free. Both words fit ААААААА_, but only АААААААБ, the first, is
// taken, and the count stops at the slot total. gridsolve, which chooses a length, reads the
// dictionary, and octoseek reads the eight-letter file.
TEST(Cycle2, AFullFoundListTakesNoMoreWords) {
    for (auto* make : {&makeGridsolve, &makeOctoseek}) {
        TempDir dir;
        auto form = make();
        State& s = form->state;
        const int slots = static_cast<int>(s.FoundList.size());
        s.foundCount = slots - 1;
        s.lengthSetting = s.sweep.pathLength = 8;
        s.distinctCount = 1;
        s.DistinctPatternList[1] = win("ААААААА ");
        const std::string ab = win("АААААААБ"), av = win("АААААААВ");
        dir.write("MORVIKD6.TXT", crlfLines({ab, av}));
        dir.write("MORVI6_2.TXT", crlfLines({ab, av}));
        s.Board.row(2) = win("+ААААА+");
        s.Board.row(3) = win("+ААААА+");
        s.listLineTotal = 3;
        s.wordReader.assign(s.settings.choosesLength ? "MORVIKD6.TXT" : "MORVI6_2.TXT");
        cycle2(s);
        EXPECT_EQ(s.foundCount, slots);
        EXPECT_EQ(s.FoundList[slots], win("АААААААб"));
    }
}

TEST(Cycle2, MissingWordFileEndsThePassAndKeepsEarlierResults) {
    TempDir dir;
    auto form = makeGridsolve();
    State& s = form->state;
    s.FoundList[1] = KOt;
    s.foundCount = 1;
    prepareGridsolve(s, 3, {win(" ОТ")});
    // With no file in the folder the pass ends with I/O error code 2, and the word found earlier
    // stays.
    EXPECT_EQ(inOutErrorCode([&] { cycle2(s); }), 2);
    EXPECT_EQ(found(s), std::vector<std::string>{KOt});
}

// octoseek: the eight-letter file, eight characters reversed, reader left open.
TEST(Cycle2, OctoseekMatchesTheEightLetterFileAndLeavesItOpen) {
    TempDir dir;
    const std::string word = win("КОТЕРИАЛ");
    dir.write("MORVI6_2.TXT", crlfLines({word, KOT}));
    auto form = makeOctoseek();
    State& s = form->state;
    s.sweep.pathLength = 8;
    s.listLineTotal = 3;
    s.distinctCount = 1;
    // Its reversal _ОТЕРИАЛ, stored in slot 2, is the one that fits КОТЕРИАЛ, at position 1. The
    // reader stays open with listLineNo 2 after both lines.
    s.DistinctPatternList[1] = win("ЛАИРЕТО ");  // the word read backwards
    s.wordReader.assign("MORVI6_2.TXT");
    cycle2(s);
    EXPECT_EQ(s.DistinctPatternList[2], win(" ОТЕРИАЛ"));
    EXPECT_EQ(found(s), std::vector<std::string>{win("кОТЕРИАЛ")});
    EXPECT_TRUE(s.wordReader.isOpen());
    EXPECT_EQ(s.listLineNo, 2);
}

// The nine-letter first line ends the scan at once, so the fitting eight-letter word after it is
// never reached and listLineNo stays 1.
TEST(Cycle2, OctoseekFindsNothingAfterANineLetterWord) {
    TempDir dir;
    const std::string word = win("КОТЕРИАЛ");
    dir.write("MORVI6_2.TXT", crlfLines({word + win("Ы"), word}));
    auto form = makeOctoseek();
    State& s = form->state;
    s.listLineTotal = 3;
    s.distinctCount = 1;
    s.DistinctPatternList[1] = win(" ОТЕРИАЛ");
    s.wordReader.assign("MORVI6_2.TXT");
    cycle2(s);
    EXPECT_EQ(s.foundCount, 0);
    EXPECT_EQ(s.listLineNo, 1);
}

// octoseek's matching pass over an eight-letter file of `lines` lines, with the total the
// start-up count left; the form shows what it drew.
std::unique_ptr<TestForm> octoseekPassOver(int lines, int listLineTotal) {
    std::string file;
    for (int i = 0; i < lines; ++i) file += "ABCDEFGH\r\n";
    // The file goes to the working directory, where the pass opens it by bare name.
    std::ofstream("MORVI6_2.TXT", std::ios::binary) << file;
    auto form = makeOctoseek();
    State& s = form->state;
    s.listLineTotal = listLineTotal;
    // With no patterns, nothing is matched, so the pass only counts lines and draws progress.
    s.distinctCount = 0;
    s.wordReader.assign("MORVI6_2.TXT");
    cycle2(s);
    return form;
}

TEST(Cycle2, OctoseekDrawsItsProgressAtTheMilestones) {
    TempDir dir;
    auto form = octoseekPassOver(40, 201);
    State& s = form->state;
    // 28 of 201 lines is 14.9 (no update); 29 and 30 are 15.x and show 15.
    std::vector<std::string> drawn = form->canvas.texts();
    EXPECT_EQ(drawn, (std::vector<std::string>{"15%  ", "15%  "}));
    // Every draw uses the progress position and size 14, yet the canvas font is 18 once the pass
    // ends.
    for (const auto& op : form->canvas.ops()) {
        EXPECT_EQ(op.x, 162);
        EXPECT_EQ(op.y, 238);
        EXPECT_EQ(op.font.size, 14);
    }
    EXPECT_EQ(s.canvas->font.size, 18);
    EXPECT_EQ(s.progressText, "1");  // line 40 is no milestone
    EXPECT_EQ(s.listLineNo, 40);
}

// 29 of 100 lines is 29 % on paper. In double precision 29 / 100 * 100 comes out just
// below 29 and misses the 30 % milestone; in extended precision it is whole and shows.
TEST(Cycle2, OctoseekComputesItsProgressInExtendedPrecision) {
    TempDir dir;
    EXPECT_EQ(octoseekPassOver(29, 100)->canvas.texts(), (std::vector<std::string>{"15%  ", "30%  "}));
}

// All three КОТ lines fit КО_. A line total is set, yet the canvas records no drawing.
TEST(Cycle2, GridsolveDrawsNoProgress) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", crlfLines({KOT, KOT, KOT}));
    auto form = makeGridsolve();
    State& s = form->state;
    s.listLineTotal = 2;
    prepareGridsolve(s, 3, {win("КО ")});
    cycle2(s);
    EXPECT_EQ(s.foundCount, 3);
    EXPECT_TRUE(form->canvas.ops().empty());
}

}  // namespace
