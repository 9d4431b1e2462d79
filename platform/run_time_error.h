#pragma once
// The errors of the run time. A failing file operation raises an InOutError with the
// run time's code; the handler in progress stops and the event dispatcher reports the
// message, which names the file. Other failures of the run time (a whole-file load)
// raise a RunTimeError.

#include <stdexcept>
#include <string>
#include <string_view>

class RunTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InOutError : public RunTimeError {
public:
    explicit InOutError(int code);
    // "File not found: MORVIKD6.TXT"; a detail follows in brackets.
    InOutError(int code, const std::string& fileName, std::string_view detail = {});
    int code() const { return code_; }
    // The run time's own text and the detail, without the file's name.
    const std::string& reason() const { return reason_; }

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
    std::string reason_;
};
