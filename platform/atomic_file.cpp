#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace {

constexpr unsigned kNewFileMode = 0644;  // the system's mask of the user applies
constexpr int kNameAttempts = 100;
constexpr std::string_view kTemporaryMark = ".tmp-";
// Kept free after NAME in a hidden name, for ".tmp-PID-N": two numbers of ten digits at most.
constexpr std::size_t kSuffixRoom = kTemporaryMark.size() + 10 + 1 + 10;

// An unnamed file needs /proc to be given a name at the end.
bool canNameUnnamedFiles() {
    static const bool available = ::access("/proc/self/fd", X_OK) == 0;
    return available;
}

std::string pathOfDescriptor(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

int closeChecked(int& fd) {
    int err = ::close(fd) == 0 ? 0 : errno;
    fd = -1;
    return err;
}

void closeQuietly(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// A write past the file-size limit would end the program by SIGXFSZ without a word; ignored,
// the write fails with EFBIG and the save says so. A handler the program set stays.
void ignoreFileSizeSignal() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (::sigaction(SIGXFSZ, nullptr, &current) != 0) return;
        if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL) return;
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, nullptr);
    });
}

// Flushes the folder's entries to the disk. A folder that cannot be opened for it (one the
// user may write but not read), or a file system that cannot flush folders, is no failure.
int flushFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err == EINVAL ? 0 : err;
}

std::size_t longestNameIn(const std::string& folder) {
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : std::size_t{NAME_MAX};
}

std::string baseNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What every hidden name of target starts with, its folder included: "DIR/.NAME.tmp-".
// NAME is cut, at the start of a UTF-8 character, where the whole name would not fit.
std::string hiddenStem(const std::string& target, std::size_t longest) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string name = baseNameOf(target);
    const std::size_t room = longest > 1 + kSuffixRoom ? longest - 1 - kSuffixRoom : 1;
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return folder + "." + name + std::string(kTemporaryMark);
}

