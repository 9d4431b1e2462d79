#pragma once
// Small word lists and random positions for the look-ahead's tests, and the positions one
// move from a position with their plies as the look-ahead builds them.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/ply.h"
#include "analysis/ply_moves.h"
#include "analysis/word_walks.h"
#include "game/position.h"
#include "game/rules.h"
#include "tests/game/game_fixtures.h"

namespace analysis_test {

using namespace game_test;

inline const std::vector<std::string> kSmallWords = winWords({"КО", "ОК", "КОТ", "ТОК", "КТО", "КОК", "ОКО", "ТОТ",
                                                              "КОТО", "ТОКО", "ОКОТ", "КОКОТ", "ТОКТОК"});

// A random grid of К, О and Т with the given number of empty cells, and a few of its
// cells blocked so that the moves stay few enough for the plain minimax.
inline game::Position randomPosition(std::uint32_t seed, int empty) {
    std::vector<std::string> played;
    if (seed % 2 == 0) played.push_back(win("КОТ"));
    return game::Position(randomGrid(seed, empty, 9), played);
}

// The plain minimax the look-ahead's values are checked against.
constexpr int kToTheEnd = 100;

// The moves the plain minimax plays: the dictionary's, less those shorter than a game's
// minimum, left out here one by one rather than by the look-ahead's narrowed index.
struct PlainWords {
    PlainWords(const lexicon::WordIndex& words, int shortest = 2) : index(words), minLength(shortest) {}
    std::vector<game::Move> moves(const game::Position& position) const {
        std::vector<game::Move> moves = game::legalMoves(position, index);
        std::erase_if(moves, [&](const game::Move& m) { return m.length() < minLength; });
        return moves;
    }
    const lexicon::WordIndex& index;
    int minLength;
};

// The value of the position for the player to move, counting depth plies: every move
// tried, a pass where none exists, the game's end worth nothing.
inline int plainValue(const game::Position& position, const PlainWords& words, int depth) {
    if (depth == 0 || position.isOver()) return 0;
    const std::vector<game::Move> moves = words.moves(position);
    if (moves.empty()) {
        game::Position next = position;
        next.pass();
        return -plainValue(next, words, depth - 1);
    }
    int best = -1000;
    for (const game::Move& move : moves) {
        game::Position next = position;
        next.play(move);
        best = std::max(best, move.length() - plainValue(next, words, depth - 1));
    }
    return best;
}

inline int plainMoveValue(const game::Position& position, const PlainWords& words, const game::Move& move, int depth) {
    game::Position next = position;
    next.play(move);
    return move.length() - plainValue(next, words, depth - 1);
}

// Calls visit(position, parent, child) for each move of the position, played: the parent
// ply holds the position's live words and moves, the child the move and its live words.
template <class Visit>
void forEachChild(const analysis::Words& words, game::Position position, Visit&& visit) {
    analysis::Ply parent, child;
    parent.live.findIn(position, words.index);
    analysis::listMoves(words, position.grid(), parent);
    const std::vector<game::Move> moves = parent.listed;
    for (const game::Move& move : moves) {
        child.last = {move.cell, move.word};
        position.play(move);
        child.live.follow(position, move, parent.live);
        visit(static_cast<const game::Position&>(position), parent, child);
        position.unplay();
    }
}

}  // namespace analysis_test
