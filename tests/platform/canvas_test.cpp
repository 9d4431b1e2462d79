/*
 * Checks that RecordingCanvas::apply writes into the font and brush only the fields a TextStyle
 * sets. Three cases run from no field named to every field named.
 */
#include <gtest/gtest.h>

#include "platform/recording_canvas.h"

namespace {

// A look changes only what it names: the handlers rely on the rest staying in force.
TEST(TextStyle, ApplyChangesOnlyTheFieldsItNames) {
    // Every value here and the Purple brush differ from what the cases set, so a field apply
    // leaves alone shows up unchanged.
    const Font before{.name = "face", .size = 30, .bold = true, .color = Color::Yellow, .charset = 204};
    struct Case {
        const char* name;
        TextStyle style;
        Font font;
        Color brush;
    };
    const Case cases[] = {
        {"nothing named", {}, before, Color::Purple},
        {"colours only",
         {.color = Color::Red, .brush = Color::Green},
         {.name = "face", .size = 30, .bold = true, .color = Color::Red, .charset = 204},
         Color::Green},
        {"everything",
         {.face = "other", .charset = 1, .size = 11, .bold = false, .color = Color::White, .brush = Color::Teal},
         {.name = "other", .size = 11, .bold = false, .color = Color::White, .charset = 1},
         Color::Teal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        canvas.font = before;
        canvas.brushColor = Color::Purple;
        // Each case's expected font is before with only the named fields replaced.
        canvas.apply(c.style);
        EXPECT_EQ(canvas.font, c.font);
        EXPECT_EQ(canvas.brushColor, c.brush);
    }
}

}  // namespace
