/*
 * Turns each drawing call into a CanvasOp appended to ops_, copying in the current font, brush and
 * pen. Tests can then read back what was drawn and in what state.
 */
#include "platform/recording_canvas.h"

void RecordingCanvas::record(CanvasOp::Kind kind, int x, int y, int x2, int y2, std::string_view text) {
    ops_.push_back(CanvasOp{kind, x, y, x2, y2, std::string(text), font, brushColor, penColor});
}

void RecordingCanvas::textOut(int x, int y, std::string_view text) { record(CanvasOp::Kind::Text, x, y, 0, 0, text); }
void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) { record(CanvasOp::Kind::Rectangle, x1, y1, x2, y2, {}); }
// Calls without a second corner store 0 there; only textOut stores text.
void RecordingCanvas::moveTo(int x, int y) { record(CanvasOp::Kind::MoveTo, x, y, 0, 0, {}); }
void RecordingCanvas::lineTo(int x, int y) { record(CanvasOp::Kind::LineTo, x, y, 0, 0, {}); }

std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> out;
    for (const auto& op : ops_)
        if (op.kind == CanvasOp::Kind::Text) out.push_back(op.text);
    return out;
}

const CanvasOp* RecordingCanvas::lastTextAt(int x, int y) const {
    // Scans from the newest operation, so a later text drawn at the same point wins.
    for (auto it = ops_.rbegin(); it != ops_.rend(); ++it)
        if (it->kind == CanvasOp::Kind::Text && it->x == x && it->y == y) return &*it;
    return nullptr;
}
