/*
 * Checks how cycle3 shows the found words: setFound fills the found list, cycle3 runs on a
 * gridsolve or octoseek test form, and the recording canvas or memo is compared with the expected
 * output. Gridsolve draws each distinct word as text in columns of twenty-three. Octoseek replaces
 * its memo lines and leaves only a clearing rectangle on the canvas. The resultPosition cases pin
 * the column arithmetic apart from cycle3.
 */
#include <gtest/gtest.h>

#include "dictionary/results.h"
#include "tests/dictionary/dictionary_test_support.h"
#include "tests/support/test_state.h"

namespace {

using namespace words;

// Entries start at index 1, so three words fill FoundList[1..3]; the scan limit of 999 is what
// lets WordsFoundPastTheScanLimitAreNotShown put an entry just beyond it.
void setFound(State& s, const std::vector<std::string>& found) {
    for (std::size_t i = 0; i < found.size(); ++i) s.FoundList[static_cast<long long>(i) + 1] = found[i];
    s.foundCount = static_cast<int>(found.size());
    s.sweep.patternScanLimit = 999;
}

// The texts drawn after the result area was cleared, with where they went.
std::vector<std::tuple<int, int, std::string>> drawnWords(const RecordingCanvas& canvas) {
    std::vector<std::tuple<int, int, std::string>> out;
    // Only Text operations are kept, so the clearing rectangle and font or pen changes drop out
    // and just positions and words remain.
    for (const auto& op : canvas.ops())
        if (op.kind == CanvasOp::Kind::Text) out.emplace_back(op.x, op.y, op.text);
    return out;
}

TEST(Cycle3, GridsolveDrawsTheDistinctWordsInOrderOfFirstFinding) {
    auto form = makeGridsolve();
    State& s = form->state;
    setFound(s, {KOt, TOk, KOt, kOT});
    cycle3(s);
    using Drawn = std::tuple<int, int, std::string>;
    // The second KOt is dropped as a duplicate, and the rows step by 21 from y 21 in the first
    // column at x 302.
    EXPECT_EQ(drawnWords(form->canvas), (std::vector<Drawn>{{302, 21, KOt}, {302, 42, TOk}, {302, 63, kOT}}));
    EXPECT_EQ(s.shownCount, 3);
    EXPECT_EQ(s.shownLength, 5);
    // Slot 4 keeps what the duplicate removal left there.
    EXPECT_EQ(slotTexts(s.PatternList, 1, 4), (std::vector<std::string>{KOt, TOk, kOT, kOT}));

    const auto& ops = form->canvas.ops();
    ASSERT_EQ(ops.front().kind, CanvasOp::Kind::Rectangle);
    // The result area is cleared first with a green rectangle from (290, 0) to (840, 900).
    EXPECT_EQ(std::tie(ops.front().x, ops.front().y, ops.front().x2, ops.front().y2), std::make_tuple(290, 0, 840, 900));
    EXPECT_EQ(ops.front().brush, Color::Green);
    EXPECT_EQ(ops.front().pen, Color::Green);
    const CanvasOp& word = ops[1];
    EXPECT_EQ(word.font.name, "courier new");
    EXPECT_EQ(word.font.size, 16);
    EXPECT_EQ(word.font.color, Color::Red);
    EXPECT_EQ(word.brush, Color::White);
    EXPECT_EQ(s.canvas->font.name, "lucida console");
    EXPECT_EQ(s.canvas->penColor, Color::White);
}

TEST(Cycle3, OctoseekListsTheWordsInItsMemo) {
    auto form = makeOctoseek();
    State& s = form->state;
    form->memo.addLine("old");
    setFound(s, {KOt, TOk, KOt});
    cycle3(s);
    EXPECT_EQ(form->memo.lines(), (std::vector<std::string>{KOt, TOk}));
    ASSERT_EQ(form->canvas.ops().size(), 1u);
    const CanvasOp& clear = form->canvas.ops().front();
    EXPECT_EQ(std::tie(clear.x, clear.y, clear.x2, clear.y2), std::make_tuple(227, 0, 900, 900));
}

TEST(Cycle3, NothingFoundShowsTheEmptyMarker) {
    auto gridsolve = makeGridsolve();
    cycle3(gridsolve->state);
    using Drawn = std::tuple<int, int, std::string>;
    EXPECT_EQ(drawnWords(gridsolve->canvas), (std::vector<Drawn>{{302, 21, EMPTY_RESULT}}));
    EXPECT_EQ(gridsolve->state.shownCount, 0);

    auto octoseek = makeOctoseek();
    cycle3(octoseek->state);
    EXPECT_EQ(octoseek->memo.lines(), std::vector<std::string>{EMPTY_RESULT});
}

TEST(Cycle3, WordsFoundPastTheScanLimitAreNotShown) {
    auto form = makeOctoseek();
    State& s = form->state;
    // Entry 1000, TOk, lies past the limit of 999, so only the copies of KOt count, and they
    // collapse to one line.
    setFound(s, std::vector<std::string>(1000, KOt));
    s.FoundList[1000] = TOk;
    cycle3(s);
    EXPECT_EQ(form->memo.lines(), std::vector<std::string>{KOt});
}

TEST(Cycle3, SecondCallShowsTheSameList) {
    auto form = makeGridsolve();
    State& s = form->state;
    setFound(s, {KOt, TOk, KOt});
    cycle3(s);
    auto first = drawnWords(form->canvas);
    form->canvas.clear();
    cycle3(s);
    EXPECT_EQ(drawnWords(form->canvas), first);
    EXPECT_EQ(s.shownCount, 2);
}

TEST(Cycle3, FillsColumnsOfTwentyThree) {
    auto form = makeGridsolve();
    State& s = form->state;
    std::vector<std::string> found;
    // Each word is ААА, then an upper letter chosen by i % 32 and a lower one by i / 32, so all 47
    // differ: i = 46 gives the 15th letter and б.
    for (int i = 0; i < 47; ++i) found.push_back(win("ААА") + static_cast<char>(win("А")[0] + i % 32) + static_cast<char>(win("а")[0] + i / 32));
    setFound(s, found);
    cycle3(s);
    auto drawn = drawnWords(form->canvas);
    ASSERT_EQ(drawn.size(), 47u);
    // Entry 24 opens the second column at 302 + 88 = 390, and entry 47 opens the third at 302 + 2
    // × 88 = 478, both back on row y 21.
    EXPECT_EQ(drawn[23], std::make_tuple(390, 21, found[23]));
    EXPECT_EQ(drawn[46], std::make_tuple(478, 21, found[46]));
}

struct LayoutCase {
    int length, entry;
    ResultPosition at;
};

TEST(ResultPosition, ColumnsOfTwentyThreeAsWideAsTheWordLength) {
    // Columns sit 67, 88 and 109 apart for lengths 2, 5 and 8, that is 7 per letter plus 53, and
    // rows sit 21 apart, so entry 23 at length 5 is at y 21 × 23 = 483.
    const std::vector<LayoutCase> cases = {
        {5, 1, {302, 21}},  {5, 23, {302, 483}}, {5, 24, {390, 21}},  {5, 47, {478, 21}},
        {2, 24, {369, 21}}, {8, 24, {411, 21}},  {8, 46, {411, 483}},
    };
    auto form = makeGridsolve();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << ", entry " << c.entry);
        form->state.shownLength = c.length;
        EXPECT_EQ(resultPosition(form->state, c.entry), c.at);
    }
    EXPECT_EQ(emptyResultPosition(form->state), (ResultPosition{302, 21}));
}

}  // namespace
