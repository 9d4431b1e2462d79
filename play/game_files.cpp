/*
 * Names and places game files. A new game's file joins the local date and time with both players'
 * names, each with slashes and control bytes turned to '_' and cut to 32 UTF-8 characters, and
 * puts a counter before the suffix while taken() reports the name in use. The other functions add
 * the suffix to a name with no extension, put a file at the front of the recent list, and check
 * whether a file's folder can be written.
 */
#include "play/game_files.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>


namespace {

// A name as part of a file name: no slash or control character, and not too long to read.
// Names are UTF-8 already; the cut falls between characters.
std::string fileNamePart(const std::string& name) {
    constexpr std::size_t kLongest = 32;
    std::string part;
    std::size_t characters = 0;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of the form 10xxxxxx continue a character, so only lead bytes are counted; the
        // 33rd lead byte ends the loop before it is copied, so no character is split.
        if ((byte & 0xC0) != 0x80 && ++characters > kLongest) break;
        part += byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' ? '_' : c;
    }
    return part;
}

}  // namespace

std::string newGameFile(const std::string& folder, const std::array<std::string, 2>& names, std::time_t when,
                        const std::function<bool(const std::string&)>& taken) {
    std::tm local{};
    localtime_r(&when, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H-%M", &local);
    const std::string stem = (std::filesystem::path(folder) / (std::string(date) + ' ' + fileNamePart(names[0]) +
                                                               " \u2013 " + fileNamePart(names[1])))
                                 .string();
    std::string file = stem + std::string(kGameSuffix);
    // The counter starts at 2: the first clash gives "stem (2).wordgrid".
    for (int n = 2; taken(file); ++n) file = stem + " (" + std::to_string(n) + ")" + std::string(kGameSuffix);
    return file;
}

std::string withGameSuffix(const std::string& file) {
    const std::filesystem::path path(file);
    return path.has_extension() ? file : file + std::string(kGameSuffix);
}

std::vector<std::string> recentAfter(std::vector<std::string> recent, const std::string& file) {
    std::erase(recent, file);
    recent.insert(recent.begin(), file);
    if (recent.size() > kRecentGames) recent.resize(kRecentGames);
    return recent;
}

FilePlace placeOf(const std::string& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return FilePlace::NotAFile;
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // A bare file name has an empty parent; "." makes access check the working folder instead.
    if (folder.empty()) folder = ".";
    return ::access(folder.c_str(), W_OK) == 0 ? FilePlace::Writable : FilePlace::FolderReadOnly;
}
