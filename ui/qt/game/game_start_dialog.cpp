/*
 * Asks, in a modal dialog, how to start a game: a five-letter start word (or, from a board, the
 * words already played), both players' names and seats, and the rules. It returns the gathered
 * GameStart, or nothing on cancel. RulesFields adds the rules' rows to the form and reads them
 * back as game::Rules. On OK, the caller's check runs on a freshly gathered GameStart. The dialog
 * stays open with a reason shown unless the check passes or the player accepts a word that is not
 * in the dictionary. Seat boxes use index 0 for a human and index i for kLevels[i-1].
 */
#include "ui/qt/game/game_start_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <exception>

#include "ui/qt/qt_text.h"
#include "ui/qt/translated.h"

namespace {

// The order sets the seat indices: 1 Beginner, 2 Greedy, 3 Strong. seatOfChoice reads this array
// by index, while choiceOfSeat uses the level's integer value plus one; the two agree when the
// enum's values follow this order from 0.
constexpr players::Level kLevels[] = {players::Level::Beginner, players::Level::Greedy, players::Level::Strong};

QString levelName(players::Level level) {
    switch (level) {
        case players::Level::Beginner: return GameStartDialog::tr("beginner");
        case players::Level::Greedy: return GameStartDialog::tr("greedy");
        case players::Level::Strong: return GameStartDialog::tr("strong");
    }
    // Reached only for a level value outside the three cases, giving an empty name.
    return {};
}

constexpr int kStartWordLength = 5;

// The clock's usual choices, in seconds; 0 for none, and the player's own value last.
constexpr int kClockChoices[] = {0, 30, 60, 120, 180};
// Stored as the data of the "my own time" item, so it cannot be confused with 0 (no clock) or any
// usual time.
constexpr int kOwnClock = -1;

// Whole minutes are named in minutes, anything else in seconds: 120 gives "2 minutes", 90 gives
// "90 seconds".
QString clockText(int seconds) {
    if (seconds % 60 != 0) return GameStartDialog::tr("%n second(s)", nullptr, seconds);
    return GameStartDialog::tr("%n minute(s)", nullptr, seconds / 60);
}

// The rules' part of the dialog: the shortest word, the passes, the clock (a usual time, or
// the player's own in seconds).
class RulesFields {
public:
    // The widgets are parented to the dialog and die with it, so a RulesFields must not be used
    // after its dialog is gone.
    RulesFields(QDialog& dialog, QFormLayout& form, const game::Rules& rules)
        : minLength_(new QComboBox(&dialog)), passes_(new QComboBox(&dialog)), clock_(new QComboBox(&dialog)),
          seconds_(new QSpinBox(&dialog)) {
        minLength_->setObjectName("minLength");
        passes_->setObjectName("passes");
        clock_->setObjectName("clock");
        seconds_->setObjectName("clockSeconds");
        for (int length = game::kShortestMinLength; length <= game::kLongestMinLength; ++length)
            minLength_->addItem(GameStartDialog::tr("%n letter(s) or more", nullptr, length), length);
        // If rules.minLength lies outside the offered range, findData gives -1 and the box starts
        // with no choice.
        minLength_->setCurrentIndex(minLength_->findData(rules.minLength));
        passes_->addItem(GameStartDialog::tr("at any turn"));
        passes_->addItem(GameStartDialog::tr("only without a move"));
        // Index 1 means Forced and index 0 means Any; rules() reads back the same mapping.
        passes_->setCurrentIndex(rules.passes == game::Passes::Forced ? 1 : 0);
        for (int seconds : kClockChoices)
            clock_->addItem(seconds == 0 ? GameStartDialog::tr("none") : clockText(seconds), seconds);
        clock_->addItem(GameStartDialog::tr("my own time"), kOwnClock);
        seconds_->setRange(game::kShortestClock, game::kLongestClock);
        seconds_->setSuffix(GameStartDialog::tr(" s"));
        // The spin box starts at the last clock, or at 90 seconds when there was none.
        seconds_->setValue(rules.clockSeconds.value_or(90));
        // The last clock is matched against the usual choices, with no clock matching 0 ("none").
        // Any other value, such as 90, selects "my own time", with the spin box already holding
        // 90.
        const int usual = clock_->findData(rules.clockSeconds.value_or(0));
        clock_->setCurrentIndex(usual >= 0 ? usual : clock_->findData(kOwnClock));
        // The spin box counts only for the player's own time. It is set now for the starting
        // choice and again on every change.
        seconds_->setEnabled(clock_->currentData().toInt() == kOwnClock);
        QObject::connect(clock_, &QComboBox::currentIndexChanged, seconds_,
                         [this] { seconds_->setEnabled(clock_->currentData().toInt() == kOwnClock); });
        auto* clockRow = new QHBoxLayout;
        clockRow->addWidget(clock_);
        clockRow->addWidget(seconds_);
        clockRow->addStretch(1);
        form.addRow(GameStartDialog::tr("Words:"), minLength_);
        form.addRow(GameStartDialog::tr("A pass:"), passes_);
        form.addRow(GameStartDialog::tr("Time for a move:"), clockRow);
    }

    // clockSeconds is set only for the player's own time or a positive usual choice; for "none" it
    // keeps game::Rules' default.
    game::Rules rules() const {
        game::Rules rules;
        rules.minLength = minLength_->currentData().toInt();
        rules.passes = passes_->currentIndex() == 1 ? game::Passes::Forced : game::Passes::Any;
        const int clock = clock_->currentData().toInt();
        if (clock == kOwnClock)
            rules.clockSeconds = seconds_->value();
        else if (clock > 0)
            rules.clockSeconds = clock;
        return rules;
    }

private:
    QComboBox* minLength_;
    QComboBox* passes_;
    QComboBox* clock_;
    QSpinBox* seconds_;
};

}  // namespace

