#include "tools/wordlists/command_line.h"

#include "board/program_settings.h"
#include "tools/wordlists/word_file_writer.h"
#include "tools/wordlists/word_list.h"

namespace wordlists {
namespace {

constexpr int kUsageError = 2;
constexpr int kInputError = 1;

void printUsage(std::ostream& out) {
    out << "Usage: wordlists SOURCE DIR\n"
           "\n"
           "Writes the word files of gridsolve and octoseek into DIR:\n"
           "  " << kDictionaryFile << "  every word, shortest first\n"
           "  " << kEightLetterFile << "  the eight-letter words\n"
           "\n"
           "SOURCE is a UTF-8 word list, one word a line, or a hunspell dictionary (.dic,\n"
           "its entry count on the first line), of which the lower-case noun lemmas are\n"
           "taken. Words are upper-cased, Ё becomes Е, and only words of two or more\n"
           "letters А to Я are kept, once each. The files are Windows-1251 with CR LF.\n";
}

}  // namespace

int runWordlists(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        printUsage(out);
        return 0;
    }
    if (args.size() != 2) {
        printUsage(err);
        return kUsageError;
    }
    try {
        std::vector<std::string> words = readGameWords(args[0]);
        if (words.empty()) throw WordListError(args[0] + ": no usable words");
        WrittenCounts counts = writeWordFiles(words, args[1]);
        out << "wordlists: " << counts.words << " words in " << kDictionaryFile << ", " << counts.eightLetterWords
            << " in " << kEightLetterFile << "\n";
        return 0;
    } catch (const WordListError& e) {
        err << "wordlists: " << e.what() << "\n";
        return kInputError;
    }
}

}  // namespace wordlists
