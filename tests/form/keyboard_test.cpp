/*
 * Checks the form's two keyboard handlers on fresh forms of either program: FormKeyPress for typed
 * characters and FormKeyDown for virtual keys. Letters typed on Latin or Cyrillic keys go into the
 * cursor cell, arrows move the cursor with wrap-around, Backspace blanks the cell, Esc ends the
 * program, and digits choose the word length or start searches. Each test runs in FormTest's
 * temporary current directory with a SearchRecorder in place of the searches. The checks look at
 * the recorded canvas operations, the calls the recorder saw, and whether the board file was
 * written.
 */
#include "platform/run_time_error.h"
#include "tests/form/form_fixture.h"
#include "tests/support/test_text.h"

namespace {

// The Russian typewriter arrangement over the Latin keys, key for key.
constexpr std::string_view kLatinLayout = "qwertyuiop[]asdfghjkl;'zxcvbnm,.";
// The 32 capital letters in the same order as kLatinLayout's 32 keys, so index i of each names the
// same key.
const std::string kCyrillicLayout = win("ЙЦУКЕНГШЩЗХЪ"
                                        "ФЫВАПРОЛДЖЭ"
                                        "ЯЧСМИТЬБЮ");


using KeyboardTest = FormTest;

// Every character that writes a letter, with the letter: the Latin key (and its capital
// where it is a letter) and the Cyrillic letter in both cases.
std::vector<std::pair<unsigned char, char>> letterKeys() {
    // Each key gives its Latin character, its Latin capital when it is a letter, the CP1251
    // capital and, 32 codes higher, its lower-case form.
    std::vector<std::pair<unsigned char, char>> keys;
    for (std::size_t i = 0; i < kLatinLayout.size(); ++i) {
        const char letter = kCyrillicLayout[i];
        const auto latin = static_cast<unsigned char>(kLatinLayout[i]);
        keys.push_back({latin, letter});
        if (latin >= 'a' && latin <= 'z') keys.push_back({static_cast<unsigned char>(latin - 32), letter});
        keys.push_back({static_cast<unsigned char>(letter), letter});
        keys.push_back({static_cast<unsigned char>(letter + 32), letter});  // lower case
    }
    return keys;
}

TEST_F(KeyboardTest, EveryLetterKeyWritesItsLetterAtTheCursor) {
    const auto keys = letterKeys();
    // 32 keys with three characters each, plus 26 capitals for the a–z keys: 122.
    ASSERT_EQ(keys.size(), 32u * 3 + 26);
    for (const auto& [key, letter] : keys) {
        SCOPED_TRACE("key " + std::to_string(key));
        auto form = makeGridsolve();
        State& s = form->state;
        s.cursorRow = 3;
        // The cell is at x 42 × 5 − 70 = 140 and y 42 × 3 + 15 = 141.
        s.cursorCol = 5;  // Е of КОТЕР
        FormKeyPress(s, key);
        EXPECT_EQ(s.Board.cell(3, 5), letter);
        const auto texts = textOps(form->canvas);
        // Exactly two texts: the old letter in the normal look, which takes the cursor mark off,
        // then the new letter in the cursor look.
        ASSERT_EQ(texts.size(), 2u);
        expectTextOp(*texts[0], {140, 141, win("Е"), kNormalCell}, "old letter, cursor mark off");
        expectTextOp(*texts[1], {140, 141, std::string(1, letter), kCursorCell}, "new letter under the cursor");
    }
}

TEST_F(KeyboardTest, OtherCharactersWriteNothing) {
    // Shifted punctuation ({ } : " < >), the key left of 1, Ё, ё, digits, space and others.
    const unsigned char keys[] = {'{', '}', ':', '"', '<', '>', '`', '~', 0xA8, 0xB8, '1', '0', ' ', '/', '?', 0, 0xBF};
    for (unsigned char key : keys) {
        auto form = makeGridsolve();
        form->state.pickPending = true;
        const Grid7 before = form->state.Board;
        FormKeyPress(form->state, key);
        EXPECT_EQ(form->state.Board, before) << "key " << int(key);
        // Nothing is drawn, not even the cursor cell.
        EXPECT_TRUE(form->canvas.ops().empty()) << "key " << int(key);
        EXPECT_FALSE(form->state.pickPending) << "any typed character cancels the placing";
    }
}

TEST_F(KeyboardTest, TypedLettersStayOnTheSameCell) {
    auto form = makeOctoseek();
    State& s = form->state;
    FormKeyPress(s, 'q');
    FormKeyPress(s, 'F');
    // The cursor stays at row 2, column 2 after two letters, and the second letter replaces the
    // first.
    EXPECT_EQ(s.cursorRow, 2);
    EXPECT_EQ(s.cursorCol, 2);
    EXPECT_EQ(s.Board.cell(2, 2), win("А")[0]);  // А over Й
    EXPECT_EQ(s.Board.cell(2, 3), ' ');
}

struct ArrowCase {
    int key;
    int fromRow, fromCol, toRow, toCol;
};

TEST_F(KeyboardTest, ArrowsMoveTheCursorAndWrapAround) {
    using namespace VirtualKey;
    // Rows and columns run from 2 to 6. Moving past 6 wraps to 2, and moving past 2 wraps to 6, in
    // both directions.
    const ArrowCase cases[] = {
        {Right, 3, 4, 3, 5}, {Right, 3, 6, 3, 2}, {Left, 3, 3, 3, 2}, {Left, 3, 2, 3, 6},
        {Down, 4, 5, 5, 5},  {Down, 6, 5, 2, 5},  {Up, 3, 5, 2, 5},   {Up, 2, 5, 6, 5},
    };
    for (auto* make : {&makeGridsolve, &makeOctoseek}) {
        for (const auto& c : cases) {
            auto form = make();
            State& s = form->state;
            SCOPED_TRACE(std::string(s.settings.title) + " key " + std::to_string(c.key) + " from " +
                         std::to_string(c.fromRow) + "," + std::to_string(c.fromCol));
            s.cursorRow = c.fromRow;
            s.cursorCol = c.fromCol;
            FormKeyDown(s, c.key);
            EXPECT_EQ(s.cursorRow, c.toRow);
            EXPECT_EQ(s.cursorCol, c.toCol);
            const auto texts = textOps(form->canvas);
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_TRUE(kNormalCell == *texts[0]);
            // Each cell is drawn at x = 42 × column − 70 and y = 42 × row + gridTopOffset, the old
            // cell first, then the new.
            EXPECT_EQ(texts[0]->x, 42 * c.fromCol - 70);
            EXPECT_EQ(texts[0]->y, 42 * c.fromRow + s.settings.gridTopOffset);
            EXPECT_TRUE(kCursorCell == *texts[1]);
            EXPECT_EQ(texts[1]->x, 42 * c.toCol - 70);
            EXPECT_EQ(texts[1]->y, 42 * c.toRow + s.settings.gridTopOffset);
        }
    }
}

TEST_F(KeyboardTest, BackspaceLeavesAPurpleEmptyCell) {
    auto form = makeGridsolve();
    State& s = form->state;
    // The default cursor column is 2, so this is the К of КОТЕР.
    s.cursorRow = 3;  // К of КОТЕР
    FormKeyDown(s, VirtualKey::Back);
    // The cell is blanked and the cursor does not move back.
    EXPECT_EQ(s.Board.cell(3, 2), ' ');
    EXPECT_EQ(s.cursorCol, 2);
    const auto texts = textOps(form->canvas);
    ASSERT_EQ(texts.size(), 2u);
    expectTextOp(*texts[0], {14, 141, win("К"), kNormalCell}, "before");
    expectTextOp(*texts[1], {14, 141, " ", kCursorCell}, "after");
}

TEST_F(KeyboardTest, EscEndsTheProgramAtOnce) {
    for (auto* make : {&makeGridsolve, &makeOctoseek}) {
        auto form = make();
        FormKeyDown(form->state, VirtualKey::Escape);
        EXPECT_EQ(form->host.endCount, 1);
        // Only the cursor mark is taken off before the end; nothing else is drawn and no board
        // file is written.
        EXPECT_EQ(form->canvas.ops().size(), 1u) << "only the cursor mark taken off, nothing after";
        EXPECT_FALSE(dir.exists(std::string(kBoardFile)));
    }
}

TEST_F(KeyboardTest, MainRowDigitsChooseTheWordLength) {
    for (int digit = 2; digit <= 8; ++digit) {
        auto form = makeGridsolve();
        // Digit0 + digit is the main-row key for that digit; the red mark lands at y 52 × digit −
        // 46, 58 for 2.
        FormKeyDown(form->state, VirtualKey::Digit0 + digit);
        EXPECT_EQ(form->state.lengthSetting, digit);
        const CanvasOp* mark = form->canvas.lastTextAt(246, 52 * digit - 46);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->text, std::to_string(digit));
        EXPECT_EQ(mark->font.color, Color::Red);
        EXPECT_TRUE(redrewScreen(form->canvas));
    }
    EXPECT_FALSE(dir.exists(std::string(kBoardFile)));
}

