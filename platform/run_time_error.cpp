/*
 * Builds the run time's error texts from its numeric codes, with and without the file name, and
 * maps system errno values onto those codes.
 */
#include "platform/run_time_error.h"

#include <cerrno>

InOutError::InOutError(int code) : RunTimeError(messageFor(code)), code_(code), reason_(messageFor(code)) {}

namespace {
std::string withDetail(std::string text, std::string_view detail) {
    if (!detail.empty()) text.append(" (").append(detail).append(")");
    return text;
}
}  // namespace

// For code 2, "A.TXT" and detail "busy", what() is "File not found: A.TXT (busy)" and reason() is
// "File not found (busy)".
InOutError::InOutError(int code, const std::string& fileName, std::string_view detail)
    : RunTimeError(withDetail(fileName.empty() ? messageFor(code) : messageFor(code) + ": " + fileName, detail)),
      code_(code),
      reason_(withDetail(messageFor(code), detail)) {}

std::string InOutError::messageFor(int code) {
    switch (code) {
        case kFileNotFound: return "File not found";
        case kAccessDenied: return "File access denied";
        default: return std::string("I/O error ").append(std::to_string(code));
    }
}

int InOutError::codeForErrno(int err, int fallback) {
    switch (err) {
        case ENOENT: return kFileNotFound;
        case ENOTDIR: return kPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return kAccessDenied;
        // Any errno not listed gives the caller's fallback code.
        default: return fallback;
    }
}
