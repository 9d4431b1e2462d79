// The option table of both programs: what each program takes, how values are read, which
// options go together (the first rule broken is the one said), and the usage it prints.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/gridsolve/settings.h"
#include "apps/octoseek/settings.h"
#include "cli/command_line.h"

namespace {

// Holds what one parse gives back: the options, or nothing when the arguments are refused,
// together with the message that says why.
struct Parsed {
    std::optional<CommandLine> options;
    std::string error;
};

// parseCommandLine writes the refusal into parsed.error through its out parameter, so one call
// fills both fields.
Parsed parse(const ProgramSettings& settings, const std::vector<std::string>& args) {
    Parsed parsed;
    parsed.options = parseCommandLine(settings, args, parsed.error);
    return parsed;
}

// The options that need one are preceded by --batch so that no rule on combining options refuses
// them. The seed 18446744073709551615 is the largest unsigned 64-bit value, so it is read in full
// without overflow.
TEST(CommandLine, ValuesComeAfterTheOptionOrAfterAnEqualsSign) {
    const Parsed spaced = parse(gridsolveSettings(), {"--batch", "--game", "g.txt", "--best", "--depth", "3"});
    ASSERT_TRUE(spaced.options) << spaced.error;
    EXPECT_EQ(spaced.options->gameFile, "g.txt");
    EXPECT_EQ(spaced.options->depth, 3);
    const Parsed joined = parse(gridsolveSettings(), {"--batch", "--game=g.txt", "--best", "--seconds=0.5"});
    ASSERT_TRUE(joined.options) << joined.error;
    EXPECT_EQ(joined.options->gameFile, "g.txt");
    EXPECT_EQ(joined.options->seconds, 0.5);
    const Parsed seeded = parse(gridsolveSettings(), {"--batch", "--selfplay", "2", "--seed", "18446744073709551615"});
    ASSERT_TRUE(seeded.options) << seeded.error;
    EXPECT_EQ(seeded.options->seed, 18446744073709551615ULL);
}

// Each case is refused with its exact message. --all=yes is unknown as a whole, so an option that
// takes no value also takes no "=value". An option of the other program is unknown rather than
// misplaced, and no --batch is needed for the check on unknown options to come first. '1e3' is
// 1000, inside the stated range, so the exponent form is what is refused. The tab in 'x\ty' comes
// back as '?' in the quoted value. A screenshot path naming a program file is refused.
TEST(CommandLine, RefusesWhatItCannotReadWithTheReason) {
    const struct {
        const ProgramSettings& settings;
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {gridsolveSettings(), {"--bogus"}, "unknown option '--bogus'"},
        {gridsolveSettings(), {"--all=yes"}, "unknown option '--all=yes'"},
        {gridsolveSettings(), {"--search", "trace"}, "unknown option '--search'"},
        {octoseekSettings(), {"--length", "5"}, "unknown option '--length'"},
        {octoseekSettings(), {"--game", "g.txt"}, "unknown option '--game'"},
        {gridsolveSettings(), {"--batch", "--length"}, "--length needs a value"},
        {gridsolveSettings(), {"--batch", "--length", "9"}, "--length takes a word length from 2 to 8, not '9'"},
        {gridsolveSettings(), {"--batch", "--depth", "0"}, "--depth takes a number of plies from 1 to 25, not '0'"},
        {gridsolveSettings(), {"--batch", "--seconds", "1e3"}, "--seconds takes a time from 0.001 to 3600 seconds, not '1e3'"},
        {gridsolveSettings(), {"--batch", "--seed", "-1"}, "--seed takes a whole number, not '-1'"},
        {gridsolveSettings(), {"--batch", "--selfplay", "x\ty"}, "--selfplay takes a number of games from 1 to 100000, not 'x?y'"},
        {gridsolveSettings(), {"--batch", "--min-length", "5"}, "--min-length takes 2, 3 or 4, not '5'"},
        {gridsolveSettings(), {"--batch", "--passes", "never"}, "--passes takes any or forced, not 'never'"},
        {octoseekSettings(), {"--batch", "--search", "sideways"}, "--search takes sweep, generated or trace, not 'sideways'"},
        {octoseekSettings(), {"--batch", "--screenshot", "play/morvi6_1.txt"},
         "--screenshot would replace play/morvi6_1.txt, a file of the programs"},
    };
    // Every case is parsed on its own. The first argument labels a failure, and the message must
    // match exactly.
    for (const auto& c : cases) {
        const Parsed parsed = parse(c.settings, c.args);
        EXPECT_FALSE(parsed.options) << c.args.front();
        EXPECT_EQ(parsed.error, c.error);
    }
}

// Every case uses gridsolve's table. Most cases break one rule, and the expected text names the
// first rule broken. An empty expected message means the arguments are taken. --game alone is
// taken without --batch, and --help lifts the --batch rule for --length.
TEST(CommandLine, OptionsGoTogetherOnlyAsTheUsageShows) {
    const struct {
        std::vector<std::string> args;
        std::string error;  // empty: accepted
    } cases[] = {
        {{"--game", "g.txt"}, ""},  // the window opens the game
        {{"--game", "g.txt", "--all"}, "--new, --play, --undo, --all, --best and --selfplay go with --batch"},
        {{"--length", "5"}, "--length, --all, --board and --screenshot go with --batch"},
        {{"--help", "--length", "5"}, ""},
        {{"--batch", "--all", "--length", "5"}, "--all lists the moves of every length: it takes no --length"},
        {{"--batch", "--game", "a", "--new", "b"}, "--game and --new do not go together"},
        {{"--batch", "--selfplay", "1", "--game", "a"}, "--selfplay does not go with --game or --new"},
        {{"--batch", "--start", "ПАРУС"}, "--start goes with --new"},
        {{"--batch", "--game", "a", "--passes", "forced"}, "--min-length and --passes go with --new"},
        {{"--batch", "--new", "n", "--start", "random", "--min-length", "3", "--passes", "forced"}, ""},
        {{"--batch", "--players", "a,b"}, "--players goes with --new or --selfplay"},
        {{"--batch", "--best"}, "--best goes with --game"},
        {{"--batch", "--game", "a", "--best", "--undo"}, "--best does not go with --play, --undo or --all"},
        {{"--batch", "--game", "a", "--exact"}, "--depth and --exact go with --best"},
        {{"--batch", "--game", "a", "--best", "--exact", "--seconds", "1"}, "--depth, --exact and --seconds: one at a time"},
        {{"--batch", "--game", "a", "--seconds", "1"}, "--seconds goes with --best or --selfplay"},
        {{"--batch", "--seed", "1"}, "--seed goes with --selfplay"},
        {{"--batch", "--selfplay", "1", "--board", "b"}, "--all, --length, --board and --screenshot do not go with --selfplay"},
        {{"--batch", "--new", "n"}, "--new needs --start WORD (five letters) or --start random"},
        {{"--batch", "--play", "-"}, "--play and --undo go with --game"},
        {{"--batch", "--new", "n", "--start", "random", "--all"}, "--all goes with --game, not --new"},
        {{"--batch", "--game", "a", "--play", "-", "--undo"}, "--play, --undo and --all: one at a time"},
        {{"--batch", "--game", "a", "--board", "b"}, "--length, --board and --screenshot do not go with a game"},
        {{"--batch", "--selfplay", "3", "--players", "strong,greedy", "--seed", "4", "--seconds", "0.1"}, ""},
    };
    for (const auto& c : cases) {
        const Parsed parsed = parse(gridsolveSettings(), c.args);
        // The first and last arguments are enough to tell the cases apart in a failure message.
        EXPECT_EQ(parsed.error, c.error) << c.args.front() << ' ' << c.args.back();
        // Options are present exactly when no message was set, so a case that is taken must also
        // leave the error empty.
        EXPECT_EQ(parsed.options.has_value(), c.error.empty());
    }
    // octoseek names its own batch-only options in this message, --search among them, so the
    // message differs by program.
    EXPECT_EQ(parse(octoseekSettings(), {"--search", "trace"}).error,
              "--length, --search, --board and --screenshot go with --batch");
}

// The search is for a line break, two spaces and the option with its value name, so each option
// must open an indented usage line with exactly that placeholder. The options of one program must
// not appear anywhere in the other program's usage.
TEST(CommandLine, TheUsageTellsOfEveryOptionOfTheProgramAndNoOther) {
    const std::string gridsolve = usageText(gridsolveSettings());
    const std::string octoseek = usageText(octoseekSettings());
    for (const char* option : {"--length N", "--all", "--game FILE", "--new FILE", "--min-length N", "--passes WHEN",
                               "--best", "--depth N", "--seconds S", "--selfplay N", "--board FILE", "--screenshot FILE",
                               "--help", "--version"})
        EXPECT_NE(gridsolve.find(std::string("\n  ") + option), std::string::npos) << option;
    for (const char* option : {"--search KIND", "--board FILE", "--screenshot FILE", "--help", "--version"})
        EXPECT_NE(octoseek.find(std::string("\n  ") + option), std::string::npos) << option;
    for (const char* option : {"--length", "--all", "--game", "--best", "--selfplay", "--min-length", "--passes"})
        EXPECT_EQ(octoseek.find(option), std::string::npos) << option;
    EXPECT_EQ(gridsolve.find("--search"), std::string::npos);
}

}  // namespace
