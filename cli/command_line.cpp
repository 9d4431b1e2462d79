/*
 * Parses either program's arguments into a CommandLine, checks which options may go together, and
 * builds the usage and version texts. One table describes every option: which program offers it,
 * whether it takes a value, whether it needs --batch, its usage lines, and a function that stores
 * its value. parseCommandLine looks each argument up in that table, stores its value and records
 * its name. Only after every argument is read does it run the rule table in order, so the order of
 * options on the line never matters. Any failure yields no result, with the reason left in the
 * caller's error string.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "cli/terminal_text.h"
#include "platform/text_fields.h"

namespace {

// Which programs have an option, by what sets them apart.
enum class Offered {
    Both,
    LengthChooser,  // the program that chooses the word length (gridsolve)
    MoveLister,     // the program that lists every move and plays games (gridsolve)
    Searcher,       // the program of the three searches (octoseek)
};

// LengthChooser and Searcher test the same setting with opposite results, so each program is
// offered exactly one of the two, and --length and --search never appear together.
bool offers(const ProgramSettings& settings, Offered offered) {
    switch (offered) {
        case Offered::Both: return true;
        case Offered::LengthChooser: return settings.choosesLength;
        case Offered::MoveLister: return settings.listsEveryMove;
        case Offered::Searcher: return !settings.choosesLength;
    }
    // Reached only for a value outside the enumeration, since every case returns.
    return false;
}

// Takes an option's value into the command line; the reason when it is no value of the option.
using Take = std::optional<std::string> (*)(CommandLine&, const std::string& value);

// One row of the option table, shared by the parser, the usage text and the program filter.
struct Option {
    std::string_view name;
    std::string_view alias;  // another spelling, such as -h
    Offered offered;
    bool takesValue;         // --name VALUE or --name=VALUE; a flag is its name alone
    bool needsBatch;         // only with --batch
    std::string_view usage;  // its lines of the usage text; empty where another option's lines tell of it
    // Called with an empty value for a flag; it returns the refusal text, or nothing when the
    // value was stored.
    Take take;
};

// A picture saved under a name the programs use would replace a word file or the board.
bool isProgramFileName(std::string_view path) {
    // Only the part after the last '/' is compared, so "pics/MORVI6_1.TXT" is judged by
    // "MORVI6_1.TXT".
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return std::any_of(std::begin(kProgramFiles), std::end(kProgramFiles), [&](std::string_view own) {
        // Each character of the given name is upper-cased and compared with the stored name, which
        // is written in capitals and digits. So "morvi6_1.txt" matches, while a name of a
        // different length never does.
        return name.size() == own.size() && std::equal(name.begin(), name.end(), own.begin(), [](char a, char b) {
                   return std::toupper(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
               });
    });
}

// Seconds as a decimal number, such as 2 or 0.5, within a bound.
std::optional<double> parseSeconds(const std::string& value) {
    double seconds = 0;
    // The fixed format reads digits with an optional decimal point and no exponent. "0.5" gives
    // 0.5, while "1e3" stops at the 'e'.
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds, std::chars_format::fixed);
    // The whole text must be consumed, so "2s" is refused. The range test is written as a negation
    // so that a NaN, for which every comparison is false, is refused too.
    if (ec != std::errc() || end != value.data() + value.size() || !(seconds >= 0.001 && seconds <= 3600))
        return std::nullopt;
    return seconds;
}

// Joins an option's rule with the rejected value, which is passed through terminalText before it
// is shown.
std::optional<std::string> refused(std::string_view what, const std::string& value) {
    return std::string(what) + ", not '" + terminalText(value) + "'";
}

// In the order of the usage text.
constexpr Option kOptions[] = {
    {"--batch", {}, Offered::Both, false, false, "  --batch            search without a window and print the result list\n",
     [](CommandLine& o, const std::string&) -> std::optional<std::string> { o.batch = true; return {}; }},
    {"--length", {}, Offered::LengthChooser, true, true, "  --length N         the word length, 2 to 8 (default 5)\n",
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> {
         // An empty result means the value was refused; "9" or "five" takes the error path, and
         // "6" sets length to 6.
         const auto length = parseWhole(v, 2, 8);
         if (!length) return "--length takes a word length from 2 to 8, not '" + v + "'";
         o.length = *length;
         return {};
     }},
    {"--search", {}, Offered::Searcher, true, true, "  --search KIND      sweep (default), generated or trace\n",
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> {
         // Only these three exact spellings pass, so "Sweep" is refused.
         if (v != "sweep" && v != "generated" && v != "trace") return "--search takes sweep, generated or trace, not '" + v + "'";
         o.search = v;
         return {};
     }},
    {"--all", {}, Offered::MoveLister, false, true,
     "  --all              every move instead, as the Enter key finds them: the word,\n"
     "                     the new letter's cell and the path, tab-separated; no file is written\n",
     [](CommandLine& o, const std::string&) -> std::optional<std::string> { o.all = true; return {}; }},
    // Alone it opens the game in the window; with the batch commands it needs --batch.
    {"--game", {}, Offered::MoveLister, true, false,
     "  --game FILE        without --batch, play the game of that file in the window, saving\n"
     "                     every change to it; with --batch, print its position, the scores and whose turn it is;\n"
     "                     with --all its legal moves; --play plays a turn for the player to\n"
     "                     move (\"СТРОКа 3,5\", the path optional; \"-\" passes) and --undo\n"
     "                     takes back the last turn, each saving the file\n",
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> { o.gameFile = v; return {}; }},
    {"--new", {}, Offered::MoveLister, true, true,
     "  --new FILE         start a game file with a five-letter word in the middle row\n"
     "                     (--start random picks one of the dictionary) and the players' names\n",
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> { o.newGameFile = v; return {}; }},
    {"--min-length", {}, Offered::MoveLister, true, false,
     "  --min-length N     with --new, the game's shortest word: 2 (default), 3 or 4 letters\n",
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> {
         // The optional is stored as it comes back. A refused value leaves it empty, and a taken
         // one counts as given for the rule that --min-length needs --new.
         o.minLength = parseWhole(v, 2, 4);
         if (!o.minLength) return refused("--min-length takes 2, 3 or 4", v);
         return {};
     }},
    {"--passes", {}, Offered::MoveLister, true, false,
     "  --passes WHEN      with --new, when a player may pass: any turn (default), or forced:\n"
     "                     only without a move\n",
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> {
         // Stored only after the check. Once set, it marks --passes as given for the rules.
         if (v != "any" && v != "forced") return refused("--passes takes any or forced", v);
         o.passes = v;
         return {};
     }},
    {"--start", {}, Offered::MoveLister, true, false, {},
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> { o.startWord = v; return {}; }},
    {"--players", {}, Offered::MoveLister, true, false, {},
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> { o.players = v; return {}; }},
    {"--play", {}, Offered::MoveLister, true, false, {},
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> { o.play = v; return {}; }},
    {"--undo", {}, Offered::MoveLister, false, false, {},
     [](CommandLine& o, const std::string&) -> std::optional<std::string> { o.undo = true; return {}; }},
    {"--best", {}, Offered::MoveLister, false, false,
     "  --best             with --game, the legal moves best first: the --all fields, the score,\n"
     "                     the value (the score difference the move leads to, as far as the\n"
     "                     search looked) and \"exact\" or \"depth N\", tab-separated\n",
     [](CommandLine& o, const std::string&) -> std::optional<std::string> { o.best = true; return {}; }},
    {"--review", {}, Offered::MoveLister, false, false,
     "  --review           with --game, every turn looked back on: its value, the best move's,\n"
     "                     the points lost and a label; then each player's sums\n",
     [](CommandLine& o, const std::string&) -> std::optional<std::string> { o.review = true; return {}; }},
    {"--exact", {}, Offered::MoveLister, false, false, {},
     [](CommandLine& o, const std::string&) -> std::optional<std::string> { o.exact = true; return {}; }},
    {"--depth", {}, Offered::MoveLister, true, false, "  --depth N          look N plies ahead; --exact: to the end of the game;\n",
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> {
         // Bounds of 1 to 25 plies; a refusal leaves depth at whatever it held before.
         const auto depth = parseWhole(v, 1, 25);
         if (!depth) return refused("--depth takes a number of plies from 1 to 25", v);
         o.depth = *depth;
         return {};
     }},
    {"--seconds", {}, Offered::MoveLister, true, false,
     "  --seconds S        or deepen for S seconds (default 2; also a strong player's time)\n",
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> {
         // The optional is kept as is, and its presence is what the rules on --seconds test.
         o.seconds = parseSeconds(v);
         if (!o.seconds) return refused("--seconds takes a time from 0.001 to 3600 seconds", v);
         return {};
     }},
    {"--threads", {}, Offered::MoveLister, true, false,
     "  --threads T        the look-ahead's threads (default: one a core)\n",
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> {
         // The stored count is at least 1 here, and the rules read a positive threads value as
         // "given".
         const auto threads = parseWhole(v, 1, 256);
         if (!threads) return refused("--threads takes a number of threads from 1 to 256", v);
         o.threads = *threads;
         return {};
     }},
    {"--selfplay", {}, Offered::MoveLister, true, true,
     "  --selfplay N       play N games between two computer players (--players A,B of\n"
     "                     beginner, greedy and strong; default strong,greedy) from random\n"
     "                     start words (--seed S), first moves alternating: a line per game,\n"
     "                     then wins, draws, losses, mean margin and ms per move per player\n",
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> {
         // A positive selfplay count is what every self-play rule below tests, so zero is never a
         // stored game count.
         const auto games = parseWhole(v, 1, 100000);
         if (!games) return refused("--selfplay takes a number of games from 1 to 100000", v);
         o.selfplay = *games;
         return {};
     }},
    {"--seed", {}, Offered::MoveLister, true, false, {},
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> {
         // ~0ULL is the largest unsigned long long, so any whole number that fits is taken. Only
         // text that is not a whole number, or that overflows, is refused.
         o.seed = parseWhole(v, 0ULL, ~0ULL);
         if (!o.seed) return refused("--seed takes a whole number", v);
         return {};
     }},
    {"--board", {}, Offered::Both, true, true, "  --board FILE       load the position from FILE first, as the board file is read\n",
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> { o.boardFile = v; return {}; }},
    {"--screenshot", {}, Offered::Both, true, true,
     "  --screenshot FILE  with --batch, also save the window as it then looks (PNG)\n",
     [](CommandLine& o, const std::string& v) -> std::optional<std::string> {
         // Refused before it is stored, so a screenshot can never be written over a word file or
         // the board file.
         if (isProgramFileName(v)) return "--screenshot would replace " + terminalText(v) + ", a file of the programs";
         o.screenshot = v;
         return {};
     }},
    {"--help", "-h", Offered::Both, false, false, "  --help             show this text\n",
     [](CommandLine& o, const std::string&) -> std::optional<std::string> { o.help = true; return {}; }},
    {"--version", {}, Offered::Both, false, false, "  --version          show the version\n",
     [](CommandLine& o, const std::string&) -> std::optional<std::string> { o.version = true; return {}; }},
};

// What was given, as the rules below ask it.
struct Given {
    const ProgramSettings& settings;
    const CommandLine& o;
    // The main name of each option given, in order, even when it was spelled as its alias or as
    // --name=value. So has("--length") also finds "--length=6".
    std::vector<std::string_view> names;
    // True once any given option is marked as needing --batch.
    bool needsBatch = false;

    // Compares main names only; "-h" is recorded as "--help".
    bool has(std::string_view name) const { return std::find(names.begin(), names.end(), name) != names.end(); }
    // A game counts as given whenever its file name is non-empty, so "--game=" with an empty value
    // counts as no game.
    bool onGame() const { return !o.gameFile.empty(); }
    bool onNew() const { return !o.newGameFile.empty(); }
    // The options of the form's searches, which neither a game nor self-play takes.
    bool formOptions() const { return has("--length") || !o.boardFile.empty() || !o.screenshot.empty(); }
    // --help and --version answer whatever else is given.
    bool batchOrAnswer() const { return o.batch || o.help || o.version; }
};

struct Rule {
    // True when the options given break this rule; the rules read both the recorded names and the
    // stored values.
    bool (*broken)(const Given&);
    std::string_view reason;
};

// Which options go together, checked in this order: the first broken rule is the one said.
constexpr Rule kRules[] = {
    {[](const Given& g) { return ((g.o.isGameRun() && !g.o.opensGameInWindow()) || g.o.selfplay > 0) && !g.batchOrAnswer(); },
     "--new, --play, --undo, --all, --best and --selfplay go with --batch"},
    {[](const Given& g) { return g.needsBatch && !g.batchOrAnswer() && g.settings.listsEveryMove; },
     "--length, --all, --board and --screenshot go with --batch"},
    {[](const Given& g) { return g.needsBatch && !g.batchOrAnswer() && !g.settings.listsEveryMove; },
     "--length, --search, --board and --screenshot go with --batch"},
    {[](const Given& g) { return g.o.all && g.has("--length"); }, "--all lists the moves of every length: it takes no --length"},
    {[](const Given& g) { return g.onGame() && g.onNew(); }, "--game and --new do not go together"},
    {[](const Given& g) { return g.o.selfplay > 0 && (g.onGame() || g.onNew()); }, "--selfplay does not go with --game or --new"},
    {[](const Given& g) { return !g.onNew() && !g.o.startWord.empty(); }, "--start goes with --new"},
    {[](const Given& g) { return !g.onNew() && (g.o.minLength || g.o.passes); }, "--min-length and --passes go with --new"},
    {[](const Given& g) { return !g.onNew() && g.o.selfplay == 0 && !g.o.players.empty(); },
     "--players goes with --new or --selfplay"},
    {[](const Given& g) { return g.o.best && !g.onGame(); }, "--best goes with --game"},
    {[](const Given& g) { return g.o.best && (g.o.play || g.o.undo || g.o.all); }, "--best does not go with --play, --undo or --all"},
    {[](const Given& g) { return g.o.review && !g.onGame(); }, "--review goes with --game"},
    {[](const Given& g) { return g.o.review && (g.o.best || g.o.play || g.o.undo || g.o.all); },
     "--review does not go with --best, --play, --undo or --all"},
    {[](const Given& g) { return (g.o.depth > 0 || g.o.exact) && !g.o.best && !g.o.review; }, "--depth and --exact go with --best"},
    {[](const Given& g) { return int(g.o.depth > 0) + int(g.o.exact) + int(g.o.seconds.has_value()) > 1; },
     "--depth, --exact and --seconds: one at a time"},
    {[](const Given& g) { return g.o.seconds && !g.o.best && !g.o.review && g.o.selfplay == 0; },
     "--seconds goes with --best or --selfplay"},
    {[](const Given& g) { return g.o.threads > 0 && !g.o.best && !g.o.review && g.o.selfplay == 0; },
     "--threads goes with --best, --review or --selfplay"},
    {[](const Given& g) { return g.o.seed && g.o.selfplay == 0; }, "--seed goes with --selfplay"},
    {[](const Given& g) { return g.o.selfplay > 0 && (g.o.all || g.formOptions()); },
     "--all, --length, --board and --screenshot do not go with --selfplay"},
    {[](const Given& g) { return g.onNew() && g.o.startWord.empty(); },
     "--new needs --start WORD (five letters) or --start random"},
    {[](const Given& g) { return !g.onGame() && (g.o.play || g.o.undo); }, "--play and --undo go with --game"},
    {[](const Given& g) { return g.onNew() && g.o.all; }, "--all goes with --game, not --new"},
    {[](const Given& g) { return int(g.o.play.has_value()) + int(g.o.undo) + int(g.o.all) > 1; },
     "--play, --undo and --all: one at a time"},
    {[](const Given& g) { return (g.onGame() || g.onNew()) && g.formOptions(); },
     "--length, --board and --screenshot do not go with a game"},
};

// The option an argument names for this program: "--name", or "--name=value" for one that
// takes a value.
const Option* optionOf(const ProgramSettings& settings, std::string_view arg) {
    for (const Option& option : kOptions) {
        // Options of the other program are skipped, so they are reported as unknown rather than as
        // misplaced.
        if (!offers(settings, option.offered)) continue;
        // An alias matches only on its own, so "-h=x" is not an option.
        if (arg == option.name || (!option.alias.empty() && arg == option.alias)) return &option;
        // The '=' must follow the name directly, so "--lengthy" is not --length. "--length="
        // matches with an empty value, which the option's take then judges. A flag never matches
        // with '=', so "--batch=1" is unknown.
        if (option.takesValue && arg.size() > option.name.size() && arg.substr(0, option.name.size()) == option.name &&
            arg[option.name.size()] == '=')
            return &option;
    }
    return nullptr;
}

}  // namespace

// Each argument is either an option alone, an option with "=value", or an option followed by its
// value as the next argument.
std::optional<CommandLine> parseCommandLine(const ProgramSettings& settings, const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine options;
    // Given holds a reference to options, so the rules later see every value the loop stored.
    Given given{settings, options, {}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const Option* option = optionOf(settings, arg);
        if (option == nullptr) {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
        std::string value;
        if (option->takesValue) {
            // A match on the bare name has no '=' after it, so the value is taken from the next
            // argument.
            if (arg.size() > option->name.size() && arg[option->name.size()] == '=') {
                value = arg.substr(option->name.size() + 1);
            } else if (i + 1 < args.size()) {
                // Whatever follows is taken as the value, even an option. For example, ["--board",
                // "--batch"] sets the board file to "--batch", and the index skips past it.
                value = args[++i];
            } else {
                // A value-taking option at the end of the line, such as a lone "--depth", stops
                // the parse here.
                error = std::string(option->name) + " needs a value";
                return std::nullopt;
            }
        }
        // The first refused value ends the parse, and the remaining arguments are not looked at.
        if (auto refusal = option->take(options, value)) {
            error = *refusal;
            return std::nullopt;
        }
        // A repeated option is stored again, so its last value wins, and its name is listed twice.
        given.names.push_back(option->name);
        given.needsBatch = given.needsBatch || option->needsBatch;
    }
    // The rules run in table order, and only the first broken rule is reported. For example,
    // "--best --all" without --game reports "--best goes with --game" before the rule against
    // combining --best with --all.
    for (const Rule& rule : kRules) {
        if (rule.broken(given)) {
            error = std::string(rule.reason);
            return std::nullopt;
        }
    }
    // Every value has passed its own check and every rule holds at this point.
    return options;
}

// The synopsis lines depend on the program's settings, and the option lines follow the table's
// order and filtering.
std::string usageText(const ProgramSettings& settings) {
    const std::string name(settings.name);
    std::string text = "Usage: " + name + " [--batch";
    // A program that chooses the length shows --length, together with --all when it also lists
    // every move; the other program shows the search kinds instead.
    if (settings.choosesLength)
        text += settings.listsEveryMove ? " [--length N | --all]" : " [--length N]";
    else
        text += " [--search sweep|generated|trace]";
    text += " [--board FILE] [--screenshot FILE.png]]\n";
    // The game, self-play and window-game forms appear only for the program that lists every move,
    // matching the options it alone is offered.
    if (settings.listsEveryMove)
        text += "       " + name + " --batch --game FILE [--all | --play \"MARKED CELL [PATH]\" | --play - | --undo]\n"
                "       " + name + " --batch --game FILE --best [--depth N | --exact | --seconds S] [--threads T]\n"
                "       " + name + " --batch --game FILE --review [--depth N | --exact | --seconds S] [--threads T]\n"
                "       " + name + " --batch --new FILE --start WORD|random [--players A,B]\n"
                "                 [--min-length N] [--passes any|forced]\n"
                "       " + name + " --batch --selfplay N [--players A,B] [--seed S] [--seconds S] [--threads T]\n"
                "       " + name + " --game FILE\n";
    text += "       " + name + " --help | --version\n\n";
    text += "Without options the window opens. The word files and the board file are read and\n"
            "written in the current directory.\n\n";
    // Options with empty usage add nothing here, since their use is described in the lines of
    // --game, --new, --depth or --selfplay.
    for (const Option& option : kOptions)
        if (offers(settings, option.offered)) text += option.usage;
    return text;
}

// The program's name and version on one line, as --version prints it.
std::string versionText(const ProgramSettings& settings) {
    return std::string(settings.name) + " " + std::string(settings.version) + "\n";
}
