#pragma once
// The player's own words: words outside the dictionary they accepted (an opponent's word the
// list lacks), and words of it they struck, never to be offered again. Each is a list in the
// play folder beside the word files, UTF-8 in lower case, one word a line, the lists
// `wordlists` takes with --add and --drop: MYWORDS.TXT and MYDROPS.TXT.
//
// A change rebuilds the pair of word files from the dictionary as it is, with both lists and
// the change, the way `wordlists` writes them: both files whole before either replaces the
// old, so that the solvers read the words too, and a kill at any moment leaves a matching
// pair, or one the next start puts in step. A list is saved before a word goes in or out
// of the word files and after a word taken back has been put back, so that a kill in between
// leaves what apply() completes, or the word where it was.

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kAcceptedWordsFile = "MYWORDS.TXT";
inline constexpr std::string_view kStruckWordsFile = "MYDROPS.TXT";
// Far above any player's list.
inline constexpr std::size_t kLargestOwnList = std::size_t{1} << 20;

// Words in Windows-1251 upper case, in letter order; a word in both lists counts as struck.
struct OwnWordLists {
    std::vector<std::string> accepted;
    std::vector<std::string> struck;
};

class OwnWords {
public:
    explicit OwnWords(std::string folder = ".");

    // The lists as their files hold them; a list that does not read raises RunTimeError
    // naming the file and line. Lines that are no word of 2 to 25 letters А to Я (Ё read
    // as Е) are passed over, as wordlists passes them over.
    OwnWordLists lists() const;

    // Each rebuilds the word files; a failure raises RunTimeError naming the file. The word
    // is a game word: Windows-1251, upper case.
    void accept(const std::string& word);
    void strike(const std::string& word);
    // Out of either list: an accepted word leaves the word files, a struck one comes back.
    void takeBack(const std::string& word);

    // Puts the word files in step with the lists (after the word files were made anew, or a
    // run was killed between a list and the files), and removes what a killed save of a list
    // left; whether the word files changed. Nothing goes into them without a dictionary file.
    bool apply();

private:
    std::string path(std::string_view name) const;
    void save(std::string_view name, const std::vector<std::string>& words) const;
    // Writes the word files from the dictionary with the lists, the added words and without
    // the dropped ones, unless that leaves them as they are; whether it wrote them.
    bool rebuild(const OwnWordLists& lists, const std::vector<std::string>& added,
                 const std::vector<std::string>& dropped) const;

    std::string folder_;
};
