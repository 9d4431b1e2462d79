/*
 * Parses the programs' command line into a CommandLine, checks which options go together, and runs
 * a batch without a window. parseCommandLine accepts only the options the ProgramSettings enable,
 * then applies the --batch requirement and gameOptionsProblem's pairing rules. runBatch sends
 * analysis runs and game runs to their own batches. Any other run drives a HeadlessForm through
 * FormCreate and runBatchAction, the same calls the window makes. Its output passes through
 * terminalText or terminalLine so that no control byte from a word, file name or error message
 * reaches the terminal.
 */
#include "ui/batch.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <iostream>

#include "state/board.h"
#include "state/state.h"
#include "dictionary/results.h"
#include "octo/generated_paths.h"
#include "octo/word_tracer.h"
#include "platform/cp1251.h"
#include "search/sweep.h"
#include "ui/form.h"
#include "game/move_text.h"
#include "ui/analysis_batch.h"
#include "ui/game_batch.h"
#include "ui/headless_form.h"
#include "ui/move_finder.h"

namespace {

// Splits "--name=value" into name and value; otherwise the value is the next argument.
bool takeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string& value,
               std::string& error) {
    // Given the name "--length", the argument "--length=5" yields "5" without moving i. A bare
    // "--length" takes the next argument and advances i past it, so the caller's loop does not
    // read that value as an option. "--length=" yields an empty value, which is left to the caller
    // to judge.
    std::string_view arg = args[i];
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
        value = std::string(arg.substr(name.size() + 1));
        return true;
    }
    // When the option is the last argument there is nothing to take: the error names the option
    // and i is left unchanged.
    if (i + 1 >= args.size()) {
        error = std::string(name) + " needs a value";
        return false;
    }
    value = args[++i];
    return true;
}

// A control byte from a hostile word or file name would be a command to the terminal.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// A picture saved under a name the programs use would replace a word file or the board.
bool isProgramFileName(std::string_view path) {
    // Only the part after the final '/' is compared, so a directory prefix does not hide a
    // program's file name: "pics/x" is judged by "x".
    std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (std::string_view own : kProgramFiles) {
        bool same = name.size() == own.size();
        // Each byte of the name is upper-cased by std::toupper and compared with the entry's byte
        // as stored, and only names of equal length are compared at all, so a name in any ASCII
        // letter case matches an upper-case entry.
        for (std::size_t i = 0; same && i < name.size(); ++i)
            same = std::toupper(static_cast<unsigned char>(name[i])) == static_cast<unsigned char>(own[i]);
        if (same) return true;
    }
    return false;
}

// A whole number from low to high, digits only.
bool parseWhole(const std::string& value, int low, int high, int& number) {
    // std::from_chars takes an optional '-' but no '+', blank or base prefix, and the end check
    // refuses trailing characters. With the range 1 to 25, "7" gives 7, while "7s" and "" fail,
    // and "30" parses but is out of range. number may already hold the parsed value when false is
    // returned.
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    return ec == std::errc() && end == value.data() + value.size() && number >= low && number <= high;
}

// Seconds as a decimal number, such as 2 or 0.5, within a bound.
std::optional<double> parseSeconds(const std::string& value) {
    double seconds = 0;
    // std::chars_format::fixed refuses exponent forms such as "1e3". The negated range test also
    // refuses a NaN, for which both comparisons are false. So "0.5" is kept, while "0.0001" and
    // "7200" are out of bounds.
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds, std::chars_format::fixed);
    if (ec != std::errc() || end != value.data() + value.size() || !(seconds >= 0.001 && seconds <= 3600))
        return std::nullopt;
    return seconds;
}

