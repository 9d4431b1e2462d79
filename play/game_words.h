#pragma once
// The word indexes a game in the windows reads, made from the dictionary's for the game's
// rules: the game's words (those of its minimum length or more), and the same less the rude
// words, which the computer plays from and the list offers unless the player shows them.
// Each is made once, and again when the dictionary file or the minimum changes; under
// today's minimum the game's words are the dictionary's own index.

#include <cstdint>
#include <optional>

#include "game/house_rules.h"
#include "lexicon/lexicon.h"

class GameWords {
public:
    explicit GameWords(lexicon::Lexicon& dictionary) : dictionary_(dictionary) {}

    // Both raise what the lexicon raises when the dictionary file cannot be read.
    const lexicon::WordIndex& ruled(int minLength);
    const lexicon::WordIndex& clean(int minLength);

private:
    // What an index was made from: the dictionary's load and the minimum.
    struct Source {
        std::uint64_t loads = 0;
        int minLength = 0;
        friend bool operator==(const Source&, const Source&) = default;
    };
    Source sourceFor(int minLength);

    lexicon::Lexicon& dictionary_;
    std::optional<game::RuledWords> ruled_;
    Source ruledFrom_;
    std::optional<lexicon::WordIndex> clean_;
    Source cleanFrom_;
};
