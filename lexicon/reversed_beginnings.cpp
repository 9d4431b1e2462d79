#include "lexicon/reversed_beginnings.h"

#include <string>
#include <vector>

namespace lexicon {

std::optional<WordIndex> reversedBeginnings(const WordIndex& words, std::size_t largestText) {
    // Each node below the root's children is one beginning: walk them all, depth first.
    struct Frame {
        WordIndex::Node node;
        std::size_t depth;  // letters of the beginning, the node's own included
    };
    // A node's letter is its place among its parent's children.
    std::vector<char> letterOf(words.nodeCount());
    for (WordIndex::Node node = 0; node < words.nodeCount(); ++node)
        words.forEachChild(node, [&](char letter, WordIndex::Node child) { letterOf[child] = letter; });
    std::string lines;
    std::string beginning;
    std::vector<Frame> stack;
    const auto pushChildren = [&](WordIndex::Node node, std::size_t depth) {
        words.forEachChild(node, [&](char, WordIndex::Node child) { stack.push_back({child, depth + 1}); });
    };
    pushChildren(WordIndex::kRoot, 0);
    while (!stack.empty()) {
        const Frame frame = stack.back();
        stack.pop_back();
        beginning.resize(frame.depth - 1);
        beginning.push_back(letterOf[frame.node]);
        if (frame.depth >= kShortestWord) {
            lines.append(beginning.rbegin(), beginning.rend());
            lines.push_back('\n');
            if (lines.size() > largestText) return std::nullopt;
        }
        pushChildren(frame.node, frame.depth);
    }
    return WordIndex::build(lines, largestText);
}

}  // namespace lexicon
