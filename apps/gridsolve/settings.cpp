#include "apps/gridsolve/settings.h"

const ProgramSettings& gridsolveSettings() {
    static const ProgramSettings settings{
        .kind = ProgramKind::Gridsolve,
        .title = "Gridsolve",
        .version = "1.0.0",
        .windowLeft = 618,
        .windowTop = 0,
        .clientWidth = 606,
        .clientHeight = 511,
        .defaultLengthSetting = 5,
        .distinctSlots = 4000,
        .foundSlots = 4000,
        .collectedSlots = 0,
        .filteredFile = kGridsolveFilteredFile,
        .gridTopOffset = 15,
        .progressX = 88,
        .progressY = 325,
        .progressFontSize = 18,
    };
    return settings;
}
