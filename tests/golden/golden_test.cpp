// Every search of both programs on the boards of the tests, compared byte for byte with
// saved outputs: the result list the batch mode prints, the files left behind, the memo
// and label, and every canvas operation with the font and colours in force. Restructuring
// the engine must leave all of it unchanged.
//
// GOLDEN_UPDATE=1 build/tests/golden_tests rewrites the saved outputs from the code as it
// is; do that only for a deliberate change of output, and read the diff.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp1251.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"
#include "tests/support/test_state.h"
#include "cli/batch.h"
#include "ui/form.h"

namespace {

// The tests' small word lists together, shortest words first, as the word files hold them.
const std::string kDictionary =
    wordFile({"АБ", "ЖЗ", "КО", "ОК", "ОН", "ЯК", "КОТ", "ТОК", "ТОРТ", "ГОЛОС", "КОЛОС", "ЛОТОК", "СЛОВО",
              "ТОРОС", "АВТОР", "ЗОЛОТО", "БОЛОТО", "ЭТОЛОГ", "ГОЛОВА", "АБВГДЕЖ", "СЛОВАРЬ", "АБВГДЕЖЗ", "ЖЕДГВБАЯ",
              "ОКОЛОТОК", "СКОТОВОД"});
// The eight-letter list every run writes as MORVI6_2.TXT; ЯЯЯЯЯЯЯЯ appears only here, not in
// kDictionary.
const std::string kEightLetters = wordFile({"АБВГДЕЖЗ", "ЖЕДГВБАЯ", "ОКОЛОТОК", "СКОТОВОД", "ЯЯЯЯЯЯЯЯ"});

// One position under test; its name starts every saved file's name through caseName.
struct Board {
    const char* name;
    std::string bytes;  // empty: the default position
};

// Built once, on the first call, and returned by reference. Each board meets every run in this
// order. The "binary" bytes are built with an explicit length of 22 so their embedded NUL bytes
// stay in the string, and 300 0xFF bytes follow them.
const std::vector<Board>& boards() {
    static const std::vector<Board> list = {
        {"default", ""},
        {"chain", wordFile({"+++++++", "+АБВГД+", "+    Е+", "+    Ж+", "+     +", "+     +", "+++++++"})},
        {"single", wordFile({"+++++++", "+     +", "+     +", "+  К  +", "+     +", "+     +", "+++++++"})},
        {"skotovod", wordFile({"+++++++", "+СКОТ +", "+   О +", "+ ДОВ +", "+     +", "+     +", "+++++++"})},
        {"full", wordFile({"+++++++", "+АБВГД+", "+ЕЖЗИЙ+", "+КЛМНО+", "+ПРСТУ+", "+ФХЦЧШ+", "+++++++"})},
        {"noborder", wordFile({"АБВГДЕЖ", "З ИЙКЛМ", "НОПРСТУ", "ФХЦ ЧШЩ", "ЪЫЬЭЮЯА", "БВГДЕЖЗ", "ИЙКЛМНО"})},
        {"binary", std::string("\0\x01\xFF+\r\n\x7F\x80 \x98\xFF\xFF\xFF\n+\0 \0 \0+\r\n", 22) + std::string(300, '\xFF')},
    };
    return list;
}

// name is set only for octoseek runs; gridsolve runs are told apart by options.length.
struct SearchRun {
    const char* name;
    bool octoseek;
    CommandLine options;
};

// Seven gridsolve runs for lengths 2 to 8, then three octoseek runs, one for each search, ten in
// all and every one in batch mode. The list is rebuilt on each call.
std::vector<SearchRun> runs() {
    std::vector<SearchRun> list;
    for (int length = 2; length <= 8; ++length) {
        CommandLine options;
        options.batch = true;
        options.length = length;
        list.push_back({nullptr, false, options});
    }
    for (const char* search : {"sweep", "generated", "trace"}) {
        CommandLine options;
        options.batch = true;
        options.search = search;
        list.push_back({search, true, options});
    }
    return list;
}

// Printable ASCII stays; Cyrillic letters become UTF-8; every other byte is escaped.
std::string readable(std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        // The backslash itself is escaped as well, so a written \x sequence can only come from an
        // escaped byte: byte 0x5C prints as \x5C.
        if (b >= 0x20 && b < 0x7F && b != '\\') {
            out += c;
        } else if (b >= 0xC0) {
            out += cp1251::toUtf8(std::string_view(&c, 1));
        } else {
            char escaped[8];
            // "\x" and two hex digits plus the terminator take 5 of the 8 bytes; a newline prints
            // as \x0A.
            std::snprintf(escaped, sizeof escaped, "\\x%02X", b);
            out += escaped;
        }
    }
    return out;
}

