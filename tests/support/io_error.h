#pragma once
// The run-time error code a piece of code raises, for tests of failing file operations.

#include "platform/run_time_error.h"

// The code of the InOutError that body raises, or 0 when it raises none.
template <class Body>
int inOutErrorCode(Body&& body) {
    try {
        body();
    } catch (const InOutError& e) {
        return e.code();
    }
    return 0;
}
