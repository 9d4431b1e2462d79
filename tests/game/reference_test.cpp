// The search against a slow reference that tries every path on the grid against every
// word of the list, on random grids and random small word lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "game/move_list.h"
#include "game/move_text.h"
#include "game/position.h"
#include "tests/game/game_fixtures.h"

namespace {

using namespace game_test;

// A list line counts as a word only if it has 2 to 25 bytes, each in the range open() takes as a
// letter; lines with hostile bytes or of length 1 are skipped.
bool isWord(const std::string& w) {
    return w.size() >= 2 && w.size() <= 25 &&
           std::all_of(w.begin(), w.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xC0 && static_cast<unsigned char>(c) <= 0xDF; });
}

// Every simple path of open cells (letters and blanks) with exactly one blank, compared
// letter by letter with every word of its length.
// Words in the played list are no moves.
class Reference {
public:
    // One move: the word with the new letter lower-cased, that letter, its cell and the path that
    // spells it.
    struct Move {
        std::string word;  // marked
        char letter;
        game::Cell cell;
        std::vector<game::Cell> path;
    };

    // Groups the usable words by length, leaving out played ones, so compare only tries words as
    // long as the path.
    Reference(const game::Grid& grid, const std::vector<std::string>& lines, const std::vector<std::string>& played = {})
        : grid_(grid) {
        for (const auto& w : lines)
            if (isWord(w) && std::find(played.begin(), played.end(), w) == played.end()) byLength_[w.size()].push_back(w);
        for (const auto& [length, words] : byLength_) longest_ = std::max(longest_, length);
    }

    // In the moves' text form, in UTF-8.
    std::vector<std::string> lines() {
        // A path may start at any open cell, blank or letter.
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c)
                if (open({r, c})) extend({{r, c}});
        std::vector<Move> all;
        for (auto& [key, move] : best_) all.push_back(move);
        // The same order findMoves keeps: longer words first, then words by unsigned byte, then
        // cells by row and column.
        std::sort(all.begin(), all.end(), [](const Move& a, const Move& b) {
            if (a.word.size() != b.word.size()) return a.word.size() > b.word.size();
            // Unsigned bytes, because char may be signed and the letters lie above 0x7F.
            const auto bytes = [](const std::string& s) { return std::vector<unsigned char>(s.begin(), s.end()); };
            if (a.word != b.word) return bytes(a.word) < bytes(b.word);
            return std::pair(a.cell.row, a.cell.col) < std::pair(b.cell.row, b.cell.col);
        });
        std::vector<std::string> text;
        for (const Move& m : all) {
            std::string line = m.word + '\t' + std::to_string(m.cell.row) + ',' + std::to_string(m.cell.col) + '\t';
            for (std::size_t i = 0; i < m.path.size(); ++i)
                line += (i > 0 ? " " : "") + std::to_string(m.path[i].row) + ',' + std::to_string(m.path[i].col);
            // The line is built in the grid's one-byte form and turned into UTF-8 to match
            // linesOf.
            text.push_back(cp1251::toUtf8(line));
        }
        return text;
    }

private:
    bool open(game::Cell c) const {
        const char ch = grid_.at(c);
        return ch == ' ' || (static_cast<unsigned char>(ch) >= 0xC0 && static_cast<unsigned char>(ch) <= 0xDF);
    }

    void extend(const std::vector<game::Cell>& path) {
        // A move lays one letter, so a path with a second blank is cut off; a path without a blank
        // keeps growing until it meets one.
        const auto blanks = std::count_if(path.begin(), path.end(), [&](game::Cell c) { return grid_.at(c) == ' '; });
        if (blanks > 1) return;
        if (blanks == 1) compare(path);
        // No word is longer than longest_, so a path of that size is not extended.
        if (path.size() == longest_) return;
        const game::Cell last = path.back();
        // Only the four side neighbours: up, down, left and right.
        const game::Cell steps[] = {{last.row - 1, last.col}, {last.row + 1, last.col}, {last.row, last.col - 1}, {last.row, last.col + 1}};
        for (game::Cell next : steps) {
            if (next.row < 1 || next.row > 5 || next.col < 1 || next.col > 5 || !open(next)) continue;
            // A cell already on the path is not taken again, so every path is simple.
            if (std::find(path.begin(), path.end(), next) != path.end()) continue;
            auto longer = path;
            longer.push_back(next);
            extend(longer);
        }
    }

    // The blank matches any letter; every other cell must hold the word's letter at that place.
    void compare(const std::vector<game::Cell>& path) {
        auto words = byLength_.find(path.size());
        if (words == byLength_.end()) return;
        for (const std::string& w : words->second) {
            std::size_t blankAt = 0;
            bool fits = true;
            for (std::size_t i = 0; i < path.size() && fits; ++i) {
                if (grid_.at(path[i]) == ' ') blankAt = i;
                else fits = grid_.at(path[i]) == w[i];
            }
            if (!fits) continue;
            Move move{w, w[blankAt], path[blankAt], path};
            // Adding 0x20 gives the lower-case form of the letter laid in the blank.
            move.word[blankAt] = static_cast<char>(static_cast<unsigned char>(w[blankAt]) + 0x20);
            // Moves are keyed by marked word and cell, so ОКО read from either end, with the same
            // cell, is one move.
            auto key = std::pair(move.word, std::pair(move.cell.row, move.cell.col));
            auto [at, inserted] = best_.emplace(key, move);
            // Of two paths for one key, the smaller by vector comparison is kept.
            if (!inserted && path < at->second.path) at->second = move;
        }
    }

    const game::Grid& grid_;
    std::map<std::size_t, std::vector<std::string>> byLength_;
    std::size_t longest_ = 0;
    // Ordered by key, but lines() sorts afresh, so this order does not reach the output.
    std::map<std::pair<std::string, std::pair<int, int>>, Move> best_;
};

