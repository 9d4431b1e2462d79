#pragma once
// What sets the two programs apart. The engine is written once and reads these settings
// wherever the programs differ; each program's values live with its entry point.

#include <cstddef>
#include <string_view>

// The window's controls and where the results go.
enum class FormLayout {
    LengthColumn,   // the word-length column and the on-screen keyboard; results drawn beside the grid
    SearchButtons,  // the search buttons; results listed in the memo control, with the label and grid
};

// What the word files give when the form is created.
enum class WordFilePass {
    ScanDictionary,  // the dictionary is opened and read up to its longer words
    LoadAndCount,    // the dictionary is held in memory and the eight-letter file's lines counted
};

struct ProgramSettings {
    std::string_view name;     // the command's name, in its usage and --version
    std::string_view title;    // application title and window caption
    std::string_view version;  // shown by --version and in the window
    std::string_view keysHint; // the window's short line about its commands
    FormLayout layout;
    WordFilePass wordFilePass;
    int windowLeft, windowTop;
    int clientWidth, clientHeight;
    int defaultLengthSetting;        // 5 or 8
    // The player picks the word length, 2 to 8 (the digit keys, Space, --length); without
    // it every search is for eight letters in the eight-letter file (--search).
    bool choosesLength;
    bool allEightCellShapes;         // the sweep's eight-letter row tries all 475 shapes, not 227
    bool redrawsBeforeSweep;         // the sweep starts by drawing the whole window anew
    bool showsMatchingProgress;      // the matching pass shows its progress as it reads
    std::size_t distinctSlots;       // DistinctPatternList
    std::size_t foundSlots;          // FoundList
    std::size_t collectedSlots;      // collectedList of the generated-path search (0: none)
    std::string_view filteredFile;   // the prefilter's work file
    int gridTopOffset;               // y of a letter cell is 42 * row + gridTopOffset
    int progressX, progressY, progressFontSize;
    bool listsEveryMove;             // the Enter key lists every move the board allows

    bool listsInMemo() const { return layout == FormLayout::SearchButtons; }
};

// The fixed file names, in the current directory.
inline constexpr std::string_view kDictionaryFile = "MORVIKD6.TXT";
inline constexpr std::string_view kEightLetterFile = "MORVI6_2.TXT";
inline constexpr std::string_view kBoardFile = "MORVI6_1.TXT";
inline constexpr std::string_view kGridsolveFilteredFile = "MORVI6_4.TXT";
inline constexpr std::string_view kOctoseekFilteredFile = "MORVI6_3.TXT";
// Every file either program reads or writes; nothing else may be saved under these names.
inline constexpr std::string_view kProgramFiles[] = {kDictionaryFile, kEightLetterFile, kBoardFile,
                                                     kGridsolveFilteredFile, kOctoseekFilteredFile};
