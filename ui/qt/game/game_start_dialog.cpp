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
#include <QVBoxLayout>
#include <exception>


namespace {

constexpr players::Level kLevels[] = {players::Level::Beginner, players::Level::Greedy, players::Level::Strong};

QString levelName(players::Level level) {
    switch (level) {
        case players::Level::Beginner: return GameStartDialog::tr("beginner");
        case players::Level::Greedy: return GameStartDialog::tr("greedy");
        case players::Level::Strong: return GameStartDialog::tr("strong");
    }
    return {};
}

QString qtText(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

constexpr int kStartWordLength = 5;

}  // namespace

std::optional<GameStart> GameStartDialog::ask(QWidget* parent, const GameScreen& current,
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
        random->setAutoDefault(false);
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
    auto* reason = new QLabel(&dialog);
    reason->setObjectName("reason");
    reason->setWordWrap(true);
    reason->setStyleSheet("color: #a00000");
    reason->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    auto start = [&] {
        return GameStart{words->text().trimmed(), first->text().trimmed(), second->text().trimmed(),
                         {seatOfChoice(seats[0]->currentIndex()), seatOfChoice(seats[1]->currentIndex())}};
    };
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const StartCheck checked = check ? check(start()) : StartCheck{};
        switch (checked.kind) {
            case StartCheck::Kind::Fine: return dialog.accept();
            case StartCheck::Kind::NotFiveLetters: reason->setText(tr("The start word is five letters А to Я.")); break;
            case StartCheck::Kind::BadNames: reason->setText(QString::fromStdString(checked.reason)); break;
            case StartCheck::Kind::NotInDictionary:
                if (QMessageBox::question(&dialog, dialog.windowTitle(),
                                          tr("%1 is not in the dictionary: start with it anyway?").arg(start().words)) ==
                    QMessageBox::Yes)
                    return dialog.accept();
                reason->setText(tr("%1 is not in the dictionary.").arg(start().words));
                break;
        }
        reason->show();
        words->setFocus();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(reason);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return start();
}

QStringList GameStartDialog::seatChoices() {
    QStringList choices{tr("Human")};
    for (players::Level level : kLevels) choices << tr("Computer: %1").arg(levelName(level));
    return choices;
}

Seat GameStartDialog::seatOfChoice(int choice) {
    if (choice <= 0 || choice > static_cast<int>(std::size(kLevels))) return std::nullopt;
    return kLevels[choice - 1];
}

int GameStartDialog::choiceOfSeat(Seat seat) { return seat ? static_cast<int>(*seat) + 1 : 0; }
