/*
 * Hands out two cached word indexes made from the dictionary's: the game's words for a minimum
 * length, and the same without the rude words. Each call refreshes the dictionary first. A cache
 * is rebuilt only when the dictionary's load count or the minimum differs from what that cache was
 * made from.
 */
#include "play/game_words.h"

#include "play/rude_words.h"

GameWords::Source GameWords::sourceFor(int minLength) {
    dictionary_.index();  // loads the file anew if it has changed
    return {dictionary_.loads(), minLength};
}

const lexicon::WordIndex& GameWords::ruled(int minLength) {
    const Source source = sourceFor(minLength);
    if (!ruled_ || ruledFrom_ != source) {
        ruled_.reset();
        ruled_.emplace(dictionary_.index(), minLength);
        ruledFrom_ = source;
    }
    return ruled_->index();
}

const lexicon::WordIndex& GameWords::clean(int minLength) {
    const Source source = sourceFor(minLength);
    if (!clean_ || cleanFrom_ != source) {
        clean_.reset();
        clean_ = cleanWords(dictionary_.index(), static_cast<std::size_t>(minLength));
        cleanFrom_ = source;
    }
    return *clean_;
}
