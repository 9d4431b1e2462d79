/*
 * Reads the player's accepted and struck lists from UTF-8 files and turns them into sorted,
 * deduplicated, upper-case Windows-1251 words. It writes them back in lower case through an atomic
 * file. Each change saves the lists and rebuilds the word files from the dictionary file with the
 * lists applied. The order of these steps is set so that a kill between them leaves something
 * apply() completes, or the word where it was. On reading, a word found in both lists is taken out
 * of the accepted list.
 */
#include "play/own_words.h"

#include <algorithm>
#include <cstring>

#include "dictionary/word_file_pair.h"
#include "lexicon/word_index.h"
#include "platform/atomic_file.h"
#include "platform/cp1251.h"
#include "platform/text_fields.h"
#include "platform/whole_file.h"
#include "platform/word_file_bounds.h"
#include "state/program_settings.h"

namespace {

constexpr char kUpperYe = '\xC5';

// A line of the word files that is a word: the programs read no other.
bool isWordLine(std::string_view line) {
    // Only lines made wholly of upper-case letters, and at least the shortest word's length,
    // count. readList() checks the longest-word limit on its own.
    return line.size() >= lexicon::kShortestWord && std::all_of(line.begin(), line.end(), cp1251::isUpperLetter);
}

// The words of a list file: UTF-8, one word a line; none when there is no file.
std::vector<std::string> readList(const std::string& file) {
    std::vector<std::string> words;
    if (!stampOf(file)) return words;
    const std::string text = readWholeFile(file, kLargestOwnList);
    std::size_t lineNo = 0;
    for (std::string_view line : splitFields(text, '\n')) {
        ++lineNo;
        // A CRLF line end is accepted by dropping its carriage return before decoding.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // One line that is not UTF-8 fails the whole read, naming the file and the line, counted
        // from one.
        if (!cp1251::decodeUtf8(line)) throw RunTimeError(file + ":" + std::to_string(lineNo) + ": not UTF-8 text");
        std::string upper = cp1251::toUpper(cp1251::fromUtf8(line));
        // Both cases of Ё become kUpperYe, so that a word spelt with either letter reads the same.
        std::replace_if(upper.begin(), upper.end(), [](char c) {
            return static_cast<unsigned char>(c) == cp1251::kUpperYo || static_cast<unsigned char>(c) == cp1251::kLowerYo;
        }, kUpperYe);
        if (isWordLine(upper) && upper.size() <= lexicon::kLongestWord) words.push_back(std::move(upper));
    }
    // Sorting and removing duplicates lets holds() use a binary search and with() keep the order.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

bool holds(const std::vector<std::string>& words, const std::string& word) {
    return std::binary_search(words.begin(), words.end(), word);
}

std::vector<std::string> with(std::vector<std::string> words, const std::string& word) {
    // Inserting at the lower bound keeps the list sorted, and a word already present is not added
    // twice.
    if (!holds(words, word)) words.insert(std::lower_bound(words.begin(), words.end(), word), word);
    return words;
}

std::vector<std::string> without(std::vector<std::string> words, const std::string& word) {
    std::erase(words, word);
    return words;
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

OwnWords::OwnWords(std::string folder) : folder_(std::move(folder)) {}

std::string OwnWords::path(std::string_view name) const {
    // For the default folder "." the bare file name is used.
    return folder_ == "." ? std::string(name) : folder_ + "/" + std::string(name);
}

OwnWordLists OwnWords::lists() const {
    OwnWordLists lists{readList(path(kAcceptedWordsFile)), readList(path(kStruckWordsFile))};
    // Taking struck words out of the accepted list makes a word found in both count as struck.
    std::erase_if(lists.accepted, [&](const std::string& word) { return holds(lists.struck, word); });
    return lists;
}

void OwnWords::save(std::string_view name, const std::vector<std::string>& words) const {
    std::string text;
    for (const std::string& word : words) {
        std::string lower = word;
        std::transform(lower.begin(), lower.end(), lower.begin(), cp1251::toLower);
        text += cp1251::toUtf8(lower) + '\n';
    }
    const std::string file = path(name);
    AtomicFile out;
    // The open, write and commit steps stop at the first nonzero error, which is reported through
    // strerror with the file's name.
    int err = out.open(file, AtomicFile::Durability::Durable);
    if (err == 0) err = out.write(text);
    if (err == 0) err = out.commit();
    if (err != 0) throw RunTimeError(file + ": cannot save the words: " + std::strerror(err));
}

bool OwnWords::rebuild(const OwnWordLists& lists, const std::vector<std::string>& added,
                       const std::vector<std::string>& dropped) const {
    settleWordFiles(folder_);
    const std::string dictionary = path(kDictionaryFile);
    if (!stampOf(dictionary)) return false;
    const WordFileBounds bounds;
    // The read is capped at the word-file bounds' byte count plus two bytes for every line.
    const std::string text = readWholeFile(dictionary, bounds.bytes + 2 * bounds.lines);
    std::vector<std::string> words;
    for (std::string_view line : splitFields(text, '\n')) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (isWordLine(line)) words.emplace_back(line);
    }
    sortWords(words);
    std::vector<std::string> changed = withChanges(words, joined(lists.accepted, added), joined(lists.struck, dropped));
    // Nothing is written when the lists leave the dictionary's words unchanged, and false reports
    // this.
    if (changed == words) return false;
    writeWordFiles(changed, folder_);
    return true;
}

void OwnWords::accept(const std::string& word) {
    const OwnWordLists before = lists();
    // Out of the struck words first: a kill before the next save leaves the word in neither.
    const OwnWordLists after{with(before.accepted, word), without(before.struck, word)};
    // The struck list is saved only when the word was actually taken out of it.
    if (after.struck != before.struck) save(kStruckWordsFile, after.struck);
    save(kAcceptedWordsFile, after.accepted);
    rebuild(after, {}, {});
}

void OwnWords::strike(const std::string& word) {
    const OwnWordLists before = lists();
    // Struck first: until the next save the word is in both lists, and so counts as struck.
    const OwnWordLists after{without(before.accepted, word), with(before.struck, word)};
    save(kStruckWordsFile, after.struck);
    if (after.accepted != before.accepted) save(kAcceptedWordsFile, after.accepted);
    rebuild(after, {}, {});
}

void OwnWords::takeBack(const std::string& word) {
    const OwnWordLists before = lists();
    if (holds(before.accepted, word)) {
        const OwnWordLists after{without(before.accepted, word), before.struck};
        // The files lose the word before the list does, so a kill in between leaves the word still
        // accepted, and apply() puts it back into the files.
        rebuild(after, {}, {word});
        save(kAcceptedWordsFile, after.accepted);
    } else if (holds(before.struck, word)) {
        const OwnWordLists after{before.accepted, without(before.struck, word)};
        // The word goes in as an added word, so the files hold it again before the struck list is
        // saved without it.
        rebuild(after, {word}, {});
        save(kStruckWordsFile, after.struck);
    }
}

bool OwnWords::apply() {
    // What a killed save of a list left goes first.
    for (std::string_view name : {kAcceptedWordsFile, kStruckWordsFile}) removeLeftTemporaries(path(name));
    const OwnWordLists now = lists();
    // With both lists empty there is nothing to apply, so the word files stay as they are.
    if (now.accepted.empty() && now.struck.empty()) return false;
    return rebuild(now, {}, {});
}
