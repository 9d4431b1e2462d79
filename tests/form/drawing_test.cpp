/*
 * Checks vidw2, which draws the whole screen of either program onto a RecordingCanvas. The
 * recorded text operations are compared in order with the expected positions, texts and looks, and
 * the MoveTo/LineTo operations are grouped into polylines and compared with the expected ones in
 * order, so any change in drawing order fails. Forms come from makeGridsolve and makeOctoseek with
 * their default state, with single fields changed per test.
 */
#include "tests/form/form_fixture.h"

namespace {

using Polyline = std::vector<std::pair<int, int>>;

// Drawn where the first result word goes when there is no result.
const std::string kEmptyResult = win("Пусто...");
constexpr TextStyle kButtonText16 = textLook(kLucida, 16, false, Color::White, Color::Green);
constexpr TextStyle kButtonText14 = textLook(kLucida, 14, false, Color::White, Color::Green);
constexpr TextStyle kCredit = textLook(kLucida, 11, false, Color::White, Color::Green);
constexpr TextStyle kResultWord = textLook(kCourier, 16, true, Color::Red, Color::White);

// x = 42 * column − 70, so column 2 gives 14 and column 6 gives 182.
constexpr int kLetterX[] = {14, 56, 98, 140, 182};  // columns 2 to 6
// The default board as drawn, one string per grid row from 2 to 6; rows 2 and 6 are blank.
const std::vector<std::string> kDefaultRows = {"     ", win("КОТЕР"), win("СЛОВА"), win("ГО ОС"), "     "};

// The grid as both programs draw it: two passes of teal blanks, the letters, the cursor.
void addGrid(std::vector<ExpectedText>& out, const int (&rowY)[5]) {
    // The blank passes sit 8 pixels left and right of each letter position: 2 × 25 blanks, then
    // the 25 letters, then the cursor cell at column 2 of the first row.
    for (int shift : {-8, 8})
        for (int y : rowY)
            for (int x : kLetterX) out.push_back({x + shift, y, " ", kNormalCell});
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) out.push_back({kLetterX[c], rowY[r], std::string(1, kDefaultRows[r][c]), kNormalCell});
    out.push_back({14, rowY[0], " ", kCursorCell});
}

// Each MoveTo starts a polyline and each LineTo extends the last one. Other operations are
// ignored, and every line must be white.
std::vector<Polyline> polylines(const RecordingCanvas& canvas) {
    std::vector<Polyline> out;
    for (const auto& op : canvas.ops()) {
        if (op.kind == CanvasOp::Kind::MoveTo) out.push_back({{op.x, op.y}});
        if (op.kind == CanvasOp::Kind::LineTo) {
            EXPECT_FALSE(out.empty()) << "a line drawn before any move";
            if (!out.empty()) out.back().push_back({op.x, op.y});
            EXPECT_EQ(op.pen, Color::White);
        }
    }
    return out;
}

void expectTexts(const RecordingCanvas& canvas, const std::vector<ExpectedText>& want) {
    auto texts = FormTest::textOps(canvas);
    // The counts must match first, so a missing or extra text stops the comparison instead of
    // shifting every later pair.
    ASSERT_EQ(texts.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) expectTextOp(*texts[i], want[i], "text " + std::to_string(i));
}

// These are the values of kCursorCell: whatever vidw2 draws last, it must leave the canvas in the
// cursor cell's look.
void expectLeftInCursorStyle(const Canvas& canvas) {
    EXPECT_EQ(canvas.font.name, "lucida console");
    EXPECT_EQ(canvas.font.size, 30);
    EXPECT_TRUE(canvas.font.bold);
    EXPECT_EQ(canvas.font.color, Color::Yellow);
    EXPECT_EQ(canvas.brushColor, Color::Purple);
}