// Matches the bare option or the option with "=value", never a longer name that begins with it:
// isOption("--players", "--play") is false because the character after "--play" is 'e', not '='.
bool isOption(std::string_view arg, std::string_view name) {
    return arg == name || (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=');
}

// The game options go together only in the ways the usage shows; false with the reason.
bool gameOptionsProblem(const CommandLine& o, bool lengthGiven, std::string& error) {
    // Records the reason and returns false, so each check below both sets its message and ends the
    // test; false means the options do not go together.
    auto refuse = [&](std::string why) {
        error = std::move(why);
        return false;
    };
    const bool onGame = !o.gameFile.empty(), onNew = !o.newGameFile.empty();
    // The checks run in order and the first one that fails gives the message. For example, --new
    // with --all but no --start is reported as missing --start, because that check comes before
    // the --all one.
    if (onGame && onNew) return refuse("--game and --new do not go together");
    const bool selfplay = o.selfplay > 0;
    if (selfplay && (onGame || onNew)) return refuse("--selfplay does not go with --game or --new");
    if (!onNew && !o.startWord.empty()) return refuse("--start goes with --new");
    if (!onNew && !selfplay && !o.players.empty()) return refuse("--players goes with --new or --selfplay");
    if (o.best && !onGame) return refuse("--best goes with --game");
    if (o.best && (o.play || o.undo || o.all)) return refuse("--best does not go with --play, --undo or --all");
    if ((o.depth > 0 || o.exact) && !o.best) return refuse("--depth and --exact go with --best");
    // Counts the look-ahead bounds given: --depth 4 with --seconds 1 counts two and is refused,
    // while --best alone counts none.
    if (int(o.depth > 0) + int(o.exact) + int(o.seconds.has_value()) > 1)
        return refuse("--depth, --exact and --seconds: one at a time");
    if (o.seconds && !o.best && !selfplay) return refuse("--seconds goes with --best or --selfplay");
    if (o.seed && !selfplay) return refuse("--seed goes with --selfplay");
    if (selfplay && (o.all || lengthGiven || !o.boardFile.empty() || !o.screenshot.empty()))
        return refuse("--all, --length, --board and --screenshot do not go with --selfplay");
    if (onNew && o.startWord.empty()) return refuse("--new needs --start WORD (five letters) or --start random");
    if (!onGame && (o.play || o.undo)) return refuse("--play and --undo go with --game");
    if (onNew && o.all) return refuse("--all goes with --game, not --new");
    if (int(o.play.has_value()) + int(o.undo) + int(o.all) > 1) return refuse("--play, --undo and --all: one at a time");
    if ((onGame || onNew) && (lengthGiven || !o.boardFile.empty() || !o.screenshot.empty()))
        return refuse("--length, --board and --screenshot do not go with a game");
    return true;
}

}  // namespace

