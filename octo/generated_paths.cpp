/*
 * Builds the patterns that cycle5 matches, in three stages that must run in this order, each
 * reading the list the one before left in s.generated. generateDirections counts out eight-step
 * direction strings, collectWalks walks each of them from every cell of rows and columns 2 to 6,
 * and keepDistinctWalks keeps the walks that step onto no cell twice. A walk is kept only when it
 * meets no border and reads exactly one blank. Walks that cover the same cells are then reduced to
 * the last one, whose pattern alone stays usable.
 */
#include "octo/generated_paths.h"

#include <algorithm>
#include <numeric>

#include "dictionary/generated_matching.h"
#include "dictionary/results.h"

namespace {

constexpr int kSteps = 8;
constexpr int kLastCounter = 0x3FFF;  // seven base-4 digits
constexpr char kBlank = ' ';
constexpr char kBorder = '+';

// "0" right, "1" down, "2" left, "3" up; the opposite of a direction is two further on.
bool isTurnBack(char from, char to) { return (from - '0' + 2) % 4 == to - '0'; }

bool stepFor(char direction, int& rowStep, int& columnStep) {
    switch (direction) {
        case '0': rowStep = 0, columnStep = 1; return true;
        case '1': rowStep = 1, columnStep = 0; return true;
        case '2': rowStep = 0, columnStep = -1; return true;
        case '3': rowStep = -1, columnStep = 0; return true;
        default: return false;
    }
}

// Cells are two-character row and column pairs, and each pair is compared with every later one.
// The start cell is not in the list.
bool revisitsACell(const CellList& cells) {
    std::string_view list = cells.view();
    for (std::size_t a = 0; a + 1 < list.size(); a += 2)
        for (std::size_t b = a + 2; b + 1 < list.size(); b += 2)
            if (list.compare(a, 2, list, b, 2) == 0) return true;
    return false;
}

}  // namespace

void generateDirections(State& s) {
    s.generated.directionCount = 0;
    for (int counter = 1; counter <= kLastCounter; ++counter) {
        Word8 directions;
        // Character 1 holds the highest base-4 digit. For example, counter 1 gives "0000001", and
        // the copy of character 7 makes it "00000011".
        for (int shift = 12; shift >= 0; shift -= 2) directions.append(static_cast<char>('0' + ((counter >> shift) & 3)));
        directions.append(directions.at(7));
        bool turnsBack = false;
        for (std::size_t p = 1; p <= 6; ++p) turnsBack = turnsBack || isTurnBack(directions.at(p), directions.at(p + 1));
        // A string that finds no free slot is skipped, but counting goes on to the last counter.
        if (turnsBack || !s.generated.directionList.contains(s.generated.directionCount + 1)) continue;
        s.generated.directionList[++s.generated.directionCount] = directions;
    }
}

bool walkDirections(const Grid7& board, int row, int column, const Word8& directions, CollectedWalk& walk) {
    walk = CollectedWalk{};
    // The start cell itself is never read: the pattern is the eight cells stepped onto, so an
    // inner start can reach row or column 1 or 7, or go past them.
    if (directions.length() != kSteps) return false;
    int blanks = 0;
    for (char direction : directions.view()) {
        int rowStep = 0, columnStep = 0;
        if (!stepFor(direction, rowStep, columnStep)) return false;
        row += rowStep;
        column += columnStep;
        // Outside rows and columns 1 to 7 the board reads as border, whatever it holds.
        char cell = board.cell(row, column);
        if (cell == kBorder) return false;
        if (cell == kBlank && ++blanks > 1) return false;
        walk.pattern.append(cell);
        // Two digit characters a cell, which stays one digit because a border cell returns before
        // this point.
        walk.cells.append(static_cast<char>('0' + row));
        walk.cells.append(static_cast<char>('0' + column));
    }
    return blanks == 1;
}

void collectWalks(State& s) {
    s.generated.collectedCount = 0;
    CollectedWalk walk;
    for (int row = 2; row <= 6; ++row)
        for (int column = 2; column <= 6; ++column)
            for (int d = 1; d <= s.generated.directionCount; ++d) {
                if (!walkDirections(s.Board, row, column, s.generated.directionList[d], walk)) continue;
                // Unlike generateDirections, a full list ends the whole collection, not just this
                // walk.
                if (!s.generated.collectedList.contains(s.generated.collectedCount + 1)) return;
                s.generated.collectedList[++s.generated.collectedCount] = walk;
            }
}

void keepDistinctWalks(State& s) {
    s.generated.generatedCount = 0;
    std::vector<CellList> keptCells;
    keptCells.reserve(static_cast<std::size_t>(s.generated.collectedCount));
    for (int i = 1; i <= s.generated.collectedCount; ++i) {
        const CollectedWalk& walk = s.generated.collectedList[i];
        // keptCells grows only alongside a slot, so keptCells[k - 1] always describes slot k.
        if (revisitsACell(walk.cells) || !s.DistinctPatternList.contains(s.generated.generatedCount + 1)) continue;
        s.DistinctPatternList[++s.generated.generatedCount] = walk.pattern;
        keptCells.push_back(walk.cells);
    }
    markRepeatedWalks(s.DistinctPatternList, keptCells);
}

void markRepeatedWalks(SlotList<Word8>& slots, const std::vector<CellList>& cells) {
    // Sorted by cell list and then by slot, identical walks stand together with the last
    // one at the end of its run; a pairwise scan gives the same marks in quadratic time.
    std::vector<int> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        auto cellsA = cells[static_cast<std::size_t>(a)].view(), cellsB = cells[static_cast<std::size_t>(b)].view();
        return cellsA != cellsB ? cellsA < cellsB : a < b;
    });
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        int walk = order[k], next = order[k + 1];
        bool repeatedLater = cells[static_cast<std::size_t>(walk)] == cells[static_cast<std::size_t>(next)];
        // For example, walks 0, 3 and 5 with the same cells sort next to each other: slots 1 and 4
        // are marked, and slot 6 keeps its pattern.
        if (repeatedLater && slots.contains(walk + 1)) slots[walk + 1] = Word8(kDiscardedWalk);
    }
}

void nnproc(State& s) {
    s.canvas->apply({.face = kGridFontName, .charset = kCyrillicCharset, .brush = Color::Green});
    generateDirections(s);
    collectWalks(s);
    keepDistinctWalks(s);
    s.Memo1->clear();
    s.Memo1->addLine(kNothingFound);
    cycle5(s);
    // Written again after cycle5 so that a search with no find ends on this line.
    if (s.foundCount == 0) {
        s.Memo1->clear();
        s.Memo1->addLine(kNothingFound);
    }
}
