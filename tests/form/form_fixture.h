#pragma once
// Shared pieces of the form's tests: the searches replaced by recorders, and ways to read
// what the handlers drew on the recording canvas.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "state/program_settings.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"
#include "tests/support/test_state.h"
#include "ui/form.h"

// One search started by a handler, with what was true when it started.
struct SearchCall {
    std::string name;            // "start", "nnproc" or "minus8"
    std::size_t opsBefore;       // canvas operations drawn before it
    std::string boardFileBytes;  // the board file's contents then ("" when there was none)
};

// Puts recorders in place of the searches of the forms made during the life of the object.
class SearchRecorder {
public:
    SearchRecorder() : saved_(testSearchCommands()) {
        calls().clear();
        testSearchCommands() = {
            [](State& s) { record("start", s); },
            [](State& s) { record("nnproc", s); },
            [](State& s) { record("minus8", s); },
        };
    }
    ~SearchRecorder() { testSearchCommands() = saved_; }
    SearchRecorder(const SearchRecorder&) = delete;
    SearchRecorder& operator=(const SearchRecorder&) = delete;

    static std::vector<SearchCall>& calls() {
        static std::vector<SearchCall> list;
        return list;
    }
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& call : calls()) out.push_back(call.name);
        return out;
    }

private:
    static void record(const char* name, State& s) {
        std::ifstream in(std::string(kBoardFile), std::ios::binary);
        std::ostringstream bytes;
        if (in) bytes << in.rdbuf();
        calls().push_back({name, static_cast<RecordingCanvas&>(*s.canvas).ops().size(), bytes.str()});
    }
    SearchCommands saved_;
};

// A handler test: a fresh state of either program in a temporary current directory, with
// the searches recorded instead of run.
struct FormTest : ::testing::Test {
    TempDir dir;
    SearchRecorder searches;

    static std::vector<const CanvasOp*> textOps(const RecordingCanvas& canvas) {
        std::vector<const CanvasOp*> out;
        for (const auto& op : canvas.ops())
            if (op.kind == CanvasOp::Kind::Text) out.push_back(&op);
        return out;
    }
    // Makes the board file impossible to create, so that reshet fails.
    void blockBoardFile() const { std::filesystem::create_directory(dir.path() / std::string(kBoardFile)); }
};

// True when the whole screen was drawn, not only single cells or labels.
inline bool redrewScreen(const RecordingCanvas& canvas) {
    const auto texts = canvas.texts();
    return std::find(texts.begin(), texts.end(), "   Esc    Space  ") != texts.end() ||
           std::find(texts.begin(), texts.end(), " Esc ") != texts.end();
}

// The expected look of a drawn text: face, size, weight, text colour and background.
constexpr TextStyle textLook(std::string_view face, int size, bool bold, Color color, Color brush) {
    return {.face = face, .size = size, .bold = bold, .color = color, .brush = brush};
}

// The faces the window names.
inline constexpr std::string_view kLucida = "lucida console";
inline constexpr std::string_view kCourier = "courier new";

inline constexpr TextStyle kNormalCell = textLook(kLucida, 30, true, Color::White, Color::Teal);
inline constexpr TextStyle kCursorCell = textLook(kLucida, 30, true, Color::Yellow, Color::Purple);
inline constexpr TextStyle kPickedMark = textLook(kLucida, 16, false, Color::Yellow, Color::Purple);
inline constexpr TextStyle kChosenLength = textLook(kLucida, 16, false, Color::Red, Color::Green);

// Whether the canvas had the look when the text was drawn: every field the look names matches.
inline bool operator==(const TextStyle& look, const CanvasOp& op) {
    return (!look.face || op.font.name == *look.face) && (!look.charset || op.font.charset == *look.charset) &&
           (!look.size || op.font.size == *look.size) && (!look.bold || op.font.bold == *look.bold) &&
           (!look.color || op.font.color == *look.color) && (!look.brush || op.brush == *look.brush);
}

// A text operation as expected; no text means any text.
struct ExpectedText {
    int x, y;
    std::optional<std::string> text;
    TextStyle look;
};

inline void expectTextOp(const CanvasOp& op, const ExpectedText& want, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(op.kind, CanvasOp::Kind::Text);
    EXPECT_EQ(op.x, want.x);
    EXPECT_EQ(op.y, want.y);
    if (want.text) {
        EXPECT_EQ(op.text, *want.text);
    }
    EXPECT_TRUE(want.look == op) << "font " << op.font.name << " " << op.font.size << (op.font.bold ? " bold " : " ")
                                 << nameOf(op.font.color) << " on " << nameOf(op.brush);
}