std::string hiddenName(const std::string& target, std::size_t longest) {
    static std::atomic<unsigned> counter{0};
    return hiddenStem(target, longest) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// The process named by the rest of a hidden name, "PID-N"; nothing for any other text.
std::optional<pid_t> ownerOf(std::string_view rest) {
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
    auto digitsOnly = [](std::string_view s) { return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    if (!digitsOnly(rest.substr(0, dash)) || !digitsOnly(rest.substr(dash + 1))) return std::nullopt;
    long long pid = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
    if (ec != std::errc() || pid <= 0 || pid > INT_MAX) return std::nullopt;
    return static_cast<pid_t>(pid);
}

bool processEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Every program locks its temporary file while it has it: a file locked now is still in
// use, perhaps by a program whose process numbers this one cannot see.
bool heldByAProgram(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return true;  // gone, or not such a file
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno != EACCES;  // a file this user may not read goes by its process alone
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

std::vector<std::string> leftTemporaries(const std::string& target, std::size_t longest) {
    std::vector<std::string> left;
    const std::string stem = hiddenStem(target, longest);
    const std::size_t slash = stem.rfind('/');
    const std::string folderPart = slash == std::string::npos ? std::string() : stem.substr(0, slash + 1);
    const std::string_view namePart = std::string_view(stem).substr(folderPart.size());
    DIR* dir = ::opendir(folderOf(target).c_str());
    if (dir == nullptr) return left;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (!name.starts_with(namePart)) continue;
        const std::optional<pid_t> owner = ownerOf(name.substr(namePart.size()));
        if (!owner || !processEnded(*owner)) continue;
        std::string path = folderPart + std::string(name);
        if (!heldByAProgram(path)) left.push_back(std::move(path));
    }
    ::closedir(dir);
    std::sort(left.begin(), left.end());
    return left;
}

// What this program knows of the folders it saves into, by the folder's device and inode:
// the longest name each takes, and the targets already cleared of left temporary files.
// A search saves its work files dozens of times; the folder is read and its file system
// asked once.
struct FolderFacts {
    std::size_t longestName = NAME_MAX;
    std::set<std::string> clearedTargets;
};

std::mutex foldersMutex;
std::map<std::pair<dev_t, ino_t>, FolderFacts>& knownFolders() {
    static std::map<std::pair<dev_t, ino_t>, FolderFacts> folders;
    return folders;
}

// The longest name of target's folder; at this program's first save of target, what
// killed saves of it left behind goes.
std::size_t prepareFolderFor(const std::string& target, bool clear) {
    const std::string folder = folderOf(target);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return longestNameIn(folder);
    std::size_t longest = 0;
    bool firstSave = false;
    {
        std::lock_guard lock(foldersMutex);
        auto [at, isNew] = knownFolders().try_emplace({info.st_dev, info.st_ino});
        if (isNew) at->second.longestName = longestNameIn(folder);
        longest = at->second.longestName;
        if (clear) firstSave = at->second.clearedTargets.insert(baseNameOf(target)).second;
    }
    if (firstSave)
        for (const std::string& path : leftTemporaries(target, longest)) ::unlink(path.c_str());
    return longest;
}

std::mutex faultsMutex;
std::atomic<bool> faultsSet{false};
std::function<int(SaveStep, const std::string&)>& faultsForTesting() {
    static std::function<int(SaveStep, const std::string&)> faults;
    return faults;
}

}  // namespace

void setSaveFaultsForTesting(std::function<int(SaveStep, const std::string& target)> faults) {
    std::lock_guard lock(faultsMutex);
    faultsSet = static_cast<bool>(faults);
    faultsForTesting() = std::move(faults);
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string shownFolderOf(const std::string& path) {
    const std::string folder = folderOf(path);
    char resolved[PATH_MAX];
    return ::realpath(folder.c_str(), resolved) != nullptr ? std::string(resolved) : folder;
}

std::string hiddenNameBeside(const std::string& target) { return hiddenName(target, prepareFolderFor(target, false)); }

std::vector<std::string> leftTemporariesOf(const std::string& target) {
    return leftTemporaries(target, prepareFolderFor(target, false));
}

void removeLeftTemporaries(const std::string& target) {
    for (const std::string& path : leftTemporariesOf(target)) ::unlink(path.c_str());
}

void forgetClearedTargets() {
    std::lock_guard lock(foldersMutex);
    knownFolders().clear();
}

int AtomicFile::stepFails(SaveStep step) {
    failedStep_ = step;
    if (!faultsSet) return 0;
    std::function<int(SaveStep, const std::string&)> faults;
    {
        std::lock_guard lock(faultsMutex);
        faults = faultsForTesting();
    }
    return faults ? faults(step, target_) : 0;
}

int AtomicFile::open(const std::string& target, Durability durability, Replace replace) {
    discard();
    target_ = target;
    durable_ = durability == Durability::Durable;
    mustBeNew_ = replace == Replace::Never;
    targetExisted_ = false;
    folderRefused_ = false;
    ignoreFileSizeSignal();
    if (int err = stepFails(SaveStep::Open); err != 0) return err;
    struct stat old {};
    bool replacesFile = false;
    if (::lstat(target.c_str(), &old) == 0) {
        targetExisted_ = true;
        if (mustBeNew_) return EEXIST;
        if (S_ISDIR(old.st_mode)) return EISDIR;
        if (S_ISREG(old.st_mode)) {
            if (::access(target.c_str(), W_OK) != 0) return errno;
            replacesFile = true;
        }
    } else if (errno != ENOENT) {
        return errno;
    }
    // What killed saves of this file left goes at this program's first save of it, so it
    // never piles up.
    longestName_ = prepareFolderFor(target, true);
    const std::string folder = folderOf(target);
    int err = 0;
    if (canNameUnnamedFiles()) {
        fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, kNewFileMode);
        if (fd_ < 0) err = errno;
    }
    // File systems without unnamed files say so in several ways; a named file serves then.
    if (fd_ < 0 && (err == 0 || err == EOPNOTSUPP || err == EISDIR || err == EINVAL)) err = openNamed(kNewFileMode);
    if (fd_ < 0) {
        folderRefused_ = err == EACCES || err == EPERM || err == EROFS;
        return err != 0 ? err : EIO;
    }
    // Marks the file as this program's while it is a temporary file; see heldByAProgram.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    // A replaced file keeps its permissions.
    if (replacesFile && ::fchmod(fd_, old.st_mode & 07777) != 0) return fail(errno);
    return 0;
}

int AtomicFile::openNamed(unsigned mode) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = hiddenName(target_, longestName_);
        fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            staged_ = std::move(name);
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

int AtomicFile::write(std::string_view bytes) {
    if (fd_ < 0) return EBADF;
    if (int err = stepFails(SaveStep::Write); err != 0) return err;
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int AtomicFile::finish() {
    if (fd_ < 0) return held_ >= 0 ? 0 : EBADF;
    if (durable_) {
        if (int err = stepFails(SaveStep::FlushFile); err != 0) return fail(err);
        if (::fsync(fd_) != 0) return fail(errno);
    }
    // A second descriptor keeps the file (and its lock) once the writing one is closed,
    // whose close reports a failed write on some file systems.
    if (int err = stepFails(SaveStep::Close); err != 0) return fail(err);
    held_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (held_ < 0) return fail(errno);
    if (int err = closeChecked(fd_); err != 0) return fail(err);
    return 0;
}

int AtomicFile::nameNow() {
    if (fd_ >= 0 || held_ < 0) return EBADF;
    if (!staged_.empty()) return 0;
    if (int err = stepFails(SaveStep::Name); err != 0) return err;
    const std::string self = pathOfDescriptor(held_);
    int err = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && err == EEXIST; ++attempt) {
        std::string name = hiddenName(target_, longestName_);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            staged_ = std::move(name);
            err = 0;
        } else {
            err = errno;
        }
    }
    return err;
}

