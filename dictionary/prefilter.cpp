#include "dictionary/prefilter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "state/state.h"

namespace {

// A cell already paired with a letter of the word reads as this character.
constexpr char kPairedCell = '1';

bool isWhiteSpaceOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Length of the line without the white space and control characters around it.
std::size_t trimmedLength(std::string_view line) {
    std::size_t first = 0, last = line.size();
    while (first < last && isWhiteSpaceOrControl(line[first])) ++first;
    while (last > first && isWhiteSpaceOrControl(line[last - 1])) --last;
    return last - first;
}

// Pairs the word's letters with distinct board cells holding the same letter, each
// letter taking the first free cell that holds it; a paired cell then reads '1'.
// Which cell a letter takes never changes what later letters find, so counting the
// free cells of each character gives the same number of pairs as walking the cells.
// The one subtlety is '1' itself: it finds any cell already paired (or a '1' on the
// board) and leaves it as it was.
class BoardLetterPairing {
public:
    explicit BoardLetterPairing(const State& s) {
        for (const auto& row : s.prefilter.boardPool)
            for (std::size_t c = 1; c <= row.capacity; ++c) ++boardCells_[static_cast<unsigned char>(row.at(c))];
    }

    // Number of the word's first `positions` characters paired with a cell.
    int pairedLetters(std::string_view word, int positions) {
        ++word_;  // the cells taken by the previous word are free again
        int paired = 0;
        bool anyCellPaired = false;
        for (std::size_t p = 0; p < static_cast<std::size_t>(std::max(positions, 0)) && p < word.size(); ++p) {
            auto ch = static_cast<unsigned char>(word[p]);
            if (ch == kPairedCell) {
                if (anyCellPaired || boardCells_[ch] > 0) ++paired;
                continue;
            }
            if (takenBy_[ch] != word_) {
                takenBy_[ch] = word_;
                taken_[ch] = 0;
            }
            if (taken_[ch] < boardCells_[ch]) {
                ++taken_[ch];
                ++paired;
                anyCellPaired = true;
            }
        }
        return paired;
    }

private:
    std::array<int, 256> boardCells_{};
    std::array<int, 256> taken_{};                // cells of each character taken by the word
    std::array<std::uint64_t, 256> takenBy_{};    // the word that taken_ counts for
    std::uint64_t word_ = 0;
};

void fillBoardPool(State& s) {
    for (int r = 0; r < 5; ++r) {
        auto& row = s.prefilter.boardPool[static_cast<std::size_t>(r)];
        row = std::string_view{};
        for (int c = 2; c <= 6; ++c) row.append(s.Board.cell(r + 2, c));
    }
}

}  // namespace

void cycle7(State& s) {
    const bool gridsolve = s.settings.choosesLength;
    const int length = gridsolve ? s.lengthSetting : kEightLetters;
    const std::string sourceFile(gridsolve ? kDictionaryFile : kEightLetterFile);
    const std::string filteredFile(s.settings.filteredFile);

    s.wordReader.assign(sourceFile);
    s.wordReader.reset();
    s.prefilter.filterWriter.assign(filteredFile);
    s.prefilter.filterWriter.rewrite();

    fillBoardPool(s);
    BoardLetterPairing pairing(s);
    while (!s.wordReader.eof()) {
        std::string_view line = s.wordReader.readLine();
        if (gridsolve) {
            // The dictionary is ordered by length: no word after a longer one can fit.
            std::size_t trimmed = trimmedLength(line);
            if (trimmed < static_cast<std::size_t>(std::max(length, 0))) continue;
            if (trimmed > static_cast<std::size_t>(std::max(length, 0))) break;
        }
        // A word passes when at most one of its letters has no cell of its own on the
        // board: the one letter the move places.
        s.prefilter.matchedLetters = pairing.pairedLetters(line, length);
        if (s.prefilter.matchedLetters >= length - 1) s.prefilter.filterWriter.writeLine(line);
    }
    s.prefilter.filterWriter.writeLine("");
    // The words are read back from what was written, not from the name: another program
    // in the same folder may replace the work file at any moment.
    s.prefilter.filterWriter.closeInto(s.wordReader);
}
