#include "analysis/live_words.h"

#include <cstdint>

#include "game/grid.h"

namespace analysis {

namespace {

class Reader {
public:
    Reader(const game::Grid& grid, std::string_view word) : grid_(grid), word_(word) {}

    bool readsFrom(int cell) { return step(cell, 0, 0, false); }
    std::uint32_t path() const { return path_; }

private:
    // Whether the word's letters from `at` on can be read starting on cell.
    bool step(int cell, std::size_t at, std::uint32_t used, bool emptySeen) {
        const char c = grid_.at(cell);
        const bool empty = game::isEmpty(c);
        if (!empty && c != word_[at]) return false;
        emptySeen = emptySeen || empty;
        used |= std::uint32_t{1} << cell;
        if (at + 1 == word_.size()) {
            path_ = used;
            return emptySeen;
        }
        const auto& n = game::neighboursOf(cell);
        for (int k = 0; k < n.count; ++k) {
            const int next = n.cells[static_cast<std::size_t>(k)];
            if (!((used >> next) & 1U) && step(next, at + 1, used, emptySeen)) return true;
        }
        return false;
    }

    const game::Grid& grid_;
    std::string_view word_;
    std::uint32_t path_ = 0;  // the cells of the last path read to the end
};

}  // namespace

std::uint32_t readAgainPath(const game::Grid& grid, std::string_view word) {
    if (word.empty()) return 0;
    Reader reader(grid, word);
    for (int cell = 0; cell < game::kCells; ++cell)
        if (reader.readsFrom(cell)) return reader.path();
    return 0;
}

}  // namespace analysis
