#pragma once
// The state of the board-letter prefilter (dictionary/prefilter.cpp).

#include <array>

#include "platform/short_string.h"
#include "platform/text_file.h"

struct PrefilterState {
    TextFile filterWriter;
    std::array<ShortString<5>, 5> boardPool{};
    int matchedLetters = 0;
};
