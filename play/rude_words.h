#pragma once
// The rude and vulgar words that ship with the program (words/rude.txt, built into it): the
// computer never plays them, and the game's list offers them only when the player asks for
// them. The word files, and so the solvers, keep them.

#include <cstddef>
#include <string>
#include <vector>

#include "lexicon/word_index.h"

// Windows-1251, upper case, sorted.
const std::vector<std::string>& rudeWords();

// The words of an index the computer may play: those of the shortest length or more, less
// the rude words.
lexicon::WordIndex cleanWords(const lexicon::WordIndex& index, std::size_t shortest = lexicon::kShortestWord);
