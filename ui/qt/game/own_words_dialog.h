#pragma once
// "My words": the words the player accepted into the dictionary and those struck from the
// move lists, each of which can be taken back.

#include <QDialog>
#include <functional>
#include <string>

#include "play/game_screen.h"

class QListWidget;
class QPushButton;

class OwnWordsDialog : public QDialog {
    Q_OBJECT
public:
    // words lists them as they stand; takeBack takes a word (UTF-8) out of its list, and says
    // whether it did.
    OwnWordsDialog(QWidget* parent, std::function<OwnWordsScreen()> words,
                   std::function<bool(const std::string&)> takeBack);

    QListWidget* accepted() const { return accepted_; }
    QListWidget* struck() const { return struck_; }
    QPushButton* takeBackButton() const { return takeBack_; }

private:
    void refill();
    void takeBackChosen();

    std::function<OwnWordsScreen()> words_;
    std::function<bool(const std::string&)> takeBackWord_;
    QListWidget* accepted_;
    QListWidget* struck_;
    QPushButton* takeBack_;
};