TEST(Vidw2, GridsolveDefaultScreenDrawsEveryTextInOrder) {
    auto form = makeGridsolve();
    vidw2(form->state);

    // The progress field comes first; gridsolve's grid rows are 42 pixels apart from y 99.
    std::vector<ExpectedText> want = {{88, 325, "0%  ", textLook(kLucida, 18, true, Color::White, Color::Green)}};
    addGrid(want, {99, 141, 183, 225, 267});
    want.push_back({0, 38, "   Esc    Space  ", kButtonText16});
    want.push_back({0, 362, win(" А Б В Г Д Е Ж З "), kButtonText16});
    want.push_back({0, 388, win(" И Й К Л М Н О П "), kButtonText16});
    want.push_back({0, 414, win(" Р С Т У Ф Х Ц Ч "), kButtonText16});
    want.push_back({0, 440, win(" Ш Щ Ъ Ы Ь Э Ю Я "), kButtonText16});
    const char* lengths[] = {"  2  ", "  3  ", "  4  ", "  5  ", "  6  ", "  7  ", "  8  ", " 0>8 "};
    // The length buttons 2 to 8 and "0>8" run down x 220, 52 pixels apart from y 56.
    for (int i = 0; i < 8; ++i) want.push_back({220, 56 + 52 * i, lengths[i], kButtonText16});
    // No text is given for the credit lines, so only their position and look are checked.
    want.push_back({15, 472, std::nullopt, kCredit});
    want.push_back({15, 490, std::nullopt, kCredit});
    // The default length, 5, is marked red at y 52 × 5 − 46 = 214, two pixels below its button.
    want.push_back({246, 214, "5", kChosenLength});
    want.push_back({302, 21, kEmptyResult, kResultWord});
    expectTexts(form->canvas, want);
    expectLeftInCursorStyle(form->canvas);
}

TEST(Vidw2, GridsolveLinesFollowTheTable) {
    auto form = makeGridsolve();
    vidw2(form->state);

    // The box of the hint line, divided at x 110. The column of length buttons follows.
    std::vector<Polyline> want = {
        {{5, 22}, {215, 22}},  {{5, 21}, {214, 21}, {214, 73}}, {{213, 21}, {213, 73}}, {{5, 22}, {5, 74}},
        {{6, 21}, {6, 73}},    {{6, 73}, {215, 73}},            {{6, 74}, {215, 74}},   {{110, 22}, {110, 75}},
        {{109, 22}, {109, 75}}, {{225, 40}, {225, 455}},        {{226, 40}, {226, 455}},
    };
    // Nine lines, 52 pixels apart, bound the eight length buttons. Each line is drawn twice, one
    // pixel apart.
    for (int y : {40, 92, 144, 196, 248, 300, 352, 404, 456}) {
        want.push_back({{225, y}, {278, y}});
        want.push_back({{225, y - 1}, {278, y - 1}});
    }
    want.push_back({{277, 40}, {277, 457}});
    want.push_back({{278, 40}, {278, 457}});
    // The alphabet keys form a grid of 26-pixel cells, eight columns by four rows from x 6 and y
    // 358.
    for (int x : {6, 32, 58, 84, 110, 136, 162, 188, 214}) {
        want.push_back({{x, 358}, {x, 464}});
        want.push_back({{x - 1, 358}, {x - 1, 464}});
    }
    for (int y : {358, 384, 410, 436, 462}) {
        want.push_back({{6, y}, {213, y}});
        want.push_back({{6, y + 1}, {213, y + 1}});
    }
    EXPECT_EQ(polylines(form->canvas), want);
}

TEST(Vidw2, OctoseekDefaultScreenBlanksItsProgressField) {
    auto form = makeOctoseek();
    form->state.progressText = "42";
    vidw2(form->state);

    // octoseek shows the progress text with a percent sign at y 238, below its grid.
    std::vector<ExpectedText> want = {{162, 238, "42%  ", textLook(kLucida, 14, true, Color::White, Color::Green)}};
    // octoseek's grid starts 90 pixels higher than gridsolve's.
    addGrid(want, {9, 51, 93, 135, 177});
    want.push_back({5, 238, " Esc ", kButtonText14});
    want.push_back({85, 238, " 0>8 ", kButtonText14});
    // The third button has no text; its minus sign is drawn as lines.
    want.push_back({155, 238, "     ", kButtonText14});
    want.push_back({5, 288, "  8  ", kButtonText14});
    want.push_back({85, 288, "  +  ", kButtonText14});
    want.push_back({3, 325, std::nullopt, kCredit});
    want.push_back({5, 343, std::nullopt, kCredit});
    expectTexts(form->canvas, want);
    expectLeftInCursorStyle(form->canvas);
}

TEST(Vidw2, OctoseekLinesFollowTheTable) {
    auto form = makeOctoseek();
    vidw2(form->state);

    const std::vector<Polyline> want = {
        {{177, 296}, {192, 296}}, {{177, 297}, {192, 297}},                                  // minus sign
        {{5, 226}, {215, 226}},   {{5, 225}, {215, 225}},   {{5, 267}, {215, 267}}, {{5, 268}, {215, 268}},
        {{65, 226}, {65, 269}},   {{66, 226}, {66, 269}},   {{154, 226}, {154, 269}}, {{153, 226}, {153, 269}},
        {{154, 276}, {154, 319}}, {{153, 276}, {153, 319}},                                  // second row
        {{5, 317}, {215, 317}},   {{5, 318}, {215, 318}},   {{65, 276}, {65, 319}}, {{66, 276}, {66, 319}},
        {{5, 276}, {215, 276}},   {{5, 275}, {215, 275}},
    };
    EXPECT_EQ(polylines(form->canvas), want);
}

