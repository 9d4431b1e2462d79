#pragma once
// The program-wide state: one instance, created with the program, given its defaults by
// newgame and alive until the program ends. Every operation of the engine works on it.
// Lists are fixed-size and numbered from 1, as are grid rows and columns. What only one
// subsystem uses is grouped under that subsystem's name (s.sweep.shapeIndex); the types
// of the groups come from their own headers, gathered here.

#include <string>
#include <vector>

#include "state/dictionary_state.h"
#include "state/form_services.h"
#include "state/grid7.h"
#include "state/list_markers.h"
#include "state/octo_state.h"
#include "state/program_settings.h"
#include "state/search_state.h"
#include "platform/short_string.h"
#include "platform/slot_list.h"
#include "platform/text_file.h"

// A window service the state holds. Its constness follows the state's: code that has only
// a const State& can read the controls but cannot draw or change them.
template <class T>
class Held {
public:
    explicit Held(T& target) : target_(&target) {}
    T* operator->() { return target_; }
    const T* operator->() const { return target_; }
    T& operator*() { return *target_; }
    const T& operator*() const { return *target_; }
    operator T&() { return *target_; }
    operator const T&() const { return *target_; }

private:
    T* target_;
};

struct State {
    State(const ProgramSettings& programSettings, FormServices services);

    const ProgramSettings& settings;
    Held<Canvas> canvas;
    Held<Memo> Memo1;
    Held<Label> Label1;
    Held<StringGrid> StringGrid1;
    Held<Host> host;
    Held<View> view;
    SearchCommands searches;
    MoveCommands* moves;  // gridsolve's list of every move; null in octoseek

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

    SweepState sweep;
    TracingState tracing;
    PrefilterState prefilter;
    GeneratedSearchState generated;
    TracerState tracer;
};
