// The walk from one letter against every simple path of the grid, spelled out by brute
// force: the same game moves, each along a path that reads its word through that letter.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/move_generator.h"
#include "game/move_text.h"
#include "game/position.h"
#include "lexicon/reversed_beginnings.h"
#include "tests/game/game_fixtures.h"

namespace {

using namespace game_test;

using GameMove = std::tuple<int, char, std::string>;  // cell, letter, word

// Words whose letters repeat, so that one word passes a letter at several of its places.
const std::vector<std::string> kWords = winWords({"КО", "ОК", "КОТ", "ТОК", "КТО", "КОК", "ОКО", "ТОТ", "КОТО",
                                                  "ТОКО", "ОКОТ", "КОКОТ", "ТОКТОК"});
constexpr int kLongest = 6;

// Every simple path of up to kLongest cells with exactly one empty cell on it and the
// letter in cell `through`, with every letter in the empty cell: the words they spell. An
// empty or blocked cell `through` has none.
class AllPaths {
public:
    AllPaths(const game::Grid& grid, int through, const std::set<std::string>& words, const std::set<std::string>& played)
        : grid_(grid), through_(through), words_(words), played_(played) {}

    std::set<GameMove> moves() {
        if (!game::isLetter(grid_.at(through_))) return {};
        for (int cell = 0; cell < game::kCells; ++cell) extend(cell);
        return found_;
    }

private:
    void extend(int cell) {
        const char c = grid_.at(cell);
        if (game::isEmpty(c)) {
            if (empty_ >= 0) return;
            empty_ = cell;
            for (int l = 0; l < lexicon::kLetters; ++l) {
                letter_ = lexicon::letterByte(l);
                go(cell, letter_);
            }
            empty_ = -1;
        } else if (game::isLetter(c)) {
            go(cell, c);
        }
    }
    void go(int cell, char c) {
        path_.push_back(cell);
        text_.push_back(c);
        const bool passes = std::find(path_.begin(), path_.end(), through_) != path_.end();
        if (empty_ >= 0 && passes && words_.count(text_) && !played_.count(text_))
            found_.insert({empty_, letter_, text_});
        if (static_cast<int>(path_.size()) < kLongest) {
            const auto& n = game::neighboursOf(cell);
            for (int k = 0; k < n.count; ++k) {
                const int next = n.cells[static_cast<std::size_t>(k)];
                if (std::find(path_.begin(), path_.end(), next) == path_.end()) extend(next);
            }
        }
        path_.pop_back();
        text_.pop_back();
    }

    const game::Grid& grid_;
    int through_;
    const std::set<std::string>& words_;
    const std::set<std::string>& played_;
    std::vector<int> path_;
    std::string text_;
    int empty_ = -1;
    char letter_ = ' ';
    std::set<GameMove> found_;
};

TEST(MovesThroughALetter, FindTheGameMovesOfEveryPathThroughIt) {
    const lexicon::WordIndex index = indexOf(kWords);
    const lexicon::WordIndex backwards = *lexicon::reversedBeginnings(index);
    const std::set<std::string> words(kWords.begin(), kWords.end());
    struct Case {
        std::uint32_t seed;
        int empty;
        std::vector<std::string> played;
    };
    const Case cases[] = {
        {1, 1, {}}, {2, 2, {}}, {3, 3, {}}, {4, 5, {}}, {5, 2, winWords({"КОТ", "ОКО"})}, {6, 8, winWords({"ТОКТОК"})},
    };
    for (const Case& c : cases) {
        const game::Grid grid = randomGrid(c.seed, c.empty, 4);
        game::PlayedWords played;
        for (const std::string& word : c.played) played.add(game::wordNumber(index, word));
        const std::set<std::string> playedSet(c.played.begin(), c.played.end());
        for (int through = 0; through < game::kCells; ++through) {
            SCOPED_TRACE("seed " + std::to_string(c.seed) + ", through cell " + std::to_string(through));
            std::set<GameMove> walked;
            game::forEachMoveThroughLetter(grid, through, index, backwards, played, [&](const game::Move& move) {
                const std::string word = game::wordOf(grid, move);
                // The witness path reads the word, passes the letter and holds the new one.
                EXPECT_TRUE(move.path.contains(through));
                EXPECT_TRUE(move.path.contains(move.cell));
                EXPECT_EQ(move.word, game::wordNumber(index, word));
                walked.insert({move.cell, move.letter, word});
            });
            EXPECT_EQ(walked, AllPaths(grid, through, words, playedSet).moves());
        }
    }
}

TEST(MovesThroughALetter, ReversedBeginningsHoldEveryBeginningBackwards) {
    const lexicon::WordIndex index = indexOf(winWords({"КОТ", "КОТЫ", "ТОК"}));
    const std::optional<lexicon::WordIndex> backwards = lexicon::reversedBeginnings(index);
    ASSERT_TRUE(backwards);
    struct Case {
        const char* text;
        bool held;
    };
    const Case cases[] = {{"ОК", true}, {"ТОК", true}, {"ЫТОК", true}, {"ОТ", true}, {"КОТ", true},
                          {"К", false}, {"ТО", false}, {"КОТЫ", false}, {"ЫТО", false}};
    for (const Case& c : cases) EXPECT_EQ(backwards->contains(win(c.text)), c.held) << c.text;
    // Their text, "ОК", "ТОК", "ЫТОК", "ОТ", "КОТ" with a line feed each, is 19 bytes.
    EXPECT_TRUE(lexicon::reversedBeginnings(index, 19));
    EXPECT_FALSE(lexicon::reversedBeginnings(index, 18));
}

}  // namespace
