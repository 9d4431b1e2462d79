/*
 * Starts programs as child processes for the tests. ChildProcess forks and execs a long-running
 * program, and ends and reaps it when the object goes. runProcess runs a program to its end and
 * collects its status and both outputs through temporary files. The strace helpers run a program
 * that is killed at a chosen system call. XServer starts Xvfb through ChildProcess and reads the
 * display number Xvfb picks from a pipe.
 */
#include "tests/support/processes.h"

#include <fcntl.h>
#include <stdlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace {

[[noreturn]] void execOrExit(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // execvp takes non-const char pointers; the strings outlive the call, since exec either
    // replaces the process or is followed by _exit.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when exec failed; 127 is the status shells use for a command that could not be
    // run. _exit skips the copied parent's atexit handlers and stdio buffers.
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& logFile) {
    pid_ = fork();
    if (pid_ == 0) {
        if (!logFile.empty()) {
            int fd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            // If the log cannot be opened, the child keeps the test's own output streams.
            if (fd >= 0) {
                dup2(fd, STDOUT_FILENO);
                dup2(fd, STDERR_FILENO);
                close(fd);
            }
        }
        execOrExit(argv);
    }
}

// A failed fork leaves pid_ at -1, and once the child is reaped the loop is skipped; both cases
// return nothing.
std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (pid_ > 0 && !reaped_) {
        int status = 0;
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            reaped_ = true;
            // A child ended by a signal reports 128 plus the signal number: SIGKILL (9) gives 137,
            // kKilledStatus.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (done < 0 || std::chrono::steady_clock::now() > deadline) return std::nullopt;
        // The child is polled with WNOHANG every 20 ms, so the deadline is overrun by at most one
        // sleep.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

ChildProcess::~ChildProcess() {
    if (pid_ <= 0 || reaped_) return;
    // SIGTERM is sent first, with 5 seconds to exit; after that, SIGKILL and a blocking wait make
    // sure the child is reaped.
    kill(pid_, SIGTERM);
    if (!waitForExit(std::chrono::seconds(5))) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

ProcessResult runProcess(const std::vector<std::string>& argv) {
    // Output goes through files, so that neither stream can fill a pipe and stall the child.
    char outName[] = "/tmp/process-out-XXXXXX";
    char errName[] = "/tmp/process-err-XXXXXX";
    int out = mkstemp(outName);
    int err = mkstemp(errName);
    pid_t child = fork();
    if (child == 0) {
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execOrExit(argv);
    }
    ProcessResult result;
    int status = 0;
    waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    auto slurp = [](int fd) {
        std::string text;
        char buffer[4096];
        // The child's writes moved the file offset it shares with these descriptors, so reading
        // starts again from byte 0.
        lseek(fd, 0, SEEK_SET);
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
        close(fd);
        return text;
    };
    result.out = slurp(out);
    result.err = slurp(err);
    unlink(outName);
    unlink(errName);
    return result;
}

std::optional<std::string> runForOutput(const std::vector<std::string>& argv) {
    ProcessResult result = runProcess(argv);
    if (result.status != 0) return std::nullopt;
    return result.out;
}

bool straceWorks() {
    // The static means the probe process runs only once per test program.
    static const bool works = runProcess({"strace", "-qq", "-o", "/dev/null", "true"}).status == 0;
    return works;
}

ProcessResult runKilledAt(const std::string& call, int n, const std::vector<std::string>& argv) {
    // -f also counts calls made by the program's children, and the kill lands on the n-th call of
    // the traced name.
    std::vector<std::string> traced = {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + call,
                                       "-e", "inject=" + call + ":signal=SIGKILL:when=" + std::to_string(n)};
    traced.insert(traced.end(), argv.begin(), argv.end());
    return runProcess(traced);
}

pid_t endedProcessId() {
    pid_t child = fork();
    // The child exits at once and is reaped before the pid is returned.
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// Xvfb chooses a free display itself and writes its number to the pipe it is given.
XServer::XServer() {
    int numberPipe[2];
    // Xvfb is handed the pipe's write end by descriptor number, and it inherits that descriptor
    // through fork and exec.
    if (pipe(numberPipe) != 0) return;
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-screen", "0",
                                             "1280x1024x24", "-nolisten", "tcp"},
                    "xvfb.log");
    // The parent's copy of the write end must be closed, or read would never see end of file if
    // Xvfb died without writing.
    close(numberPipe[1]);
    std::string number;
    pollfd waiting{numberPipe[0], POLLIN, 0};
    // Each wait allows up to 20 seconds for the next character, and a newline ends the number; if
    // nothing arrives, display_ stays empty.
    while (poll(&waiting, 1, 20000) > 0) {
        char c;
        if (read(numberPipe[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(numberPipe[0]);
    if (!number.empty()) display_ = ":" + number;
}

XServer::~XServer() = default;
