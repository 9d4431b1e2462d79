#pragma once
// The beginnings of the index's words read backwards, as an index of their own. From a
// letter inside a word, the letters before it, read back towards the first, lead down this
// index; where one ends a "word", they make a whole beginning, and the word index reads on
// forwards from it. A walk that must pass one letter can so start there rather than at
// every letter around it.

#include <optional>

#include "lexicon/word_index.h"

namespace lexicon {

// Every beginning of two letters or more of the words, each reversed; nothing when their
// text would pass largestText bytes. Each beginning is written out whole, so a list far
// larger than any real one could need many times its own size.
std::optional<WordIndex> reversedBeginnings(const WordIndex& words,
                                            std::size_t largestText = WordIndex::kLargestText);

}  // namespace lexicon
