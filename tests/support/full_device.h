#pragma once
// A device that fills up: while the object lives, a regular file of this process cannot
// grow past the given size, and a write beyond it fails (EFBIG) the way a write to a
// full disk fails. The signal the system sends with it is ignored, as the write's error
// is what the code under test must handle.

#include <signal.h>
#include <sys/resource.h>

#include <cstddef>

class FullDevice {
public:
    explicit FullDevice(std::size_t room) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &limit);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDevice() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousHandler_);
    }
    FullDevice(const FullDevice&) = delete;
    FullDevice& operator=(const FullDevice&) = delete;

private:
    rlimit previous_{};
    sighandler_t previousHandler_ = SIG_DFL;
};