// One line for each operation: its kind and coordinates, then, after " | ", the font, charset,
// brush and pen in force, so a change of colour alone still changes the line.
std::string describe(const CanvasOp& op) {
    std::ostringstream line;
    switch (op.kind) {
    case CanvasOp::Kind::Text: line << "text " << op.x << ',' << op.y << " \"" << readable(op.text) << '"'; break;
    case CanvasOp::Kind::Rectangle: line << "rect " << op.x << ',' << op.y << ' ' << op.x2 << ',' << op.y2; break;
    case CanvasOp::Kind::MoveTo: line << "move " << op.x << ',' << op.y; break;
    case CanvasOp::Kind::LineTo: line << "line " << op.x << ',' << op.y; break;
    }
    line << " | " << op.font.name << ' ' << op.font.size << (op.font.bold ? " bold " : " ") << nameOf(op.font.color)
         << " cs" << op.font.charset << " brush " << nameOf(op.brush) << " pen " << nameOf(op.pen);
    return line.str();
}

// The canvas operations are saved in full for a few representative runs; the others keep
// their count and a digest, which still tells any change, to keep the saved files small.
bool savesWholeCanvas(const Board& board, const SearchRun& run) {
    // Of the 70 cases, 8 keep every operation: the three octoseek runs and gridsolve lengths 5 and
    // 8 on the default board, and the three octoseek runs on chain.
    const std::string_view name = board.name;
    return (name == "default" && (run.octoseek || run.options.length == 5 || run.options.length == 8)) ||
           (name == "chain" && run.octoseek);
}

// The 64-bit FNV-1a hash of the text, which XORs in each byte and then multiplies, wrapping modulo
// 2^64. It is printed as 16 lowercase hex digits; hex[20] holds those and the terminator.
std::string digest(std::string_view text) {
    std::uint64_t h = 1469598103934665603ULL;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    char hex[20];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

// Everything one run leaves behind, as text.
std::string record(const Board& board, const SearchRun& run) {
    // A fresh folder for each run, so files left by one run never show up in the next run's "==
    // files" section.
    TempDir dir;
    dir.write("MORVIKD6.TXT", kDictionary);
    dir.write("MORVI6_2.TXT", kEightLetters);
    CommandLine options = run.options;
    // An empty board means the default position: no position file is written and boardFile keeps
    // the run's value.
    if (!board.bytes.empty()) {
        dir.write("position.txt", board.bytes);
        options.boardFile = "position.txt";
    }
    TestForm form(run.octoseek ? octoseekSettings() : gridsolveSettings());
    form.memo.addLine("Memo1");  // the controls' texts before the form is created
    State& s = form.state;
    std::ostringstream out;
    // A throw from any of the three steps becomes an "error:" line at the top of the record, and
    // the sections are still written. The throw is thus compared like any other output rather than
    // failing the test. Painting comes last, so the canvas shows the state after the search.
    try {
        FormCreate(s);
        runBatchAction(s, options);
        FormPaint(s);
    } catch (const std::exception& e) {
        out << "error: " << e.what() << '\n';
    }
    out << "== results\n";
    for (const std::string& line : resultLines(s)) out << readable(line) << '\n';
    out << "== files\n";
    std::vector<std::string> names;
    // Directory order is unspecified, so the names are sorted to keep the record stable.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        // The three inputs are left out; every other file in the folder is printed in full.
        if (name == "MORVIKD6.TXT" || name == "MORVI6_2.TXT" || name == "position.txt") continue;
        out << "-- " << name << '\n' << readable(dir.read(name)) << '\n';
    }
    out << "== memo\n";
    for (const std::string& line : form.memo.lines()) out << readable(line) << '\n';
    out << "== label\n" << readable(form.label.caption()) << '\n';
    // The full canvas text is built even when only its digest is kept, so the digest covers
    // exactly the lines a full save would hold.
    std::string canvas;
    for (const CanvasOp& op : form.canvas.ops()) canvas += describe(op) + '\n';
    if (savesWholeCanvas(board, run))
        out << "== canvas\n" << canvas;
    else
        out << "== canvas: " << form.canvas.ops().size() << " operations, digest " << digest(canvas) << '\n';
    return out.str();
}

