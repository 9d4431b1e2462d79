#pragma once
// The errors of the run time. A failing file operation raises an InOutError with the
// run time's code; the handler in progress stops and the event dispatcher reports the
// message. Other failures of the run time (a whole-file load) raise a RunTimeError.

#include <stdexcept>
#include <string>

class RunTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InOutError : public RunTimeError {
public:
    explicit InOutError(int code);
    int code() const { return code_; }

    static constexpr int kFileNotFound = 2;
    static constexpr int kPathNotFound = 3;
    static constexpr int kAccessDenied = 5;
    static constexpr int kReadError = 100;
    static constexpr int kWriteError = 101;
    static constexpr int kFileNotOpen = 103;
    static constexpr int kNotOpenForInput = 104;
    static constexpr int kNotOpenForOutput = 105;

    // The run time's message for a code: "File not found", "File access denied", "I/O error N".
    static std::string messageFor(int code);
    // The code for a failed system call's errno.
    static int codeForErrno(int err, int fallback);

private:
    int code_;
};
