// Whole processes, as a player or a script starts them: `gridsolve --batch --all` on the
// default position beside the one-shot solver that reads the same list and prints the same
// moves, and `gridsolve --batch --game FILE --review` of the game from ПАРУС in which both
// sides played the longest word, on one thread and on two. gridsolve is the binary named in GRIDSOLVE_BINARY (bench/run.sh names the one of
// the normal build); without it only the yardstick runs.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/game_positions.h"
#include "game/record_file.h"

extern char** environ;

namespace {

// Runs the program to its end in the current folder, its output thrown away.
void runQuietly(benchmark::State& bench, std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        bench.SkipWithError(("could not run " + args[0]).c_str());
    posix_spawn_file_actions_destroy(&actions);
}

void registerProcesses() {
    const char* gridsolve = std::getenv("GRIDSOLVE_BINARY");
    for (const WordFolder& words : benchWordFolders()) {
        if (gridsolve != nullptr) {
            benchmark::RegisterBenchmark(("process/gridsolve-all/" + words.name).c_str(),
                                         [&words, gridsolve](benchmark::State& b) {
                                             ScratchFolder scratch(words);
                                             for (auto _ : b) runQuietly(b, {gridsolve, "--batch", "--all"});
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            for (const char* threads : {"1", "2"})
                benchmark::RegisterBenchmark(
                    ("process/gridsolve-review/threads:" + std::string(threads) + "/" + words.name).c_str(),
                    [&words, gridsolve, threads](benchmark::State& b) {
                        ScratchFolder scratch(words);
                        game::writeRecord("game.txt", longestWordGame(gameIndexOf(words)));
                        for (auto _ : b) runQuietly(b, {gridsolve, "--batch", "--game", "game.txt", "--review", "--threads", threads});
                    })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1)
                    ->UseRealTime();
        }
        benchmark::RegisterBenchmark(("process/one-shot-solver/" + words.name).c_str(),
                                     [&words](benchmark::State& b) {
                                         ScratchFolder scratch(words);
                                         for (auto _ : b) runQuietly(b, {ONE_SHOT_SOLVER, "MORVIKD6.TXT"});
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

const bool registered = (registerProcesses(), true);

}  // namespace
