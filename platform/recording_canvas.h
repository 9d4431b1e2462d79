#pragma once
// A canvas that draws nothing and keeps every operation in order, with the font and
// colours in force at that moment. Tests assert on it; the batch mode uses it as the
// window-less canvas.

#include <string>
#include <vector>

#include "platform/canvas.h"

struct CanvasOp {
    enum class Kind { Text, Rectangle, MoveTo, LineTo };
    Kind kind;
    int x, y;            // text position, rectangle's first corner, or the point
    int x2 = 0, y2 = 0;  // rectangle's second corner
    std::string text;    // Windows-1251
    Font font;
    Color brush;
    Color pen;
};

class RecordingCanvas : public Canvas {
public:
    void textOut(int x, int y, std::string_view text) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;

    const std::vector<CanvasOp>& ops() const { return ops_; }
    void clear() { ops_.clear(); }
    // The texts drawn, in order (Windows-1251).
    std::vector<std::string> texts() const;
    // The last text drawn at (x, y), if any.
    const CanvasOp* lastTextAt(int x, int y) const;

private:
    void record(CanvasOp::Kind kind, int x, int y, int x2, int y2, std::string_view text);
    std::vector<CanvasOp> ops_;
};
