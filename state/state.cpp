/*
 * Builds the single program-wide state, binding the window services and sizing three slot lists
 * from the program's settings.
 */
#include "state/state.h"

// PatternList keeps its fixed 4000 slots; the other lists get their counts here.
State::State(const ProgramSettings& programSettings, FormServices services)
    : settings(programSettings),
      canvas(services.canvas),
      Memo1(services.memo),
      Label1(services.label),
      StringGrid1(services.stringGrid),
      host(services.host),
      view(services.view),
      searches(services.searches),
      moves(services.moves),
      DistinctPatternList(programSettings.distinctSlots),
      FoundList(programSettings.foundSlots),
      generated(programSettings.collectedSlots) {}
