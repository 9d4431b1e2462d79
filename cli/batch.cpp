#include "cli/batch.h"

#include <iostream>

#include "cli/terminal_text.h"
#include "dictionary/results.h"
#include "octo/generated_paths.h"
#include "octo/word_tracer.h"
#include "platform/cp1251.h"
#include "search/sweep.h"
#include "state/board.h"
#include "state/state.h"
#include "ui/form.h"
#include "ui/headless_form.h"

void runBatchAction(State& s, const CommandLine& options) {
    if (!options.boardFile.empty()) {
        loadBoardFrom(s, options.boardFile);
        vidw2(s);
    }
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

int printResults(const State& s, const BatchAdditions* additions, const CommandLine& options) {
    if (options.all && additions != nullptr) {
        // A move's line holds letters, digits, blanks and its own tabs: nothing to make safe.
        for (const std::string& line : additions->moveLines()) std::cout << cp1251::toUtf8(line) << '\n';
    } else {
        for (const std::string& line : resultLines(s)) std::cout << terminalLine(line) << '\n';
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}

std::vector<std::string> resultLines(const State& s) {
    std::vector<std::string> lines;
    if (s.settings.listsInMemo()) {
        for (int i = 0; i < s.Memo1->lineCount(); ++i) lines.push_back(s.Memo1->line(i));
    } else if (s.shownCount == 0) {
        lines.emplace_back(kEmptyResult);
    } else {
        for (int i = 1; i <= s.shownCount && s.PatternList.contains(i); ++i) lines.push_back(s.PatternList[i].str());
    }
    return lines;
}

int runBatch(const ProgramSettings& settings, const CommandLine& options, BatchAdditions* additions) {
    if (additions != nullptr)
        if (const std::optional<int> status = additions->runOwnCommand(options)) return *status;
    HeadlessForm form(settings, additions != nullptr ? additions->moveList() : nullptr);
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
    return printResults(s, additions, options);
}
