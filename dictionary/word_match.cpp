#include "dictionary/word_match.h"

#include <algorithm>

#include "platform/cp1251.h"

bool hasBlank(std::string_view pattern, int length) {
    return pattern.substr(0, static_cast<std::size_t>(std::max(length, 0))).find(' ') != std::string_view::npos;
}

int matchWord(std::string_view word, std::string_view pattern, int length) {
    // Gives up at the second difference: nearly every pair differs early.
    int differences = 0;
    int position = 0;
    for (int k = 1; k <= length; ++k) {
        auto at = static_cast<std::size_t>(k - 1);
        bool same = at < pattern.size() && at < word.size() && pattern[at] == word[at];
        if (!same) {
            if (++differences > 1) return 0;
            position = k;
        }
    }
    // A pattern without a blank never matches, even a word one letter apart.
    if (differences != 1 || !hasBlank(pattern, length)) return 0;
    auto at = static_cast<std::size_t>(position - 1);
    return at < word.size() && cp1251::isUpperLetter(word[at]) ? position : 0;
}

Word8 markedWord(std::string_view word, int position) {
    Word8 marked(word);
    marked.set(static_cast<std::size_t>(position), cp1251::toLower(marked.at(static_cast<std::size_t>(position))));
    return marked;
}