int AtomicFile::place() {
    if (fd_ >= 0 || held_ < 0) return EBADF;
    // How to go back should the folder's flush fail: a durable save is all or nothing.
    enum class Undo { Nothing, Unlink, SwapBack } undo = Undo::Nothing;
    // A name that was free at open is taken by a link, which never replaces a file put
    // there meanwhile; a name taken at open is not tried, the link would fail.
    if (staged_.empty() && (!targetExisted_ || mustBeNew_)) {
        if (int err = stepFails(SaveStep::Place); err != 0) return err;
        if (::linkat(AT_FDCWD, pathOfDescriptor(held_).c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) == 0)
            undo = Undo::Unlink;
        else if (errno != EEXIST || mustBeNew_)
            return errno;
    } else if (mustBeNew_) {
        // Named from the start, where the system has no unnamed files.
        if (int err = stepFails(SaveStep::Place); err != 0) return err;
        if (::link(staged_.c_str(), target_.c_str()) != 0) return errno;
        ::unlink(staged_.c_str());
        staged_.clear();
        undo = Undo::Unlink;
    }
    if (undo == Undo::Nothing) {
        if (int err = nameNow(); err != 0) return err;
        if (int err = stepFails(SaveStep::Place); err != 0) return err;
        // A durable save swaps the names, so that the old file can come back; where the
        // file system cannot swap them (or the old file has gone), a rename serves.
        int err = ENOSYS;
        if (durable_)
            err = ::renameat2(AT_FDCWD, staged_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0 ? 0 : errno;
        if (err == 0) {
            undo = Undo::SwapBack;  // staged_ names the old file now
        } else if (err == EINVAL || err == ENOSYS || err == EOPNOTSUPP || err == ENOENT) {
            if (::rename(staged_.c_str(), target_.c_str()) != 0) return errno;
            staged_.clear();
        } else {
            return err;
        }
    }
    if (!durable_) return 0;
    int err = stepFails(SaveStep::FlushFolder);
    if (err == 0) err = flushFolder(folderOf(target_));
    if (err == 0) {
        if (undo == Undo::SwapBack) ::unlink(staged_.c_str());
        staged_.clear();
        return 0;
    }
    // The new file may never reach the disk: the name goes back to what it was.
    if (undo == Undo::Unlink) ::unlink(target_.c_str());
    if (undo == Undo::SwapBack) ::renameat2(AT_FDCWD, staged_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE);
    return err;
}

int AtomicFile::replaceTarget() {
    int err = place();
    if (err == 0) closeQuietly(held_);
    return err;
}

int AtomicFile::commit(int* readBack) {
    int err = finish();
    if (err == 0) err = place();
    if (err == 0 && readBack != nullptr) {
        if (::lseek(held_, 0, SEEK_SET) != 0) {
            err = errno;
        } else {
            ::flock(held_, LOCK_UN);
            *readBack = held_;
            held_ = -1;
        }
    }
    discard();  // once in place, nothing is left to remove
    return err;
}

void AtomicFile::discard() {
    closeQuietly(fd_);
    // The name goes while the file is still locked, so no one else takes it for left over.
    if (!staged_.empty()) ::unlink(staged_.c_str());
    staged_.clear();
    closeQuietly(held_);
}

int AtomicFile::fail(int err) {
    discard();
    return err;
}
