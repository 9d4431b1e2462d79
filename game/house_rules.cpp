/*
 * Reads and writes the game file's rule lines through one table of rule kinds, each pairing a name
 * with a reader into Rules and a writer that gives nothing at today's value. ruleLines walks the
 * table in order to make "#rule NAME VALUE" lines, and setRule splits "NAME VALUE" at the first
 * blank and hands the value to the kind of that name. rulesProblem checks rules by writing their
 * lines and reading them back, so writing and reading share one check.
 */
#include "game/house_rules.h"

#include <iterator>

#include "lexicon/lexicon.h"
#include "platform/text_fields.h"

namespace game {

namespace {

// The order must follow Passes: passesNamed turns a place in this array into a Passes, and nameOf
// indexes it by one.
constexpr std::string_view kPassesNames[] = {"any", "forced"};

// A rule of the file: its name, the values it takes (for messages), how its value is read,
// and how it is written (nothing at today's value).
struct RuleKind {
    std::string_view name;
    std::string_view values;
    bool (*read)(Rules&, std::string_view value);
    std::optional<std::string> (*write)(const Rules&);
};

constexpr RuleKind kRuleKinds[] = {
    {"min-length", "2, 3 or 4",
     [](Rules& r, std::string_view v) {
         // When nothing is parsed, minLength keeps its earlier value and the reader reports
         // failure.
         const auto length = parseWhole(v, kShortestMinLength, kLongestMinLength);
         if (length) r.minLength = *length;
         return length.has_value();
     },
     [](const Rules& r) -> std::optional<std::string> {
         if (r.minLength == Rules{}.minLength) return std::nullopt;
         return std::to_string(r.minLength);
     }},
    {"passes", "any or forced",
     [](Rules& r, std::string_view v) {
         const auto passes = passesNamed(v);
         if (passes) r.passes = *passes;
         return passes.has_value();
     },
     [](const Rules& r) -> std::optional<std::string> {
         if (r.passes == Rules{}.passes) return std::nullopt;
         return std::string(nameOf(r.passes));
     }},
    {"clock", "seconds from 5 to 3600",
     [](Rules& r, std::string_view v) {
         r.clockSeconds = parseWhole(v, kShortestClock, kLongestClock);
         return r.clockSeconds.has_value();
     },
     [](const Rules& r) -> std::optional<std::string> {
         // No clock is today's value, so it writes no line.
         if (!r.clockSeconds) return std::nullopt;
         return std::to_string(*r.clockSeconds);
     }},
};

}  // namespace

std::optional<Passes> passesNamed(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kPassesNames); ++i)
        if (kPassesNames[i] == name) return static_cast<Passes>(i);
    return std::nullopt;
}

std::string_view nameOf(Passes passes) { return kPassesNames[static_cast<std::size_t>(passes)]; }

std::vector<std::string> ruleLines(const Rules& rules) {
    std::vector<std::string> lines;
    for (const RuleKind& kind : kRuleKinds)
        if (auto value = kind.write(rules)) lines.push_back(std::string(kRuleHeader) + ' ' + std::string(kind.name) + ' ' + *value);
    return lines;
}

std::string_view ruleName(std::string_view nameAndValue) { return nameAndValue.substr(0, nameAndValue.find(' ')); }

Reason setRule(Rules& rules, std::string_view nameAndValue) {
    const std::string_view name = ruleName(nameAndValue);
    // For "clock 60" the name is "clock" and the value "60"; a line with no blank gives an empty
    // value, handed to the reader as it is.
    const std::string_view value = name.size() < nameAndValue.size() ? nameAndValue.substr(name.size() + 1) : std::string_view{};
    for (const RuleKind& kind : kRuleKinds) {
        if (kind.name != name) continue;
        if (kind.read(rules, value)) return {};
        // The placeholders are filled in order, giving for instance: #rule clock takes seconds
        // from 5 to 3600, not "9999".
        return Reason("%1 %2 takes " + std::string(kind.values) + ", not \"%3\"",
                      {std::string(kRuleHeader), std::string(name), std::string(value)});
    }
    // Reached only when no kind has the name, since a matching kind returns either way.
    return Reason("\"%1\" is no rule: min-length, passes or clock", {std::string(name)});
}

Reason rulesProblem(const Rules& rules) {
    // The lines are read back as a file's reader reads them: one check of every value.
    Rules read;
    // Each line drops the header and the blank after it, leaving the "NAME VALUE" that setRule
    // expects.
    for (const std::string& line : ruleLines(rules))
        if (auto problem = setRule(read, std::string_view(line).substr(kRuleHeader.size() + 1)); !problem.empty())
            return problem;
    return {};
}

RuledWords::RuledWords(const lexicon::WordIndex& dictionary, int minLength) : dictionary_(dictionary) {
    // At a minimum of 2 or below no copy is made and index() hands out the dictionary itself.
    if (minLength > kShortestMinLength) own_ = lexicon::narrowed(dictionary, static_cast<std::size_t>(minLength));
}

}  // namespace game