TEST_F(KeyboardTest, OtherDigitsAndOctoseekDigitsChangeNothing) {
    std::vector<std::pair<std::unique_ptr<TestForm>, int>> presses;
    // 49 and 57 are the main-row 1 and 9, outside the lengths 2 to 8.
    for (int key : {49, 57}) presses.emplace_back(makeGridsolve(), key);
    for (int key = VirtualKey::Numpad0; key <= VirtualKey::Numpad0 + 9; ++key) presses.emplace_back(makeGridsolve(), key);
    // octoseek's search keys are nothing to gridsolve.
    for (int key : {VirtualKey::Plus, VirtualKey::Minus, VirtualKey::NumpadAdd, VirtualKey::NumpadSubtract})
        presses.emplace_back(makeGridsolve(), key);
    // octoseek's main-row 0 to 7 do nothing; its 8 is a search key, so it is left out here.
    for (int key = VirtualKey::Digit0; key < VirtualKey::Digit8; ++key) presses.emplace_back(makeOctoseek(), key);
    for (int key : {VirtualKey::Numpad0, VirtualKey::Numpad0 + 7, VirtualKey::Numpad0 + 9}) presses.emplace_back(makeOctoseek(), key);
    presses.emplace_back(makeOctoseek(), VirtualKey::Space);
    for (auto& [form, key] : presses) {
        SCOPED_TRACE(std::string(form->state.settings.title) + " key " + std::to_string(key));
        const int lengthBefore = form->state.lengthSetting;
        FormKeyDown(form->state, key);
        EXPECT_EQ(form->state.lengthSetting, lengthBefore);
        // Two operations: the cursor cell drawn off and back on.
        EXPECT_EQ(form->canvas.ops().size(), 2u) << "only the cursor cell is redrawn";
    }
    EXPECT_TRUE(SearchRecorder::calls().empty());
    EXPECT_FALSE(dir.exists(std::string(kBoardFile)));
}

