#pragma once
// The program-wide state: one instance, created with the program, given its defaults by
// newgame and alive until the program ends. Every operation of the engine works on it.
// Lists are fixed-size and numbered from 1, as are grid rows and columns.

#include <array>
#include <string>
#include <vector>

#include "board/form_services.h"
#include "board/program_settings.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/short_string.h"
#include "platform/slot_list.h"
#include "platform/text_file.h"

// Seven rows of seven characters: the board, or a path template. Cells outside rows and
// columns 1 to 7 read as the border '+', and writes there are dropped.
class Grid7 {
public:
    Row7& row(int r) { return rows_[index(r)]; }
    const Row7& row(int r) const { return rows_[index(r)]; }
    char cell(int r, int c) const { return inside(r, c) ? rows_[r - 1].at(c) : '+'; }
    void setCell(int r, int c, char ch) {
        if (inside(r, c)) rows_[r - 1].set(c, ch);
    }
    static bool inside(int r, int c) { return r >= 1 && r <= 7 && c >= 1 && c <= 7; }
    friend bool operator==(const Grid7&, const Grid7&) = default;

private:
    static std::size_t index(int r) { return static_cast<std::size_t>(r >= 1 && r <= 7 ? r - 1 : 0); }
    std::array<Row7, 7> rows_{};
};

// One 7 by 7 grid of single characters, indexed [row][column] from 1 (index 0 unused).
using CharGrid = std::array<std::array<char, 8>, 8>;

// 5 by 5 playable cells for the depth-first tracer, row after row: a letter, 0 for an
// empty cell, 1 for a cell the path has used.
using TraceGrid = std::array<unsigned char, 25>;

struct CollectedWalk {
    Word8 pattern;
    CellList cells;
};

// Marker strings of the lists.
inline constexpr std::string_view kEmptyPattern = "11111";
inline constexpr std::string_view kEmptyDistinct = "22222";
inline constexpr std::string_view kRepeatedPattern = "999";
inline constexpr std::string_view kDiscardedWalk = "88888888";

struct State {
    State(const ProgramSettings& programSettings, FormServices services);

    const ProgramSettings& settings;
    Canvas& canvas;
    Memo& Memo1;
    Label& Label1;
    StringGrid& StringGrid1;
    Host& host;
    View& view;
    SearchCommands searches;

    // Game state
    Grid7 Board;
    Grid7 PathTemplate;
    SlotList<Word8> PatternList{4000};
    SlotList<Word8> DistinctPatternList;
    SlotList<Word8> FoundList;
    int distinctCount = 0;
    int lengthSetting = 0;
    int cursorRow = 2;
    int cursorCol = 2;
    bool pickPending = false;
    char pickedLetter = '?';
    int pickedKeyRow = 1;
    int pickedKeyCol = 1;
    std::string progressText = "0";
    int screenShiftX = 60;
    int screenShiftY = 90;
    int buttonRowGap = 50;
    TextFile boardFile;

    // Templates and orientations
    CharGrid templateCopy{};
    CharGrid orientedCopy{};
    int orientation = 1;

    // Tracing
    int originRow = 0, originCol = 0;
    std::array<int, 8> steps{};  // entries 1 to stepCount: 1 up, 2 right, 3 down, 4 left
    int anchorRow = 0, anchorCol = 0;
    Word8 pattern;
    int blankCount = 0;
    bool borderHit = false;
    int patternCount = 0;

    // Sweep
    int pathLength = 0, shapeCount = 0, stepCount = 0, patternScanLimit = 0;
    int sweepRow = 1, sweepCol = 1;
    int shapeIndex = 0;
    bool sevenMode = false;

    // Word files
    TextFile wordReader;
    int listLineTotal = 0;
    std::vector<std::string> Dictionary;  // octoseek's in-memory word list, file order

    // Matching and results
    int candidateCount = 0;
    int foundCount = 0;
    int listLineNo = 0;
    int shownCount = 0;
    int shownLength = 0;

    // Board-letter prefilter
    TextFile filterWriter;
    std::array<ShortString<5>, 5> boardPool{};
    int matchedLetters = 0;

    // Generated-path search
    SlotList<Word8> directionList{2999};
    int directionCount = 0;
    SlotList<CollectedWalk> collectedList;
    int collectedCount = 0;
    int generatedCount = 0;

    // Depth-first tracer
    TraceGrid traceGrid{};
    TraceGrid workGrid{};
};
