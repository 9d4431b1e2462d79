/*
 * Passes the arguments after the program name to runWordlists and returns its status.
 */
#include <iostream>

#include "tools/wordlists/command_line.h"

int main(int argc, char** argv) {
    return wordlists::runWordlists(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
