#pragma once
// The dialog for a new game, or for recording the board as it stands: the start word (or the
// words played already), the two names, who plays each side, and the game's own rules.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game/house_rules.h"
#include "play/game_screen.h"

class QWidget;

struct GameStart {
    QString words;
    QString first;
    QString second;
    std::array<Seat, 2> seats{};
    game::Rules rules;
};

class GameStartDialog {
    Q_DECLARE_TR_FUNCTIONS(GameStartDialog)
public:
    // The dialog, filled from the game open (its names and seats) and the rules chosen last;
    // nothing when cancelled.
    // The Random button asks randomWord for a five-letter word of the dictionary (UTF-8),
    // which may raise the dictionary's error. OK asks check: a start that cannot be keeps
    // the dialog open with the reason beside its fields, and a word the dictionary lacks is
    // confirmed first.
    static std::optional<GameStart> ask(QWidget* parent, const GameScreen& current, const game::Rules& lastRules,
                                        const std::function<std::string()>& randomWord,
                                        const std::function<StartCheck(const GameStart&)>& check, bool fromBoard);

    // The choices for a side: a person, or the computer at each level, in the player's language.
    static QStringList seatChoices();
    static Seat seatOfChoice(int choice);
    static int choiceOfSeat(Seat seat);

    // The rules in a sentence each, as Help shows those of the game open.
    static QStringList describe(const game::Rules& rules);
};
