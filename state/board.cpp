#include "state/board.h"

#include "state/state.h"

namespace {
constexpr std::string_view kDefaultPosition[7] = {
    "+++++++", "+     +", "+\xCA\xCE\xD2\xC5\xD0+", "+\xD1\xCB\xCE\xC2\xC0+", "+\xC3\xCE \xCE\xD1+", "+     +", "+++++++",
};  // rows 3 to 5: КОТЕР, СЛОВА, ГО ОС
}  // namespace

void newgame(State& s) {
    s.PatternList.fill(1, kPatternSlotsReset, Word8(kEmptyPattern));
    s.DistinctPatternList.fill(1, kDistinctSlotsReset, Word8(kEmptyDistinct));
    for (int r = 1; r <= 7; ++r) s.Board.row(r) = kDefaultPosition[r - 1];
    s.lengthSetting = s.settings.defaultLengthSetting;
    s.cursorRow = 2;
    s.cursorCol = 2;
    s.distinctCount = 0;
    s.pickPending = false;
    s.pickedLetter = '?';
    s.PathTemplate.row(1) = kBorderRow;
    s.PathTemplate.row(7) = kBorderRow;
    s.progressText = std::string("0");  // a plain literal assignment trips a false -Wrestrict in GCC 12
    s.screenShiftX = 60;
    s.screenShiftY = 90;
    s.buttonRowGap = 50;
}

void setBoardCell(State& s, int row, int col, char ch) { s.Board.setCell(row, col, ch); }

void reshet(State& s) {
    s.boardFile.assign(std::string(kBoardFile));
    // The position is the user's work: it reaches the disk before it replaces the old one.
    s.boardFile.rewrite(AtomicFile::Durability::Durable);
    for (int r = 1; r <= 7; ++r) s.boardFile.writeLine(s.Board.row(r).view());
    s.boardFile.close();
}

void loadBoardFile(State& s) { loadBoardFrom(s, std::string(kBoardFile)); }

void loadBoardFrom(State& s, const std::string& fileName) {
    s.boardFile.assign(fileName);
    s.boardFile.reset();
    // Past the end of the file a line reads as empty, so such a row keeps its cells.
    for (int k = 1; k <= 7; ++k) s.boardFile.readLine(s.PathTemplate.row(k));
    s.boardFile.close();
    for (int k = 1; k <= 7; ++k) {
        const Row7& staged = s.PathTemplate.row(k);
        Row7& row = s.Board.row(k);
        row.setLength(staged.length());
        for (std::size_t c = 1; c <= staged.length(); ++c) row.set(c, staged.at(c));
    }
}
