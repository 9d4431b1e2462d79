#pragma once
// The two word files as a pair: the eight-letter file holds the dictionary's lines of
// eight letters, in its order, each ended by CR LF. The wordlists tool writes the pair,
// the dictionary first; a run killed in between leaves a new dictionary beside the old
// eight-letter file, and hidden temporary files beside both.

#include <optional>
#include <string>

// The eight-letter file that goes with a dictionary file; nothing when it cannot be read.
std::optional<std::string> eightLetterFileFor(const std::string& dictionaryPath);

// Puts the word files in folder back in step after a killed run, from the hidden files
// it left: rolls forward to a complete eight-letter file that matches the dictionary,
// or else back to an earlier dictionary that matches the eight-letter file, and removes
// the rest. Files that are not such a pair, and hidden files of a run still going, stay.
void settleWordFiles(const std::string& folder);
