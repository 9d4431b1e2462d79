/*
 * Runs the wordlists command. It prints usage on --help alone, or to the error stream with status
 * 2 when the arguments do not form a command. Otherwise it settles word files a killed run left in
 * DIR, reads SOURCE and every --add and --drop list, and only then writes both word files. A read
 * or write failure, or running out of memory, is reported with status 1. On success it prints how
 * many words went into each file.
 */
#include "tools/wordlists/command_line.h"

#include <filesystem>
#include <new>
#include <optional>

#include "dictionary/word_file_pair.h"
#include "state/program_settings.h"
#include "tools/wordlists/word_list.h"

namespace wordlists {
namespace {

// Exit status for arguments that do not form a command.
constexpr int kUsageError = 2;
// Exit status for a list that cannot be read, no words to write, word files that cannot be
// written, or running out of memory.
constexpr int kInputError = 1;

// Goes to out when help was asked for, and to err after invalid arguments.
void printUsage(std::ostream& out) {
    out << "Usage: wordlists SOURCE DIR [--add FILE]... [--drop FILE]...\n"
           "\n"
           "Writes the word files of gridsolve and octoseek into DIR:\n"
           "  " << kDictionaryFile << "  every word, shortest first\n"
           "  " << kEightLetterFile << "  the eight-letter words\n"
           "\n"
           "SOURCE is a UTF-8 word list, one word a line, or a hunspell dictionary (.dic,\n"
           "its entry count on the first line), of which the lower-case noun lemmas are\n"
           "taken. Words are upper-cased, Ё becomes Е, and only words of two or more\n"
           "letters А to Я are kept, once each. The files are Windows-1251 with CR LF.\n"
           "\n"
           "  --add FILE   also take the words of FILE, a list like SOURCE\n"
           "  --drop FILE  leave out the words of FILE, even when added\n"
           "Both may be given more than once.\n";
}

struct Arguments {
    std::vector<std::string> positional;
    std::vector<std::string> added, dropped;
};

// The arguments, or nothing when they do not make a valid command.
std::optional<Arguments> parsed(const std::vector<std::string>& args) {
    Arguments result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--add" || arg == "--drop") {
            // A trailing --add or --drop with no file after it makes the command invalid.
            if (i + 1 == args.size()) return std::nullopt;
            (arg == "--add" ? result.added : result.dropped).push_back(args[++i]);
        } else if (arg.starts_with("--")) {
            return std::nullopt;
        } else {
            result.positional.push_back(arg);
        }
    }
    if (result.positional.size() != 2) return std::nullopt;
    return result;
}

// The lists' words are concatenated in file order. A list that cannot be read raises WordListError
// out of readGameWords.
std::vector<std::string> wordsOfAll(const std::vector<std::string>& files) {
    std::vector<std::string> words;
    for (const auto& file : files) {
        std::vector<std::string> more = readGameWords(file);
        words.insert(words.end(), more.begin(), more.end());
    }
    return words;
}

}  // namespace

int runWordlists(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Help is recognised only as the sole argument.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        printUsage(out);
        return 0;
    }
    std::optional<Arguments> arguments = parsed(args);
    if (!arguments) {
        printUsage(err);
        return kUsageError;
    }
    const std::string& source = arguments->positional[0];
    const std::string& dir = arguments->positional[1];
    try {
        // What a killed run left is put in step first, whatever this run then does.
        std::error_code ec;
        // The error code keeps a missing or unreachable DIR from throwing here; writeWordFiles
        // rejects it later.
        if (std::filesystem::is_directory(dir, ec)) settleWordFiles(dir);
        // Every list is read before anything is written, so a bad one leaves DIR as it was.
        std::vector<std::string> words = readGameWords(source);
        // An empty SOURCE is an error before the added words are considered, so --add alone cannot
        // make up for it.
        if (words.empty()) throw WordListError(source + ": no usable words");
        words = withChanges(std::move(words), wordsOfAll(arguments->added), wordsOfAll(arguments->dropped));
        if (words.empty()) throw WordListError("no words are left after --drop");
        WrittenCounts counts = writeWordFiles(words, dir);
        out << "wordlists: " << counts.words << " words in " << kDictionaryFile << ", " << counts.eightLetterWords
            << " in " << kEightLetterFile << "\n";
        return 0;
    } catch (const std::runtime_error& e) {  // a list that does not read, or word files that cannot be written
        err << "wordlists: " << e.what() << "\n";
        return kInputError;
    } catch (const std::bad_alloc&) {
        // The memory failure is reported against DIR, the place the word files were to go.
        err << "wordlists: not enough memory for the word files of " << dir << "\n";
        return kInputError;
    }
}

}  // namespace wordlists
