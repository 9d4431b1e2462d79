#include "apps/octoseek/settings.h"

#include "program_info.h"

const ProgramSettings& octoseekSettings() {
    // 25 start cells times 2915 direction strings: every walk the generated-path search
    // can accept fits, and so does the reversal of the sweep's 1999 patterns.
    constexpr std::size_t kMostWalks = 25 * 2915;
    static const ProgramSettings settings{
        .name = kProgramName,
        .title = "Octoseek",
        .version = kProgramVersion,
        .keysHint = "8, +, -: three searches",
        .layout = FormLayout::SearchButtons,
        .wordFilePass = WordFilePass::LoadAndCount,
        .windowLeft = 839,
        .windowTop = 559,
        .clientWidth = 374,
        .clientHeight = 366,
        .defaultLengthSetting = 8,
        .choosesLength = false,
        .allEightCellShapes = true,
        .redrawsBeforeSweep = true,
        .showsMatchingProgress = true,
        .distinctSlots = kMostWalks,
        .foundSlots = 3000,
        .collectedSlots = kMostWalks + 1,  // the walk in progress is built in the next entry
        .filteredFile = kOctoseekFilteredFile,
        .gridTopOffset = -75,
        .progressX = 162,
        .progressY = 238,
        .progressFontSize = 14,
        .listsEveryMove = false,
    };
    return settings;
}
