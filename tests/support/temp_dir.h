#pragma once
// A fresh temporary directory that becomes the current directory for the life of the
// object, since the programs read and write their files in the current directory.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes bytes exactly as given into a file of this directory.
    void write(const std::string& name, std::string_view bytes) const;
    // Reads a whole file of this directory as bytes.
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
    // The names of the files in this directory, sorted: what a run left behind.
    std::vector<std::string> fileNames() const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Joins lines with CR LF after each: the programs' own line format.
std::string crlfLines(std::initializer_list<std::string_view> lines);
