#pragma once
// A file that replaces its target only when complete. The bytes go to a temporary file
// in the target's folder, and the rename that puts it in place replaces whatever stood
// under the name (a symlink included, which is never written through). Until then the
// old file stays as it was, and a failure or a discarded file leaves nothing behind.
// Where the system allows, the temporary file has no name until the very end, so a
// program killed while writing leaves no trace either.
//
// The calls return 0 or the system's errno for the failure.

#include <string>
#include <string_view>

class AtomicFile {
public:
    // Durable files are flushed to the disk before they replace the target, so that a
    // crash of the machine leaves the old file or the new one, never an empty one.
    enum class Durability { Volatile, Durable };

    AtomicFile() = default;
    ~AtomicFile() { discard(); }
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Checks that the target could be replaced (a folder cannot, nor a read-only file,
    // which an in-place write could not change either) and opens the temporary file.
    int open(const std::string& target, Durability durability = Durability::Volatile);
    bool isOpen() const { return fd_ >= 0; }
    int write(std::string_view bytes);

    // Closes the temporary file under a hidden name beside the target, ready to replace it.
    int finish();
    // Renames the finished file over the target.
    int replaceTarget();
    // finish and replaceTarget; on failure the file is discarded.
    int commit();
    // Drops the temporary file; the target is untouched.
    void discard();

    const std::string& target() const { return target_; }

private:
    int openNamed(const std::string& folder, unsigned mode);
    int fail(int err);

    std::string target_;
    std::string staged_;  // the temporary file's name, once it has one
    int fd_ = -1;
    bool anonymous_ = false;
    bool durable_ = false;
};

// A fresh hidden name beside target for a temporary file: ".NAME.tmp-PID-N".
std::string hiddenNameBeside(const std::string& target);
