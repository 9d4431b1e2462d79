#pragma once
// The pure word functions of matching, on Windows-1251 text, with no state: whether a
// word fits a pattern, and how the fitting word is shown. The candidate index and the
// matching passes both build on them.

#include <string_view>

#include "platform/short_string.h"

// True when the first length characters of the pattern hold a blank (an empty cell).
bool hasBlank(std::string_view pattern, int length);

// Position (1-based) of the one letter of word that the pattern leaves blank, or 0 when
// the word does not fit the pattern over length characters.
int matchWord(std::string_view word, std::string_view pattern, int length);

// The word with the letter at position (1-based) turned to lower case: the letter to place.
Word8 markedWord(std::string_view word, int position);
