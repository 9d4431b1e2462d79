/*
 * Holds Gridsolve's one settings object, a function-local static built on the first call and
 * returned by reference to every caller.
 */
#include "apps/gridsolve/settings.h"

#include "program_info.h"

const ProgramSettings& gridsolveSettings() {
    // Designated initializers must follow the declaration order of ProgramSettings, and any field
    // left out keeps its default.
    static const ProgramSettings settings{
        .name = kProgramName,
        .title = "Gridsolve",
        .version = kProgramVersion,
        .keysHint = "Arrows, letters, 2-8, Space",
        .layout = FormLayout::LengthColumn,
        .wordFilePass = WordFilePass::ScanDictionary,
        .windowLeft = 618,
        .windowTop = 0,
        .clientWidth = 606,
        .clientHeight = 511,
        .defaultLengthSetting = 5,
        .choosesLength = true,
        .allEightCellShapes = false,
        .redrawsBeforeSweep = false,
        .showsMatchingProgress = false,
        .distinctSlots = 4000,
        .foundSlots = 4000,
        .collectedSlots = 0,
        .filteredFile = kGridsolveFilteredFile,
        .gridTopOffset = 15,
        .progressX = 88,
        .progressY = 325,
        .progressFontSize = 18,
        .listsEveryMove = true,
    };
    return settings;
}