TEST(Vidw2, EmptyCursorCellIsAPurpleSquare) {
    for (auto* make : {&makeGridsolve, &makeOctoseek}) {
        auto form = make();
        State& s = form->state;
        s.cursorRow = 5;
        s.cursorCol = 4;  // the blank of "ГО ОС"
        vidw2(s);
        // Row 5 is at 42 × 5 + 15 = 225 in gridsolve and 42 × 5 − 75 = 135 in octoseek; column 4
        // is at x 98.
        const int y = s.settings.choosesLength ? 225 : 135;
        const CanvasOp* cell = form->canvas.lastTextAt(98, y);
        ASSERT_NE(cell, nullptr);
        expectTextOp(*cell, {98, y, " ", kCursorCell}, std::string(s.settings.title));
    }
}

struct ResultCase {
    int shownLength;
    int entry;
    int x, y;
};

// Entries run down columns of 23 rows spaced 21 pixels apart: entry 1 at y 21, entry 23 at 21 + 22
// × 21 = 483. The column step is 7 × length + 53: 88 for length 5, 109 for 8, 67 for 2.
TEST(Vidw2, ResultListFillsColumnsOf23) {
    const ResultCase cases[] = {
        {5, 1, 302, 21}, {5, 23, 302, 483}, {5, 24, 390, 21}, {5, 46, 390, 483}, {5, 47, 478, 21},
        {8, 24, 411, 21}, {2, 24, 369, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.shownLength) + ", entry " + std::to_string(c.entry));
        auto form = makeGridsolve();
        State& s = form->state;
        s.shownCount = 47;
        s.shownLength = c.shownLength;
        for (int i = 1; i <= 47; ++i) s.PatternList[i] = "W" + std::to_string(i);
        vidw2(s);
        const CanvasOp* word = form->canvas.lastTextAt(c.x, c.y);
        ASSERT_NE(word, nullptr);
        expectTextOp(*word, {c.x, c.y, "W" + std::to_string(c.entry), kResultWord}, "");
        // The last text at the first entry's place is W1, so the empty-result text is not drawn
        // over a non-empty list.
        EXPECT_EQ(form->canvas.lastTextAt(302, 21)->text, "W1") << "no empty-result text over the first word";
    }
}

TEST(Vidw2, ResultListNeverReadsPastPatternList) {
    auto form = makeGridsolve();
    // shownCount far beyond what the list holds must not throw.
    form->state.shownCount = 5000;
    form->state.shownLength = 5;
    ASSERT_NO_THROW(vidw2(form->state));
    int words = 0;
    for (const CanvasOp* op : FormTest::textOps(form->canvas)) words += kResultWord == *op ? 1 : 0;
    // Words are counted by look alone; exactly 4000 result-word texts are drawn for a count of
    // 5000.
    EXPECT_EQ(words, 4000);
}

struct ChosenLengthCase {
    int lengthSetting;
    int x, y;
    std::string text;
};

TEST(Vidw2, ChosenWordLengthIsMarkedRed) {
    // The hand-over mark "0>8" is three characters wide and starts at x 233 instead of 246.
    const ChosenLengthCase cases[] = {{2, 246, 58, "2"}, {8, 246, 370, "8"}, {kHandOverSetting, 233, 422, "0>8"}};
    for (const auto& c : cases) {
        auto form = makeGridsolve();
        form->state.lengthSetting = c.lengthSetting;
        vidw2(form->state);
        int marks = 0;
        for (const CanvasOp* op : FormTest::textOps(form->canvas))
            if (kChosenLength == *op) {
                ++marks;
                expectTextOp(*op, {c.x, c.y, c.text, kChosenLength}, "setting " + std::to_string(c.lengthSetting));
            }
        // Only one red length mark is drawn, so the default mark for 5 is not left behind.
        EXPECT_EQ(marks, 1);
    }
}

TEST(Vidw2, PickedLetterIsMarkedOverItsKey) {
    auto form = makeGridsolve();
    State& s = form->state;
    // Я is the eighth key of the fourth alphabet row (y 440), whose cell lies between the lines at
    // x 188 and 214.
    s.pickedLetter = win("Я")[0];
    s.pickedKeyRow = 4;
    s.pickedKeyCol = 8;
    vidw2(s);
    const CanvasOp* mark = form->canvas.lastTextAt(195, 440);
    ASSERT_NE(mark, nullptr);
    expectTextOp(*mark, {195, 440, win("Я"), kPickedMark}, "");
}

}  // namespace
