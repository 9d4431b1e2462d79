// A full device for a program run as a process: preloaded, it lets the program write
// FULL_DEVICE_ROOM bytes in all to regular files other than its standard streams; the
// write that reaches the limit is cut short and every later one fails with ENOSPC, as on
// a disk that has filled up.

#include <dlfcn.h>
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

using WriteFunction = ssize_t (*)(int, const void*, size_t);

long long roomLeft() {
    static long long room = [] {
        const char* text = std::getenv("FULL_DEVICE_ROOM");
        return text ? std::atoll(text) : -1;
    }();
    return room;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    static auto realWrite = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
    struct stat info {};
    static long long written = 0;
    if (fd > STDERR_FILENO && roomLeft() >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        long long room = roomLeft() - written;
        if (room <= 0) {
            errno = ENOSPC;
            return -1;
        }
        if (static_cast<long long>(size) > room) size = static_cast<size_t>(room);
        ssize_t n = realWrite(fd, data, size);
        if (n > 0) written += n;
        return n;
    }
    return realWrite(fd, data, size);
}
