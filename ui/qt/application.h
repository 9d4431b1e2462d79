#pragma once
// What every program's Qt application is set up with: its names and version, the icon, the
// fonts the windows name, and the translations of the player's language: the windows' own
// and Qt's (its dialogs and standard buttons).

#include <QIcon>
#include <string_view>

// The programs' icon, compiled into the front end.
QIcon applicationIcon();

void setUpApplication(std::string_view name, std::string_view title, std::string_view version);

// The windows' texts in the player's language, and Qt's own; the English of the sources, with
// its plural forms, for any other language.
void installTranslations();

// Qt aborts when it finds no display; without one the user is told what does work.
bool displayAvailable();