std::optional<GameStart> GameStartDialog::ask(QWidget* parent, const GameScreen& current, const game::Rules& lastRules,
                                              const std::function<std::string()>& randomWord,
                                              const std::function<StartCheck(const GameStart&)>& check, bool fromBoard) {
    QDialog dialog(parent);
    dialog.setWindowTitle(fromBoard ? tr("Record the game on the board") : tr("New game"));
    dialog.setObjectName("gameStart");
    auto* words = new QLineEdit(&dialog);
    auto* first = new QLineEdit(&dialog);
    auto* second = new QLineEdit(&dialog);
    words->setObjectName("words");
    first->setObjectName("first");
    second->setObjectName("second");
    // Names come from the current game when one is open, otherwise from generic labels. The seats
    // below are taken from current.players in either case.
    if (current.open) {
        first->setText(qtText(current.players[0].name));
        second->setText(qtText(current.players[1].name));
    } else {
        first->setText(tr("Player 1"));
        second->setText(tr("Player 2"));
    }
    auto* form = new QFormLayout;
    if (fromBoard) {
        words->setPlaceholderText(tr("separated by blanks; may be left empty"));
        form->addRow(tr("Words played already:"), words);
    } else {
        words->setMaxLength(kStartWordLength);
        auto* random = new QPushButton(tr("Random"), &dialog);
        // Without this, Enter in a line edit could press Random instead of OK.
        random->setAutoDefault(false);
        // randomWord may throw; its message appears in a warning and the field keeps its text.
        QObject::connect(random, &QPushButton::clicked, &dialog, [&] {
            try {
                words->setText(qtText(randomWord()));
            } catch (const std::exception& e) {
                QMessageBox::warning(&dialog, dialog.windowTitle(), QString::fromUtf8(e.what()));
            }
        });
        auto* row = new QHBoxLayout;
        row->addWidget(words);
        row->addWidget(random);
        form->addRow(tr("Start word (five letters):"), row);
    }
    QComboBox* seats[2] = {new QComboBox(&dialog), new QComboBox(&dialog)};
    for (int p = 0; p < 2; ++p) {
        seats[p]->setObjectName(p == 0 ? "firstSeat" : "secondSeat");
        seats[p]->addItems(seatChoices());
        seats[p]->setCurrentIndex(choiceOfSeat(current.players[static_cast<std::size_t>(p)].seat));
    }
    form->addRow(tr("First player:"), first);
    form->addRow(tr("Plays:"), seats[0]);
    form->addRow(tr("Second player:"), second);
    form->addRow(tr("Plays:"), seats[1]);
    const RulesFields rules(dialog, *form, lastRules);
    auto* reason = new QLabel(&dialog);
    reason->setObjectName("reason");
    reason->setWordWrap(true);
    reason->setStyleSheet("color: #a00000");
    reason->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // The widgets are read each time start is called, both for the check and after exec returns,
    // while the dialog still exists.
    auto start = [&] {
        return GameStart{words->text().trimmed(), first->text().trimmed(), second->text().trimmed(),
                         {seatOfChoice(seats[0]->currentIndex()), seatOfChoice(seats[1]->currentIndex())},
                         rules.rules()};
    };
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // Without a check function, a default-built StartCheck is used.
        const StartCheck checked = check ? check(start()) : StartCheck{};
        switch (checked.kind) {
            case StartCheck::Kind::Fine: return dialog.accept();
            case StartCheck::Kind::NotFiveLetters: reason->setText(tr("The start word is five letters А to Я.")); break;
            case StartCheck::Kind::BadNames: reason->setText(translated(checked.reason)); break;
            case StartCheck::Kind::NotInDictionary:
                // The player may override a word missing from the dictionary; answering No keeps
                // the dialog open with the reason shown.
                if (QMessageBox::question(&dialog, dialog.windowTitle(),
                                          tr("%1 is not in the dictionary: start with it anyway?").arg(start().words)) ==
                    QMessageBox::Yes)
                    return dialog.accept();
                reason->setText(tr("%1 is not in the dictionary.").arg(start().words));
                break;
        }
        // Every refused case ends here: the reason appears and focus returns to the words field.
        reason->show();
        words->setFocus();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(reason);
    layout->addWidget(buttons);
    // exec blocks until OK is accepted or the dialog is cancelled or closed.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return start();
}

QStringList GameStartDialog::seatChoices() {
    QStringList choices{tr("Human")};
    for (players::Level level : kLevels) choices << tr("Computer: %1").arg(levelName(level));
    return choices;
}

// Index 0, or any index past the levels, means a human (nullopt). For example, 2 gives kLevels[1],
// Greedy.
Seat GameStartDialog::seatOfChoice(int choice) {
    if (choice <= 0 || choice > static_cast<int>(std::size(kLevels))) return std::nullopt;
    return kLevels[choice - 1];
}

// A human seat (nullopt) maps to 0; a level maps to its integer value plus one.
int GameStartDialog::choiceOfSeat(Seat seat) { return seat ? static_cast<int>(*seat) + 1 : 0; }

QStringList GameStartDialog::describe(const game::Rules& rules) {
    QStringList lines{tr("Words of %n letter(s) or more.", nullptr, rules.minLength),
                      rules.passes == game::Passes::Forced ? tr("A player may pass only without a move.")
                                                           : tr("A player may pass at any turn.")};
    // A clock of 60 reads "1 minute for each move; …", and no clock reads "No clock."
    lines << (rules.clockSeconds ? tr("%1 for each move; a player whose time runs out passes.").arg(clockText(*rules.clockSeconds))
                                 : tr("No clock."));
    return lines;
}