struct RandomSetup {
    const char* name;
    std::string letters;       // UTF-8, the letters of grids and words
    std::size_t longestWord;
    int words;
    int grids;
};

void PrintTo(const RandomSetup& s, std::ostream* os) { *os << s.name; }

class AgainstReference : public testing::TestWithParam<RandomSetup> {};

TEST_P(AgainstReference, RandomGridsAndWordLists) {
    const RandomSetup& setup = GetParam();
    const std::string letters = win(setup.letters);
    // Three one-byte symbols, NUL among them, and two further non-letter bytes.
    const std::string hostile = std::string("+?\0", 3) + win("оЁ");
    // A fixed seed makes every run draw the same grids and lists.
    std::mt19937 random(20261217);
    auto pick = [&](const std::string& from) { return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)]; };
    auto chance = [&](int percent) { return std::uniform_int_distribution<int>(1, 100)(random) <= percent; };

    std::size_t movesSeen = 0;
    for (int g = 0; g < setup.grids; ++g) {
        std::vector<std::string> lines;
        for (int i = 0; i < setup.words; ++i) {
            // Lengths run from 1, so some lines are too short for isWord, and lines longer than 25
            // are dropped as well.
            std::string w(std::uniform_int_distribution<std::size_t>(1, setup.longestWord)(random), ' ');
            // About 3 in 100 bytes are hostile, which makes such words unusable.
            for (char& c : w) c = chance(3) ? pick(hostile) : pick(letters);
            lines.push_back(w);
        }
        game::Grid grid;
        for (int i = 0; i < game::kCells; ++i) {
            const int roll = std::uniform_int_distribution<int>(1, 100)(random);
            // About half the cells get a letter, four in ten a blank and one in ten a hostile
            // byte.
            grid.set(game::cellAt(i), roll <= 50 ? pick(letters) : roll <= 90 ? ' ' : pick(hostile));
        }

        // Every fourth grid has some of its words played already.
        std::vector<std::string> played;
        if (g % 4 == 3)
            for (std::size_t i = 0; i < lines.size(); i += 3) played.push_back(lines[i]);
        const auto index = indexOf(lines);
        game::PlayedWords playedNumbers;
        for (const std::string& w : played) playedNumbers.add(game::wordNumber(index, w));

        // The reference is given the played words as text; findMoves gets their numbers from the
        // same index.
        const auto expected = Reference(grid, lines, played).lines();
        const auto found = game::findMoves(grid, index, playedNumbers);
        ASSERT_EQ(linesOf(grid, found), expected) << "grid " << g;
        // Each move's word number must be the one the index gives for the word it spells.
        for (const game::Move& move : found) ASSERT_EQ(move.word, game::wordNumber(index, game::wordOf(grid, move)));
        movesSeen += found.size();
    }
    // Guards against random setups that find too few moves to test anything.
    EXPECT_GT(movesSeen, static_cast<std::size_t>(setup.grids)) << "the random cases should find moves";
    
}

// Few letters with longer words make paths that meet many words; the whole alphabet with short
// words tests many words at once.
INSTANTIATE_TEST_SUITE_P(Moves, AgainstReference, testing::Values(
    RandomSetup{"ShortWordsOfFourLetters", "АБВГ", 6, 60, 150},
    RandomSetup{"LongWordsOfTwoLetters", "АБ", 10, 40, 12},
    RandomSetup{"ShortWordsOfTheWholeAlphabet", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", 4, 400, 40}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
