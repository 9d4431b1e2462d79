#pragma once
// The game's own window in a test: a player's games folder in the test's folder, games
// started as the new-game dialog starts them, moves entered on the board with the mouse and
// the keys, and the dialogs the window opens answered.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "game/record_file.h"
#include "tests/qt/window_support.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"
#include "ui/qt/game/board_widget.h"
#include "ui/qt/game/game_host.h"
#include "ui/qt/game/game_main_window.h"
#include "ui/qt/game/game_start_dialog.h"
#include "ui/qt/game/moves_model.h"

using Level = game::ComputerLevel;

// The cell of row and column 1 to 5, as the board numbers it.
inline int cellOf(int row, int col) { return (row - 1) * 5 + (col - 1); }

// Answers each dialog that opens while it lives: message boxes by the button given, other
// dialogs by the function given, which gets the dialog.
class DialogAnswerer {
public:
    explicit DialogAnswerer(QMessageBox::StandardButton button = QMessageBox::Ok,
                            std::function<void(QDialog&)> answer = {})
        : button_(button), answer_(std::move(answer)) {
        start();
    }
    // Message boxes answered by the button of this text.
    explicit DialogAnswerer(const QString& buttonText) : buttonText_(buttonText) { start(); }
    QStringList texts;

private:
    void start() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                QAbstractButton* wanted = box->button(button_);
                for (QAbstractButton* each : box->buttons())
                    if (!buttonText_.isEmpty() && each->text() == buttonText_) wanted = each;
                if (wanted == nullptr) return;
                texts << box->text();
                wanted->click();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr && answer_) {
                // Not in the timer's own call: an answer that opens another dialog waits in it,
                // and the timer does not fire again while its call runs.
                QTimer::singleShot(0, dialog, [this, dialog] { answer_(*dialog); });
            }
        });
        timer_.start(10);
    }

    QMessageBox::StandardButton button_ = QMessageBox::NoButton;
    QString buttonText_;
    std::function<void(QDialog&)> answer_;
    QTimer timer_;
};

// The game's window on a fresh games folder, with the test's folder as the player's home.
class GameWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = qgetenv("HOME");
        qputenv("HOME", QByteArray::fromStdString(dir.path().string()));
        // The games played last are the player's: each test starts without any.
        QSettings(QStringLiteral("wordgrid"), QStringLiteral("wordgrid")).clear();
    }
    void TearDown() override {
        host.reset();
        qputenv("HOME", home_);
    }
    // The window as wordgrid opens it, without a game yet.
    void open(MoveClock::Source now = {}) {
        host = std::make_unique<GameHost>(nullptr, std::move(now));
        host->present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }
    // A game started as the new-game dialog starts it: its file in the games folder.
    void newGame(const QString& word, const QString& first, const QString& second, std::array<Seat, 2> seats = {},
                 const game::Rules& rules = {}) {
        host->newGame(GameStart{word, first, second, seats, rules});
    }
    GameMainWindow& window() { return host->window(); }
    GameController& controller() { return host->controller(); }
    const GameSession& session() { return controller().session(); }
    BoardWidget& board() { return *window().board(); }
    const BoardScreen& shown() { return board().board(); }
    QAbstractItemModel& list() { return *window().moves()->model(); }
    QString word(int row) { return list().index(row, MovesModel::WordColumn).data().toString(); }
    int recordRows() { return window().record()->model()->rowCount(); }
    QString gameFile() { return QString::fromStdString(session().fileName()); }
    QStringList games() { return QDir(GameHost::gamesFolder()).entryList(QDir::Files, QDir::Name); }

    void click(int cell) {
        QTest::mouseClick(&board(), Qt::LeftButton, {}, board().centreOf(cell).toPoint());
    }
    void type(const QString& letter) {
        QTest::sendKeyEvent(QTest::Click, &board(), Qt::Key(letter.at(0).toUpper().unicode()), letter, {});
    }
    // A path traced with the mouse from its first cell to its last.
    void trace(std::initializer_list<int> cells) {
        QTest::mousePress(&board(), Qt::LeftButton, {}, board().centreOf(*cells.begin()).toPoint());
        for (int cell : cells) {
            const QPointF at = board().centreOf(cell);
            QMouseEvent move(QEvent::MouseMove, at, board().mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&board(), &move);
        }
        QTest::mouseRelease(&board(), Qt::LeftButton, {}, board().centreOf(*(cells.end() - 1)).toPoint());
    }
    // A move entered as a player enters it: the cell clicked, the letter typed, the path traced.
    void enter(int cell, const QString& letter, std::initializer_list<int> path) {
        click(cell);
        type(letter);
        trace(path);
    }

    TempDir dir;
    std::unique_ptr<GameHost> host;

private:
    QByteArray home_;
};