// For example "chain-octoseek-trace" or "default-gridsolve-5"; ".txt" is added for the saved file.
std::string caseName(const Board& board, const SearchRun& run) {
    if (run.octoseek) return std::string(board.name) + "-octoseek-" + run.name;
    return std::string(board.name) + "-gridsolve-" + std::to_string(run.options.length);
}

TEST(Golden, EverySearchOnEveryBoardDrawsAndPrintsAsSaved) {
    const std::filesystem::path expectedDir = GOLDEN_DIR;
    // Only the variable's presence is tested, so any value, even "0" or empty, rewrites the files.
    const bool update = std::getenv("GOLDEN_UPDATE") != nullptr;
    for (const Board& board : boards()) {
        for (const SearchRun& run : runs()) {
            const std::string name = caseName(board, run);
            SCOPED_TRACE(name);
            const std::string actual = record(board, run);
            const std::filesystem::path file = expectedDir / (name + ".txt");
            if (update) {
                // When updating, the case's file is overwritten and not compared, so the test
                // passes.
                std::ofstream(file, std::ios::binary) << actual;
                continue;
            }
            std::ifstream in(file, std::ios::binary);
            // ASSERT ends the whole test at the first missing file, not just this case.
            ASSERT_TRUE(in.is_open()) << "no saved output " << file;
            const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // A mismatch reports only the file's path, not the two texts.
            EXPECT_TRUE(actual == expected) << "differs from " << file;
        }
    }
}

// Keys and clicks without a search: the cursor, typing, the on-screen keyboard, the hand-over.
TEST(Golden, KeysAndClicksDrawAsSaved) {
    const std::filesystem::path expectedDir = GOLDEN_DIR;
    const bool update = std::getenv("GOLDEN_UPDATE") != nullptr;
    for (bool octoseek : {false, true}) {
        const std::string name = octoseek ? "octoseek-keys-and-clicks" : "gridsolve-keys-and-clicks";
        SCOPED_TRACE(name);
        // No position file is written here, so both programs start from their default position.
        TempDir dir;
        dir.write("MORVIKD6.TXT", kDictionary);
        dir.write("MORVI6_2.TXT", kEightLetters);
        TestForm form(octoseek ? octoseekSettings() : gridsolveSettings());
        State& s = form.state;
        std::ostringstream out;
        try {
            FormCreate(s);
            FormPaint(s);
            // The cursor goes right, down twice, left and up before any letter is typed.
            for (int key : {VirtualKey::Right, VirtualKey::Down, VirtualKey::Down, VirtualKey::Left, VirtualKey::Up})
                FormKeyDown(s, key);
            // The first byte of Ж in cp1251, taken as unsigned so that a byte above 0x7F is passed
            // as a positive key code.
            FormKeyPress(s, static_cast<unsigned char>(win("Ж")[0]));
            FormKeyPress(s, 'q');
            FormKeyDown(s, VirtualKey::Back);
            // Digit0 + 7 is the 7 key; the 0 key follows it.
            FormKeyDown(s, VirtualKey::Digit0 + 7);
            FormKeyDown(s, VirtualKey::Digit0);
            // Five left clicks at these window points, then a right click back on the first one.
            for (auto [x, y] : {std::pair{120, 150}, {40, 400}, {200, 120}, {330, 300}, {500, 60}})
                FormMouseDown(s, MouseButton::Left, x, y);
            FormMouseDown(s, MouseButton::Right, 120, 150);
            FormDeactivate(s);
        } catch (const std::exception& e) {
            out << "error: " << e.what() << '\n';
        }
        out << "== files\n";
        // Only MORVI6_1.TXT is checked, and only when the keys and clicks have created it.
        if (dir.exists("MORVI6_1.TXT")) out << readable(dir.read("MORVI6_1.TXT")) << '\n';
        out << "== canvas\n";
        for (const CanvasOp& op : form.canvas.ops()) out << describe(op) << '\n';
        const std::filesystem::path file = expectedDir / (name + ".txt");
        if (update) {
            std::ofstream(file, std::ios::binary) << out.str();
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in.is_open()) << "no saved output " << file;
        const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(out.str() == expected) << "differs from " << file;
    }
}

}  // namespace