// The keys octoseek's hint line names start its searches, as its buttons 8, + and minus
// do: the cursor mark is off while the search runs and back on the cursor cell after it.
TEST_F(KeyboardTest, OctoseeksSearchKeysStartItsThreeSearches) {
    const struct {
        const char* name;
        int key;
        const char* search;
    } cases[] = {
        {"8", VirtualKey::Digit8, "start"},
        {"keypad 8", VirtualKey::Numpad0 + 8, "start"},
        {"+ (the = key)", VirtualKey::Plus, "nnproc"},
        {"keypad +", VirtualKey::NumpadAdd, "nnproc"},
        {"-", VirtualKey::Minus, "minus8"},
        {"keypad -", VirtualKey::NumpadSubtract, "minus8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder's call list is static and is cleared only when the fixture starts, so each
        // case clears it again.
        SearchRecorder::calls().clear();
        auto form = makeOctoseek();
        FormKeyDown(form->state, c.key);
        ASSERT_EQ(SearchRecorder::names(), std::vector<std::string>{c.search});
        // Only the operation taking the cursor mark off was drawn before the search started.
        EXPECT_EQ(SearchRecorder::calls()[0].opsBefore, 1u) << "the cursor mark is off during the search";
        const auto texts = textOps(form->canvas);
        ASSERT_EQ(texts.size(), 2u);
        // octoseek's cursor cell at row 2, column 2 is at y 42 × 2 − 75 = 9.
        expectTextOp(*texts[1], {14, 9, " ", kCursorCell}, "the cursor mark back on");
    }
    EXPECT_FALSE(dir.exists(std::string(kBoardFile)));
}

TEST_F(KeyboardTest, SpaceSavesTheBoardThenSweeps) {
    auto form = makeGridsolve();
    FormKeyDown(form->state, VirtualKey::Space);
    // The board is written in full even with the default board.
    EXPECT_EQ(dir.read(std::string(kBoardFile)), kDefaultBoardFile);
    ASSERT_EQ(SearchRecorder::names(), std::vector<std::string>{"start"});
    // The recorder read the file when the sweep started, so the save comes first.
    EXPECT_EQ(SearchRecorder::calls()[0].boardFileBytes, kDefaultBoardFile) << "saved before the sweep";
    EXPECT_EQ(SearchRecorder::calls()[0].opsBefore, 1u) << "the cursor mark is off during the sweep";
    const auto texts = textOps(form->canvas);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(kCursorCell == *texts[1]);
}

TEST_F(KeyboardTest, ZeroHandsTheBoardOver) {
    auto form = makeGridsolve();
    form->state.Board.setCell(2, 2, win("Я")[0]);
    FormKeyDown(form->state, VirtualKey::Digit0);
    EXPECT_EQ(form->state.lengthSetting, kHandOverSetting);
    // Each board line is nine bytes, so substr(9, 9) is the second line: Я in cell (2, 2), then
    // four blanks, between + marks.
    EXPECT_EQ(dir.read(std::string(kBoardFile)).substr(9, 9), win("+Я    +\r\n"));
    const CanvasOp* mark = form->canvas.lastTextAt(233, 422);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text, "0>8");
    EXPECT_EQ(mark->font.color, Color::Red);
    // Handing the board over saves it but starts no search.
    EXPECT_TRUE(SearchRecorder::calls().empty());
}

TEST_F(KeyboardTest, FailedSaveStopsTheCommand) {
    // A folder under the board file's name makes the save throw.
    blockBoardFile();
    auto space = makeGridsolve();
    EXPECT_THROW(FormKeyDown(space->state, VirtualKey::Space), InOutError);
    EXPECT_TRUE(SearchRecorder::calls().empty()) << "no sweep without a saved board";

    auto zero = makeGridsolve();
    EXPECT_THROW(FormKeyDown(zero->state, VirtualKey::Digit0), InOutError);
    // The length setting changes before the failed save and is not rolled back.
    EXPECT_EQ(zero->state.lengthSetting, kHandOverSetting);
    // Only the cursor-off operation was drawn; the throw stops the command before any redraw.
    EXPECT_EQ(zero->canvas.ops().size(), 1u) << "no redraw after the error";
}

}  // namespace
