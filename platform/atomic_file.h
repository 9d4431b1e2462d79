#pragma once
// A file that replaces its target only when complete. The bytes go to a temporary file
// in the target's folder, and the rename that puts it in place replaces whatever stood
// under the name (a symlink included, which is never written through). Until then the
// old file stays as it was, and a failure or a discarded file leaves nothing behind.
//
// Where the system allows, the temporary file has no name while it is written: it is
// linked straight to the target's name when nothing stands there, and otherwise gets a
// hidden name beside the target just before the rename. A program killed in that moment
// leaves the hidden name behind; each program removes what killed saves left beside a
// target at its first save of that target, once the process that made it has ended.
// Where the system has no unnamed files, the temporary file has its hidden name from the
// start, and is removed the same way.
//
// A durable save is complete only when the file and its folder are on the disk: should
// the folder's flush fail after the rename, the old file is put back where the system
// allows (an exchange of the two names), and the save fails with the folder's error.
//
// A write past the process's file-size limit fails with EFBIG rather than ending the
// program: the first save sets SIGXFSZ to be ignored, unless the program handles it.
//
// The calls return 0 or the system's errno for the failure.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The steps of a save, as failedStep() names them and as a test may make them fail.
enum class SaveStep {
    Open,         // checking the target and opening the temporary file
    Write,        // writing the bytes
    FlushFile,    // a durable file's flush to the disk
    Close,        // closing the written file
    Name,         // giving the finished file its hidden name
    Place,        // the rename or link that puts it under the target's name
    FlushFolder,  // a durable save's flush of the folder, after the file is in place
};

class AtomicFile {
public:
    // Durable files are flushed to the disk before they replace the target, so that a
    // crash of the machine leaves the old file or the new one, never an empty one.
    enum class Durability { Volatile, Durable };
    // Whether the file may replace one that stands under the name: a file that must be new
    // fails with EEXIST, at open or when it would be put in place, if one is there.
    enum class Replace { Allowed, Never };

    AtomicFile() = default;
    ~AtomicFile() { discard(); }
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Checks that the target could be replaced (a folder cannot, nor a read-only file,
    // which an in-place write could not change either) and opens the temporary file.
    int open(const std::string& target, Durability durability = Durability::Volatile, Replace replace = Replace::Allowed);
    bool isOpen() const { return fd_ >= 0; }
    int write(std::string_view bytes);

    // Completes the temporary file, ready to replace the target: flushed to the disk when
    // durable, and closed for writing.
    int finish();
    // Gives the finished file its hidden name beside the target now rather than at the
    // last moment, so that a program killed before replaceTarget leaves it to be found.
    int nameNow();
    // Puts the finished file in place of the target.
    int replaceTarget();
    // finish and replaceTarget; on failure the file is discarded. With readBack, hands
    // over a descriptor (closed by the caller) that reads the new file from its start:
    // the bytes written here, even should another program replace the target meanwhile.
    int commit(int* readBack = nullptr);
    // Drops the temporary file; the target is untouched.
    void discard();

    const std::string& target() const { return target_; }
    // After a failed open: whether it was the target's folder that refused a new file,
    // rather than the target itself.
    bool folderRefused() const { return folderRefused_; }
    // After a failure: the step that failed.
    SaveStep failedStep() const { return failedStep_; }

private:
    int openNamed(unsigned mode);
    int place();  // replaceTarget, keeping the file open
    int placeDurably();
    int fail(int err);
    int stepFails(SaveStep step);  // the test's fault for the step, recorded as the failed step

    std::string target_;
    std::string staged_;  // the temporary file's hidden name, once it has one
    int fd_ = -1;         // the temporary file, open for writing until finished
    int held_ = -1;       // the temporary file from its start until it replaces the target
    bool durable_ = false;
    bool mustBeNew_ = false;
    bool targetExisted_ = false;  // a file stood under the name at open: no link can take it
    bool folderRefused_ = false;
    std::size_t longestName_ = 255;  // the longest name the target's folder takes
    SaveStep failedStep_ = SaveStep::Open;
};

// For tests: called at each step of every save before the step is taken (FlushFolder:
// once the file is in place, in place of the flush's result) with the target as the save
// names it; a nonzero errno makes the step fail with it. An empty function takes it away.
void setSaveFaultsForTesting(std::function<int(SaveStep, const std::string& target)> faults);

// The folder part of a path: "." for a bare name.
std::string folderOf(const std::string& path);
// The folder a file name lies in, as the user knows it: its full path where it can be found.
std::string shownFolderOf(const std::string& path);

// A fresh hidden name beside target for a temporary file: ".NAME.tmp-PID-N", with NAME
// cut short where the whole would be longer than the file system allows for a name.
std::string hiddenNameBeside(const std::string& target);

// The hidden temporary names beside target left by programs that ended before they
// could rename or remove them: the process named in them has ended and no program holds
// the file open as its temporary file. Paths as target is given.
std::vector<std::string> leftTemporariesOf(const std::string& target);
// Removes those names.
void removeLeftTemporaries(const std::string& target);
// For tests: forgets which targets this program has already cleared of left temporary
// files, as if it had just started, so that its next save of each clears them again.
void forgetClearedTargets();
