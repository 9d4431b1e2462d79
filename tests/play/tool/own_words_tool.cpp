// Changes the player's own words in the current folder as the game window does, for the
// tests that kill it midway:  own_words_tool accept|strike|take-back WORD  (UTF-8).

#include <iostream>
#include <string>

#include "platform/cp1251.h"
#include "play/own_words.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string command = argv[1];
    const std::string word = cp1251::toUpper(cp1251::fromUtf8(argv[2]));
    try {
        OwnWords words;
        if (command == "accept")
            words.accept(word);
        else if (command == "strike")
            words.strike(word);
        else if (command == "take-back")
            words.takeBack(word);
        else
            return 2;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
