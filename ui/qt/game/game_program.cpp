/*
 * Reads the command line of the windowed game, then either prints help or the version, refuses a
 * bad argument with status 2, or opens the game. It checks for a display, settles the word files
 * in the current directory, sets up the Qt application and shows the game's host. The host's start
 * with the optional file is queued to run only once the event loop is going.
 */
#include "ui/qt/game/game_program.h"

#include <QApplication>
#include <QTimer>
#include <iostream>
#include <string>

#include "cli/terminal_text.h"
#include "dictionary/word_file_pair.h"
#include "ui/qt/application.h"
#include "ui/qt/game/game_host.h"

namespace {

std::string usage(std::string_view name) {
    const std::string program(name);
    return "Usage: " + program + " [FILE]\n"
           "       " + program + " --help | --version\n\n"
           "Opens the game of FILE in its window; without FILE, the game played last, or a new one.\n"
           "The word files are read in the current directory.\n";
}

}  // namespace

int runGameProgram(std::string_view name, std::string_view version, int argc, char** argv) {
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage(name);
            return 0;
        }
        if (arg == "--version") {
            std::cout << name << ' ' << version << '\n';
            return 0;
        }
        // A lone "-" is taken as a file name, not an option. Any argument after a file was taken
        // is refused: with "a.game b.game", the second one finds file non-empty.
        if ((arg.starts_with("-") && arg != "-") || !file.empty()) {
            std::cerr << name << ": " << terminalText(arg.starts_with("-") ? "unknown option '" + arg + "'"
                                                                           : "one game file at a time")
                      << "\n\n"
                      << usage(name);
            return 2;
        }
        file = arg;
    }
    if (!displayAvailable()) {
        std::cerr << name << ": no display to open the window on\n";
        return 1;
    }
    // The word files here may be a pair that a killed wordlists run left out of step.
    settleWordFiles(".");
    QApplication app(argc, argv);
    setUpApplication(name, "Wordgrid", version);
    GameHost host;
    QObject::connect(&host, &GameHost::quitRequested, &app, &QCoreApplication::quit);
    host.present();
    // The zero delay runs start from inside exec, after present() has shown the window. Without
    // FILE an empty QString is passed. The host is captured by reference, and it lives until exec
    // returns.
    QTimer::singleShot(0, &host, [&host, file] { host.start(QString::fromLocal8Bit(file.c_str())); });
    return QApplication::exec();
}
