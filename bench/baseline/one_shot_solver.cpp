// The yardstick for a whole `gridsolve --batch --all` run: a plain one-shot solver, as one
// would write it in an afternoon, that reads the same word list into a trie of child
// arrays, finds every move of the default position and prints them in the same form.
//   one_shot_solver MORVIKD6.TXT
// Only the benchmarks use it; it shares no code with the programs on purpose.

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kSide = 5;
// Each row is kSide bytes: letters in 0xC0 to 0xDF and spaces, a space being a cell that can take
// a letter.
const char* const kRows[kSide] = {"     ", "\xca\xce\xd2\xc5\xd0", "\xd1\xcb\xce\xc2\xc0", "\xc3\xce \xce\xd1", "     "};

struct Node {
    // Indexed by the letter byte minus 0xC0, so the 32 entries cover 0xC0 to 0xDF; -1 means no
    // child.
    std::array<int, 32> next;
    bool word = false;
    Node() { next.fill(-1); }
};

// Node 0 is the root and exists before any word is read.
std::vector<Node> trie(1);
char grid[kSide][kSide];

bool isLetter(unsigned char c) { return c >= 0xC0 && c <= 0xDF; }

struct Found {
    std::string marked;
    int row, col;
    std::string path;
    // Longer words sort first, then by text, then by the filled cell; the path is not compared, so
    // one entry stands for each word and cell.
    bool operator<(const Found& o) const {
        if (marked.size() != o.marked.size()) return marked.size() > o.marked.size();
        if (marked != o.marked) return marked < o.marked;
        return std::tie(row, col) < std::tie(o.row, o.col);
    }
};

std::set<Found> found;
// The cells of the walk so far, pushed and popped with word so that both stay the same length.
std::vector<std::pair<int, int>> path;
bool used[kSide][kSide];
// placedAt is -1 until the empty cell gets its letter, then the index of that letter in word;
// emptyRow and emptyCol are main's loop variables, read here.
int emptyRow, emptyCol, placedAt = -1;
std::string word;

void walk(int r, int c, int node);

// Tries every letter that goes on from node in the empty cell.
void place(int node) {
    // The letter goes at the current end of word, and place restores placedAt to -1 after trying
    // all 32 letters.
    placedAt = static_cast<int>(word.size());
    for (int l = 0; l < 32; ++l) {
        const int child = trie[static_cast<std::size_t>(node)].next[static_cast<std::size_t>(l)];
        if (child < 0) continue;
        word.push_back(static_cast<char>(0xC0 + l));
        walk(emptyRow, emptyCol, child);
        word.pop_back();
    }
    placedAt = -1;
}

void walk(int r, int c, int node) {
    used[r][c] = true;
    path.emplace_back(r, c);
    // A word counts only once the empty cell's letter is in it, so the words already on the board
    // are left out.
    if (placedAt >= 0 && trie[static_cast<std::size_t>(node)].word) {
        std::string marked = word, cells;
        // Adding 0x20 moves the placed letter into 0xE0 to 0xFF, which utf8 prints from the 0x430
        // block instead of 0x410, setting it apart.
        marked[static_cast<std::size_t>(placedAt)] = static_cast<char>(static_cast<unsigned char>(marked[static_cast<std::size_t>(placedAt)]) + 0x20);
        for (std::size_t i = 0; i < path.size(); ++i) {
            if (i > 0) cells += ' ';
            cells += std::to_string(path[i].first + 1);
            cells += ',';
            cells += std::to_string(path[i].second + 1);
        }
        Found f{marked, emptyRow + 1, emptyCol + 1, cells};
        auto at = found.find(f);
        // For the same word and cell, the path string that is smaller by plain string comparison
        // wins; coordinates are single digits, so it orders by cell.
        if (at == found.end() || cells < at->path) {
            if (at != found.end()) found.erase(at);
            found.insert(f);
        }
    }
    // Only the four orthogonal neighbours are tried, and a cell already in the walk is skipped.
    const int dr[] = {-1, 0, 0, 1}, dc[] = {0, -1, 1, 0};
    for (int k = 0; k < 4; ++k) {
        const int nr = r + dr[k], nc = c + dc[k];
        if (nr < 0 || nr >= kSide || nc < 0 || nc >= kSide || used[nr][nc]) continue;
        const auto ch = static_cast<unsigned char>(grid[nr][nc]);
        if (isLetter(ch)) {
            const int child = trie[static_cast<std::size_t>(node)].next[ch - 0xC0];
            if (child < 0) continue;
            word.push_back(static_cast<char>(ch));
            walk(nr, nc, child);
            word.pop_back();
        } else if (nr == emptyRow && nc == emptyCol && placedAt < 0) {
            place(node);
        }
    }
    path.pop_back();
    used[r][c] = false;
}

std::string utf8(const std::string& cp) {
    std::string out;
    for (unsigned char c : cp) {
        if (c < 0x80) { out += static_cast<char>(c); continue; }
        // Bytes from 0xC0 are mapped to 0x410 plus their offset and bytes from 0xE0 to 0x430, then
        // written as two UTF-8 bytes: 0xC5 becomes 0x415, then 0xD0 0x95.
        const unsigned code = c >= 0xE0 ? 0x430 + (c - 0xE0) : 0x410 + (c - 0xC0);
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: one_shot_solver WORDFILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The length limit of 25 is the kSide * kSide cells a path can visit; any byte outside
        // 0xC0 to 0xDF rejects the line.
        if (line.size() < 2 || line.size() > 25 ||
            !std::all_of(line.begin(), line.end(), [](char c) { return isLetter(static_cast<unsigned char>(c)); }))
            continue;
        int node = 0;
        for (unsigned char c : line) {
            // c is at least 0xC0 here, so the index is 0 to 31.
            int next = trie[static_cast<std::size_t>(node)].next[c - 0xC0];
            if (next < 0) {
                next = static_cast<int>(trie.size());
                trie.emplace_back();  // may move the nodes: the parent is written after
                trie[static_cast<std::size_t>(node)].next[c - 0xC0] = next;
            }
            node = next;
        }
        trie[static_cast<std::size_t>(node)].word = true;
    }
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) grid[r][c] = kRows[r][c];
    // Each blank cell in turn is the one filled, and every cell is a possible start of a word.
    for (emptyRow = 0; emptyRow < kSide; ++emptyRow)
        for (emptyCol = 0; emptyCol < kSide; ++emptyCol) {
            if (grid[emptyRow][emptyCol] != ' ') continue;
            for (int r = 0; r < kSide; ++r)
                for (int c = 0; c < kSide; ++c) {
                    // A word may begin in the empty cell, so place(0) tries every first letter
                    // there.
                    if (r == emptyRow && c == emptyCol) place(0);
                    else if (isLetter(static_cast<unsigned char>(grid[r][c]))) {
                        const int child = trie[0].next[static_cast<unsigned char>(grid[r][c]) - 0xC0];
                        if (child < 0) continue;
                        word.push_back(grid[r][c]);
                        walk(r, c, child);
                        word.pop_back();
                    }
                }
        }
    std::string out;
    for (const Found& f : found) {
        out += utf8(f.marked);
        out += '\t';
        out += std::to_string(f.row);
        out += ',';
        out += std::to_string(f.col);
        out += '\t';
        out += f.path;
        out += '\n';
    }
    // The whole listing is written in one call after the sort the set keeps.
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