std::optional<CommandLine> parseCommandLine(const ProgramSettings& settings, const std::vector<std::string>& args,
                                            std::string& error) {
    // Each recognised argument overwrites its field, so a repeated option keeps its last value.
    // needsBatch marks the options only a batch run uses, and lengthGiven tells an explicit
    // --length from the default of 5 in CommandLine.
    CommandLine options;
    bool needsBatch = false;
    bool lengthGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--batch") {
            options.batch = true;
        } else if (settings.choosesLength && isOption(arg, "--length")) {
            if (!takeValue(args, i, "--length", value, error)) return std::nullopt;
            int length = 0;
            // The same strict parse as parseWhole with its own message: "--length 9" and "--length
            // 5x" are both refused.
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (ec != std::errc() || end != value.data() + value.size() || length < 2 || length > 8) {
                error = "--length takes a word length from 2 to 8, not '" + value + "'";
                return std::nullopt;
            }
            options.length = length;
            needsBatch = lengthGiven = true;
        } else if (settings.listsEveryMove && arg == "--all") {
            options.all = true;
            needsBatch = true;
        } else if (settings.listsEveryMove && isOption(arg, "--game")) {
            // Alone it opens the game in the window; with the batch options it needs --batch (below).
            if (!takeValue(args, i, "--game", options.gameFile, error)) return std::nullopt;
        } else if (settings.listsEveryMove && isOption(arg, "--new")) {
            if (!takeValue(args, i, "--new", options.newGameFile, error)) return std::nullopt;
            needsBatch = true;
        } else if (settings.listsEveryMove && isOption(arg, "--start")) {
            if (!takeValue(args, i, "--start", options.startWord, error)) return std::nullopt;
        } else if (settings.listsEveryMove && isOption(arg, "--players")) {
            if (!takeValue(args, i, "--players", options.players, error)) return std::nullopt;
        } else if (settings.listsEveryMove && isOption(arg, "--play")) {
            if (!takeValue(args, i, "--play", value, error)) return std::nullopt;
            options.play = value;
        } else if (settings.listsEveryMove && arg == "--undo") {
            options.undo = true;
        } else if (settings.listsEveryMove && arg == "--best") {
            options.best = true;
        } else if (settings.listsEveryMove && arg == "--exact") {
            options.exact = true;
        } else if (settings.listsEveryMove && isOption(arg, "--depth")) {
            if (!takeValue(args, i, "--depth", value, error)) return std::nullopt;
            // A depth of 0 is refused here, since 0 in CommandLine means that no depth was given.
            if (!parseWhole(value, 1, game::kCells, options.depth)) {
                error = "--depth takes a number of plies from 1 to 25, not '" + terminalText(value) + "'";
                return std::nullopt;
            }
        } else if (settings.listsEveryMove && isOption(arg, "--seconds")) {
            if (!takeValue(args, i, "--seconds", value, error)) return std::nullopt;
            // parseSeconds returns nothing on any refusal, so the empty optional both signals the
            // error and leaves seconds unset.
            options.seconds = parseSeconds(value);
            if (!options.seconds) {
                error = "--seconds takes a time from 0.001 to 3600 seconds, not '" + terminalText(value) + "'";
                return std::nullopt;
            }
        } else if (settings.listsEveryMove && isOption(arg, "--selfplay")) {
            if (!takeValue(args, i, "--selfplay", value, error)) return std::nullopt;
            // Zero is refused because selfplay 0 means no self-play, which isAnalysisRun and
            // gameOptionsProblem rely on.
            if (!parseWhole(value, 1, 100000, options.selfplay)) {
                error = "--selfplay takes a number of games from 1 to 100000, not '" + terminalText(value) + "'";
                return std::nullopt;
            }
            needsBatch = true;
        } else if (settings.listsEveryMove && isOption(arg, "--seed")) {
            if (!takeValue(args, i, "--seed", value, error)) return std::nullopt;
            unsigned long long seed = 0;
            // Parsed as unsigned long long: a leading '-' does not parse, and a number too large
            // for the type gives result_out_of_range; both are refused.
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (ec != std::errc() || end != value.data() + value.size() || value.empty()) {
                error = "--seed takes a whole number, not '" + terminalText(value) + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (!settings.choosesLength && isOption(arg, "--search")) {
            if (!takeValue(args, i, "--search", value, error)) return std::nullopt;
            // Only the three kinds runBatchAction distinguishes are accepted; the value "sweep"
            // reaches its final else.
            if (value != "sweep" && value != "generated" && value != "trace") {
                error = "--search takes sweep, generated or trace, not '" + value + "'";
                return std::nullopt;
            }
            options.search = value;
            needsBatch = true;
        } else if (isOption(arg, "--board")) {
            if (!takeValue(args, i, "--board", options.boardFile, error)) return std::nullopt;
            needsBatch = true;
        } else if (isOption(arg, "--screenshot")) {
            if (!takeValue(args, i, "--screenshot", options.screenshot, error)) return std::nullopt;
            // Checked as soon as the path is read, so a screenshot aimed at one of the programs'
            // own files is refused before any run.
            if (isProgramFileName(options.screenshot)) {
                error = "--screenshot would replace " + terminalText(options.screenshot) + ", a file of the programs";
                return std::nullopt;
            }
            needsBatch = true;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    // --game alone opens the game in the window.
    const bool gameInWindow = !options.gameFile.empty() && !options.play && !options.undo && !options.all && !options.best;
    // --help and --version exempt a command line from needing --batch, but the pairing checks
    // below still apply to it.
    if (((options.isGameRun() && !gameInWindow) || options.selfplay > 0) && !options.batch && !options.help &&
        !options.version) {
        error = "--new, --play, --undo, --all, --best and --selfplay go with --batch";
        return std::nullopt;
    }
    // The message lists the batch-only options of the program at hand, matching the gating in the
    // loop above.
    if (needsBatch && !options.batch && !options.help && !options.version) {
        error = settings.listsEveryMove ? "--length, --all, --board and --screenshot go with --batch"
                                        : "--length, --search, --board and --screenshot go with --batch";
        return std::nullopt;
    }
    // Checked after the --batch requirement, so "--all --length 3" without --batch is reported as
    // lacking --batch first.
    if (options.all && lengthGiven) {
        error = "--all lists the moves of every length: it takes no --length";
        return std::nullopt;
    }
    if (!gameOptionsProblem(options, lengthGiven, error)) return std::nullopt;
    return options;
}

// Assembles the usage from the same settings that gate parseCommandLine, so each program's text
// shows only what it accepts: the length choice or --search, and the game lines only when every
// move is listed.
std::string usageText(const ProgramSettings& settings) {
    const std::string name(settings.name);
    std::string text = "Usage: " + name + " [--batch";
    if (settings.choosesLength)
        text += settings.listsEveryMove ? " [--length N | --all]" : " [--length N]";
    else
        text += " [--search sweep|generated|trace]";
    text += " [--board FILE] [--screenshot FILE.png]]\n";
    if (settings.listsEveryMove)
        text += "       " + name + " --batch --game FILE [--all | --play \"MARKED CELL [PATH]\" | --play - | --undo]\n"
                "       " + name + " --batch --game FILE --best [--depth N | --exact | --seconds S]\n"
                "       " + name + " --batch --new FILE --start WORD|random [--players A,B]\n"
                "       " + name + " --batch --selfplay N [--players A,B] [--seed S] [--seconds S]\n";
    // The window form of --game, the one game option that needs no --batch.
    if (settings.listsEveryMove) text += "       " + name + " --game FILE\n";
    text += "       " + name + " --help | --version\n\n";
    text += "Without options the window opens. The word files and the board file are read and\n"
            "written in the current directory.\n\n";
    text += "  --batch            search without a window and print the result list\n";
    if (settings.choosesLength)
        text += "  --length N         the word length, 2 to 8 (default 5)\n";
    else
        text += "  --search KIND      sweep (default), generated or trace\n";
    if (settings.listsEveryMove)
        text += "  --all              every move instead, as the Enter key finds them: the word,\n"
                "                     the new letter's cell and the path, tab-separated; no file is written\n";
    if (settings.listsEveryMove)
        text += "  --game FILE        without --batch, play the game of that file in the window, saving\n"
                "                     every change to it; with --batch, print its position, the scores and whose turn it is;\n"
                "                     with --all its legal moves; --play plays a turn for the player to\n"
                "                     move (\"СТРОКа 3,5\", the path optional; \"-\" passes) and --undo\n"
                "                     takes back the last turn, each saving the file\n"
                "  --new FILE         start a game file with a five-letter word in the middle row\n"
                "                     (--start random picks one of the dictionary) and the players' names\n"
                "  --best             with --game, the legal moves best first: the --all fields, the score,\n"
                "                     the value (the score difference the move leads to, as far as the\n"
                "                     search looked) and \"exact\" or \"depth N\", tab-separated\n"
                "  --depth N          look N plies ahead; --exact: to the end of the game;\n"
                "  --seconds S        or deepen for S seconds (default 2; also a strong player's time)\n"
                "  --selfplay N       play N games between two computer players (--players A,B of\n"
                "                     beginner, greedy and strong; default strong,greedy) from random\n"
                "                     start words (--seed S), first moves alternating: a line per game,\n"
                "                     then wins, draws, losses, mean margin and ms per move per player\n";
    text += "  --board FILE       load the position from FILE first, as the board file is read\n"
            "  --screenshot FILE  with --batch, also save the window as it then looks (PNG)\n"
            "  --help             show this text\n"
            "  --version          show the version\n";
    return text;
}

std::string versionText(const ProgramSettings& settings) {
    return std::string(settings.name) + " " + std::string(settings.version) + "\n";
}

void runBatchAction(State& s, const CommandLine& options) {
    // A --board position replaces the board first and vidw2 redraws the whole form, so the search
    // and any screenshot start from the loaded position.
    if (!options.boardFile.empty()) {
        loadBoardFrom(s, options.boardFile);
        vidw2(s);
    }
    // Exactly one action runs, in this order of precedence: --all's Return key, then the length
    // keys of a program that chooses lengths, then the --search kind, with start as the fallback.
    if (options.all) {
        FormKeyDown(s, VirtualKey::Return);
    } else if (s.settings.choosesLength) {
        // What the keys do: the digit chooses the length, Space saves the board and sweeps.
        FormKeyDown(s, VirtualKey::Digit0 + options.length);
        FormKeyDown(s, VirtualKey::Space);
    } else if (options.search == "generated") {
        nnproc(s);
    } else if (options.search == "trace") {
        minus8(s);
    } else {
        start(s);
    }
}

std::string terminalText(std::string_view utf8) {
    // Bytes from 0x80 on belong to UTF-8 sequences; only the ASCII controls are replaced.
    std::string text(utf8);
    // For example "\x1b[31m" becomes "?[31m", and a newline in an error message also becomes '?',
    // which keeps the message on one line.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x80 && isControl(static_cast<unsigned char>(c))) c = '?';
    return text;
}

std::string terminalLine(std::string_view cp1251Line) {
    std::string line(cp1251Line);
    // Each byte is judged by the character it stands for in Windows-1251, so a control becomes '?'
    // before conversion and the replacement is a single ASCII byte in the UTF-8 result.
    for (char& c : line)
        if (isControl(cp1251::decode(static_cast<unsigned char>(c)))) c = '?';
    return cp1251::toUtf8(line);
}

int printResults(const State& s, const MoveFinder* finder, const CommandLine& options) {
    // The move list needs a finder: with a null finder, --all prints the result list instead.
    if (options.all && finder != nullptr) {
        // A move's line holds letters, digits, blanks and its own tabs: nothing to make safe.
        for (const std::string& line : moveLines(*finder)) std::cout << cp1251::toUtf8(line) << '\n';
    } else {
        for (const std::string& line : resultLines(s)) std::cout << terminalLine(line) << '\n';
    }
    // Flushing first makes a failed write show in the stream state, which turns it into exit
    // status 1.
    std::cout.flush();
    return std::cout ? 0 : 1;
}

std::vector<std::string> resultLines(const State& s) {
    std::vector<std::string> lines;
    // Three sources in this order: a program that lists in its memo gives every memo line from 0;
    // otherwise a run that showed nothing gives the single kEmptyResult line; otherwise entries 1
    // to shownCount of PatternList.
    if (s.settings.listsInMemo()) {
        for (int i = 0; i < s.Memo1->lineCount(); ++i) lines.push_back(s.Memo1->line(i));
    } else if (s.shownCount == 0) {
        lines.emplace_back(kEmptyResult);
    } else {
        // Stops at the first index missing from PatternList, as the window's repaint does: with
        // shownCount 3 and only entries 1 and 2, two lines come out.
        for (int i = 1; i <= s.shownCount && s.PatternList.contains(i); ++i) lines.push_back(s.PatternList[i].str());
    }
    return lines;
}

std::vector<std::string> moveLines(const MoveFinder& finder) {
    std::vector<std::string> lines;
    // Each move is written against the grid the finder searched, in the order finder.moves()
    // gives.
    for (const game::Move& move : finder.moves()) lines.push_back(game::moveLine(finder.searchedGrid(), move));
    return lines;
}

int runBatch(const ProgramSettings& settings, const CommandLine& options) {
    // Analysis is tested before game runs because --best also names a --game file: "--game g
    // --best" counts as a game run as well, yet goes to runAnalysisBatch.
    if (options.isAnalysisRun()) return runAnalysisBatch(options);
    if (options.isGameRun()) return runGameBatch(options);
    // Every other run builds a headless form, whose State the window's handlers then drive as they
    // would in the window.
    HeadlessForm form(settings);
    State& s = form.state;
    // Whatever stops the run (a file's error, a bound, memory running out) is reported as
    // the window's dispatcher reports it, and the results of a stopped run are not printed.
    try {
        FormCreate(s);
        runBatchAction(s, options);
    } catch (const std::exception& e) {
        std::cerr << terminalText(e.what()) << '\n';
        return 1;
    }
    // The form's own move finder is passed, never null, so with --all the move list is printed
    // rather than the result list.
    return printResults(s, &form.moveFinder, options);
}
