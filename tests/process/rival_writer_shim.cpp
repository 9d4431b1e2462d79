// Another program in the same folder, at the worst moment: preloaded, it puts the bytes of
// RIVAL_WORDS under the name RIVAL_FILE the moment the program itself has put a file there
// (by a rename or a link), before the program could read its own file back. With
// RIVAL_AT_FSYNC set, it does so instead at the program's first fsync (a durable save
// flushing its new file, before it is put in place), as a program that does not wait for
// the file's lock would.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using RenameFunction = int (*)(const char*, const char*);
using LinkatFunction = int (*)(int, const char*, int, const char*, int);

RenameFunction realRename() {
    static auto function = reinterpret_cast<RenameFunction>(dlsym(RTLD_NEXT, "rename"));
    return function;
}

void putRivalWords(const char* path) {
    const char* words = std::getenv("RIVAL_WORDS");
    if (words == nullptr) return;
    const std::string temporary = std::string(path) + ".rival";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const bool written = ::write(fd, words, std::strlen(words)) == static_cast<ssize_t>(std::strlen(words));
    ::close(fd);
    if (!written || realRename()(temporary.c_str(), path) != 0) ::unlink(temporary.c_str());
}

void replaceWhenRivalFile(const char* path) {
    const char* rivalFile = std::getenv("RIVAL_FILE");
    if (rivalFile == nullptr || std::getenv("RIVAL_AT_FSYNC") != nullptr) return;
    const char* slash = std::strrchr(path, '/');
    if (std::strcmp(slash != nullptr ? slash + 1 : path, rivalFile) != 0) return;
    putRivalWords(path);
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
    const int result = realRename()(from, to);
    if (result == 0) replaceWhenRivalFile(to);
    return result;
}

extern "C" int fsync(int fd) {
    static auto realFsync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    static bool done = false;
    const char* rivalFile = std::getenv("RIVAL_FILE");
    if (!done && rivalFile != nullptr && std::getenv("RIVAL_AT_FSYNC") != nullptr) {
        done = true;
        putRivalWords(rivalFile);
    }
    return realFsync(fd);
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    static auto realLinkat = reinterpret_cast<LinkatFunction>(dlsym(RTLD_NEXT, "linkat"));
    const int result = realLinkat(fromFolder, from, toFolder, to, flags);
    if (result == 0 && toFolder == AT_FDCWD) replaceWhenRivalFile(to);
    return result;
}
