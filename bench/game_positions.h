#pragma once
// The positions the look-ahead is measured on, and how a search is run on them: the crowded board, whose letters make words in
// nearly every direction, with the first listed move played until fewer cells are empty, and
// games from a start word in which both sides played the longest word (the first of the
// longest).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.h"
#include "game/position.h"
#include "game/record.h"
#include "lexicon/word_index.h"

// The game's word index of a word folder, built once.
const lexicon::WordIndex& gameIndexOf(const WordFolder& words);

enum class Start { Crowded, Game };
std::string nameOf(Start start);

// From the crowded board, or from ПАРУС (or another start word, UTF-8), until `empty` cells
// are left.
game::Position benchPosition(const lexicon::WordIndex& index, int empty, Start start = Start::Crowded,
                             const std::string& startWord = "ПАРУС");

// The game from the start word (UTF-8) in which both sides play the longest word, the first of
// the longest, and pass when they have no move, to its end.
game::GameRecord longestWordGame(const lexicon::WordIndex& index, const std::string& startWord = "ПАРУС");

// An exact search that has not ended by then reports the depth it reached, so that the
// whole run stays within reach.
inline constexpr double kExactSeconds = 120;

// Runs a search once an iteration, each run with an empty table: what one request in a
// fresh window costs. The searcher is a look-ahead or a team of them. Returns the last run's
// answer.
template <class Searcher, class Search>
auto freshRuns(benchmark::State& bench, Searcher& searcher, Search search) {
    decltype(search()) answer;
    for (auto _ : bench) {
        bench.PauseTiming();
        searcher.clearTable();
        searcher.resetStatistics();
        bench.ResumeTiming();
        answer = search();
    }
    return answer;
}
