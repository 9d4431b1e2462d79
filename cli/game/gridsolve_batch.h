#pragma once
// What gridsolve adds to the batch mode: its list of every move for --all, and its game
// and look-ahead commands.

#include "cli/batch.h"
#include "play/move_finder.h"

class GridsolveBatch : public BatchAdditions {
public:
    std::optional<int> runOwnCommand(const CommandLine& options) override;
    MoveCommands* moveList() override { return &finder_; }
    std::vector<std::string> moveLines() const override;

private:
    MoveFinder finder_;
};
