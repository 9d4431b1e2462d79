/*
 * Maps each named colour to its red, green and blue values and its lower-case name, and puts the
 * fields a text style sets into the canvas's font and brush.
 */
#include "platform/canvas.h"

Rgb rgbOf(Color color) {
    switch (color) {
        case Color::White: return {255, 255, 255};
        case Color::Green: return {0, 128, 0};
        case Color::Teal: return {0, 128, 128};
        case Color::Purple: return {128, 0, 128};
        case Color::Yellow: return {255, 255, 0};
        case Color::Red: return {255, 0, 0};
        case Color::Navy: return {0, 0, 128};
        case Color::Orange: return {255, 160, 0};
    }
    // Only a value outside the enumerators gets here, and it reads as black.
    return {0, 0, 0};
}

const char* nameOf(Color color) {
    switch (color) {
        case Color::White: return "white";
        case Color::Green: return "green";
        case Color::Teal: return "teal";
        case Color::Purple: return "purple";
        case Color::Yellow: return "yellow";
        case Color::Red: return "red";
        case Color::Navy: return "navy";
        case Color::Orange: return "orange";
    }
    // Only a value outside the enumerators gets here.
    return "?";
}

// A style with only a size of 12 changes the font size and keeps the face, charset, weight, colour
// and brush; the pen colour is never changed here.
void Canvas::apply(const TextStyle& style) {
    if (style.face) font.name = *style.face;
    if (style.charset) font.charset = *style.charset;
    if (style.size) font.size = *style.size;
    if (style.bold) font.bold = *style.bold;
    if (style.color) font.color = *style.color;
    if (style.brush) brushColor = *style.brush;
}
