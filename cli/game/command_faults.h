#pragma once
// How gridsolve's game commands end: a bad option is a usage fault (exit status 2), any
// other fault (a file that does not read, a turn that is no move) exit status 1; either is
// said on standard error, and what was printed is flushed.

#include <iostream>
#include <stdexcept>

#include "cli/terminal_text.h"

struct UsageFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class Command>
int runCommand(Command&& command) {
    try {
        command();
    } catch (const UsageFault& e) {
        std::cerr << "gridsolve: " << terminalText(e.what()) << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << terminalText(e.what()) << '\n';
        return 1;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
