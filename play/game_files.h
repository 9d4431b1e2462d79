#pragma once
// Where a player's games are kept and what their files are called: a new game gets a file
// of its own, named by its date and players so that a list of them reads well; a game saved
// under another name gets the games' suffix; the games played last come first.

#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Game files end in this; files of earlier versions (any name) still open.
inline constexpr std::string_view kGameSuffix = ".wordgrid";
inline constexpr std::size_t kRecentGames = 8;

// A new game's file in the folder: "2026-12-17 21-45 Анна – Борис.wordgrid", with " (2)" and
// so on before the suffix while the name is taken.
std::string newGameFile(const std::string& folder, const std::array<std::string, 2>& names, std::time_t when,
                        const std::function<bool(const std::string&)>& taken);

// The name the player chose, with the suffix added when it has none.
std::string withGameSuffix(const std::string& file);

// The games played last, most recent first, after this one was opened or saved: it goes in
// front, once, and the list keeps its length.
std::vector<std::string> recentAfter(std::vector<std::string> recent, const std::string& file);

// Where a game's file could not be saved, said when the game opens: its folder cannot be
// written, or it is no file at all.
enum class FilePlace { Writable, FolderReadOnly, NotAFile };
FilePlace placeOf(const std::string& file);
