#pragma once
// The drawing surface of the window, with exactly the operations the engine uses. The
// font, brush and pen in force are plain state on the canvas; the drawing operations
// use whatever is in force when they are called.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The fixed-pitch face of the grid, the searches and the progress field, and the
// character set that gives its Cyrillic letters.
inline constexpr std::string_view kGridFontName = "lucida console";
inline constexpr int kCyrillicCharset = 204;
// The face of the window's controls, and of any text before a face is chosen.
inline constexpr std::string_view kControlFontName = "MS Sans Serif";

// The named colours of the window.
enum class Color { White, Green, Teal, Purple, Yellow, Red, Navy, Orange };

struct Rgb {
    int red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
Rgb rgbOf(Color color);
const char* nameOf(Color color);

struct Font {
    std::string name{kControlFontName};
    int size = 8;  // points; a point is 96/72 pixels
    bool bold = false;
    Color color = Color::White;
    int charset = 1;  // 204 is Cyrillic
    friend bool operator==(const Font&, const Font&) = default;
};

// A look for text: face and character set, size, weight, text colour and background.
// A field left empty keeps what is in force, so a look names only what it changes.
struct TextStyle {
    std::optional<std::string_view> face{};
    std::optional<int> charset{};
    std::optional<int> size{};
    std::optional<bool> bold{};
    std::optional<Color> color{};
    std::optional<Color> brush{};
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Puts every field the style names in force.
    void apply(const TextStyle& style);

    Font font;
    Color brushColor = Color::White;
    Color penColor = Color::White;

    // Writes Windows-1251 text with its cell's top-left corner at (x, y), the cell's
    // background filled with the brush colour.
    virtual void textOut(int x, int y, std::string_view text) = 0;
    // Fills the rectangle from (x1, y1) to (x2, y2) with the brush colour and outlines it with the pen.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void moveTo(int x, int y) = 0;
    // Draws a line from the pen position to (x, y); the pen stays at (x, y).
    virtual void lineTo(int x, int y) = 0;
};
