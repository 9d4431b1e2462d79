#pragma once
// Child processes for the tests that run the programs and their helpers as processes.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A started program; it is ended, if still running, when the object goes.
class ChildProcess {
public:
    // Starts argv[0] (a path) with the arguments; output goes to logFile when one is named.
    explicit ChildProcess(const std::vector<std::string>& argv, const std::string& logFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The exit status once the program has ended within the time given; nothing otherwise.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
};

struct ProcessResult {
    int status = -1;  // the exit status; 128 + the signal for a program ended by one
    std::string out;  // what it printed on standard output
    std::string err;  // and on standard error
};

// Runs a program (a path, or a name looked up on PATH) to its end in the current folder.
ProcessResult runProcess(const std::vector<std::string>& argv);

// What a program printed on standard output, or nothing when it failed or was not found.
std::optional<std::string> runForOutput(const std::vector<std::string>& argv);

// Whether strace can trace programs here (it may be missing, or tracing not allowed).
bool straceWorks();
// Runs argv under strace, which kills it at the n-th call of the system call: the call
// is not made. Ends with kKilledStatus when the kill landed.
ProcessResult runKilledAt(const std::string& call, int n, const std::vector<std::string>& argv);
inline constexpr int kKilledStatus = 128 + 9;  // SIGKILL

// The number of a process that has ended: one this program started and has reaped.
pid_t endedProcessId();

// An Xvfb server on a display number that no other server uses, for the life of the object.
class XServer {
public:
    XServer();
    ~XServer();
    // ":N", or empty when the server could not be started.
    const std::string& display() const { return display_; }

private:
    std::optional<ChildProcess> server_;
    std::string display_;
};
