/*
 * Builds, once, the sorted upper-case Windows-1251 list of rude words from the text compiled into
 * the program. It then narrows a word index by length and by that list for the computer's use.
 */
#include "play/rude_words.h"

#include <algorithm>
#include <string_view>

#include "lexicon/lexicon.h"
#include "platform/cp1251.h"
#include "platform/text_fields.h"

namespace {

// words/rude.txt as it was at the build: UTF-8, one word a line, in lower case.
constexpr std::string_view kRudeText =
#include "rude_words_text.inc"
    ;

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    for (std::string_view line : splitFields(text, '\n'))
        if (!line.empty()) words.push_back(cp1251::toUpper(cp1251::fromUtf8(line)));
    // Sorted after the conversion, so the order is that of the converted bytes.
    std::sort(words.begin(), words.end());
    return words;
}

}  // namespace

const std::vector<std::string>& rudeWords() {
    static const std::vector<std::string> words = wordsOf(kRudeText);
    return words;
}

lexicon::WordIndex cleanWords(const lexicon::WordIndex& index, std::size_t shortest) {
    return lexicon::narrowed(index, shortest, rudeWords());
}
