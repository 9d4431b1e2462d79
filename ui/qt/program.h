#pragma once
// The programs' shared start: the command line, then the batch mode or the window.

#include <functional>
#include <memory>

#include "cli/batch.h"
#include "ui/qt/form_window.h"

// What a program adds to the shared start: gridsolve its own batch commands and its list of
// every move, and its game beside the form's window.
struct ProgramParts {
    std::function<std::unique_ptr<BatchAdditions>()> batch;
    std::function<std::unique_ptr<FormAddition>(const CommandLine&)> form;
};

int runProgram(const ProgramSettings& settings, int argc, char** argv, const ProgramParts& parts = {});
