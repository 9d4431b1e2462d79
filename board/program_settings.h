#pragma once
// What sets the two programs apart. The engine is written once and reads these
// settings wherever the programs differ; each program's values live with its entry point.

#include <cstddef>
#include <string_view>

enum class ProgramKind { Gridsolve, Octoseek };

struct ProgramSettings {
    ProgramKind kind;
    std::string_view title;    // application title and window caption
    std::string_view version;  // shown by --version
    int windowLeft, windowTop;
    int clientWidth, clientHeight;
    int defaultLengthSetting;        // 5 or 8
    std::size_t distinctSlots;       // DistinctPatternList
    std::size_t foundSlots;          // FoundList
    std::size_t collectedSlots;      // collectedList of the generated-path search (0: none)
    std::string_view filteredFile;   // the prefilter's work file
    int gridTopOffset;               // y of a letter cell is 42 * row + gridTopOffset
    int progressX, progressY, progressFontSize;

    bool isGridsolve() const { return kind == ProgramKind::Gridsolve; }
    bool isOctoseek() const { return kind == ProgramKind::Octoseek; }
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
