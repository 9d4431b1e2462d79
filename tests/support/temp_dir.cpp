/*
 * Creates a unique folder under the system temp directory and makes it the current folder. The
 * destructor goes back to the previous folder, gives the owner full permissions again (tests strip
 * write permission), and removes the tree, ignoring errors. write and read move bytes unchanged,
 * and a file that cannot be opened reads as empty.
 */
#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <algorithm>
#include <stdexcept>

#include "platform/atomic_file.h"

TempDir::TempDir() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "wordgrid-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why the pattern string is then used as the
    // path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::current_path(path_);
    // A save clears what killed saves left once per program and folder, and a new folder
    // may reuse a removed one's inode: each test starts as a fresh program would.
    forgetClearedTargets();
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    // Write permission must come back before remove_all can delete entries in a folder a test made
    // read-only.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> TempDir::fileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string crlfLines(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (auto line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}
