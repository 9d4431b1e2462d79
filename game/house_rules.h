#pragma once
// The rules a group plays a game by, where groups differ: the shortest word a move may make,
// when a player may pass, and a clock for each move. Today's rules are the defaults: words of
// two letters or more, a pass at any turn, no clock.
//
// The game file keeps the rules that differ from today's as header lines of their own,
//   #rule min-length 3
//   #rule passes forced
//   #rule clock 60
// so that a game replays under its own rules, and a file without them is a game under
// today's rules, read and written back to the byte.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/word_index.h"
#include "platform/reason.h"

namespace game {

enum class Passes {
    Any,     // at any turn
    Forced,  // only where the player to move has no move
};

struct Rules {
    int minLength = 2;                // the shortest word a move may make
    Passes passes = Passes::Any;
    std::optional<int> clockSeconds;  // the time for each move; nothing for no clock

    friend bool operator==(const Rules&, const Rules&) = default;
};

inline constexpr int kShortestMinLength = 2;
inline constexpr int kLongestMinLength = 4;
inline constexpr int kShortestClock = 5;
inline constexpr int kLongestClock = 3600;

// The names the game file and the command line give the passes: any, forced.
std::optional<Passes> passesNamed(std::string_view name);
std::string_view nameOf(Passes passes);

// The header that starts every rule's line.
inline constexpr std::string_view kRuleHeader = "#rule";

// The rule lines of a game, in a fixed order; none for a rule at today's value.
std::vector<std::string> ruleLines(const Rules& rules);

// The rule's name in a rule line's "NAME VALUE", and the rule set from it: the reason when
// it is no rule, or its value is out of range; empty when it was set.
std::string_view ruleName(std::string_view nameAndValue);
Reason setRule(Rules& rules, std::string_view nameAndValue);

// Why the rules cannot stand in a game file (a value out of range), as reading their lines
// back would say; empty when they can.
Reason rulesProblem(const Rules& rules);

// The words a game under its rules is played with: the dictionary's words of the minimum
// length or more. Under today's minimum it is the dictionary's own index; otherwise an index
// of its own, so that the generator, and all that finds its moves through it, need no test of
// a word's length. The dictionary's index must outlive it.
class RuledWords {
public:
    RuledWords(const lexicon::WordIndex& dictionary, int minLength);
    const lexicon::WordIndex& index() const { return own_ ? *own_ : dictionary_; }

private:
    const lexicon::WordIndex& dictionary_;
    std::optional<lexicon::WordIndex> own_;
};

}  // namespace game
