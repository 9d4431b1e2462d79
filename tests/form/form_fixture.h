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

#include "board/program_settings.h"
#include "tests/support/temp_dir.h"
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

// The look of a text as the canvas had it when the text was drawn.
struct TextLook {
    std::string fontName;
    int size;
    bool bold;
    Color color;
    Color brush;
};

inline const TextLook kNormalCell{"lucida console", 30, true, Color::White, Color::Teal};
inline const TextLook kCursorCell{"lucida console", 30, true, Color::Yellow, Color::Purple};

inline bool operator==(const TextLook& look, const CanvasOp& op) {
    return op.font.name == look.fontName && op.font.size == look.size && op.font.bold == look.bold &&
           op.font.color == look.color && op.brush == look.brush;
}

// A text operation as expected; no text means any text.
struct ExpectedText {
    int x, y;
    std::optional<std::string> text;
    TextLook look;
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
