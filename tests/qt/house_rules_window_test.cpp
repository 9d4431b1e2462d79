// The game window under a game's own rules: the new-game dialog that sets them and remembers
// the last choice, Help that says them, the move clock counting down and its running out made
// a pass, and the player's own words: a word added while it is played, a word struck from the
// list, and both taken back in the "My words" dialog.

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>

#include "tests/qt/game_support.h"

namespace {

// ПАРУС in the middle row: ПАРУСа and УСы through 2,5 and 4,5, дА through 2,2 and 4,2.
class HouseRulesWindowTest : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА"}));
    }
    // A time the test moves on by hand.
    MoveClock::Source testClock() {
        return [this] { return now; };
    }
    QStringList listed() {
        QStringList words;
        for (int row = 0; row < list().rowCount(); ++row) words << word(row);
        return words;
    }

    MoveClock::Time now{};
};

struct RulesChoice {
    int minLength;
    int passes;   // the combo's row: 0 any turn, 1 only without a move
    int clock;    // the seconds of the clock's choice; -1 the player's own
    int seconds;  // the player's own time
};

RulesChoice shownRules(QDialog& dialog) {
    return {dialog.findChild<QComboBox*>("minLength")->currentData().toInt(),
            dialog.findChild<QComboBox*>("passes")->currentIndex(),
            dialog.findChild<QComboBox*>("clock")->currentData().toInt(),
            dialog.findChild<QSpinBox*>("clockSeconds")->value()};
}

TEST_F(HouseRulesWindowTest, TheNewGameDialogSetsTheRulesRemembersThemAndHelpSaysThem) {
    open();
    {
        DialogAnswerer answer(QMessageBox::Ok, [](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("words")->setText("парус");
            auto* minLength = dialog.findChild<QComboBox*>("minLength");
            minLength->setCurrentIndex(minLength->findData(3));
            dialog.findChild<QComboBox*>("passes")->setCurrentIndex(1);
            auto* clock = dialog.findChild<QComboBox*>("clock");
            clock->setCurrentIndex(clock->count() - 1);  // the player's own time
            EXPECT_TRUE(dialog.findChild<QSpinBox*>("clockSeconds")->isEnabled());
            dialog.findChild<QSpinBox*>("clockSeconds")->setValue(45);
            QTest::keyClick(dialog.findChild<QLineEdit*>("words"), Qt::Key_Return);
        });
        host->askNewGame();
    }
    ASSERT_TRUE(session().isOpen());
    EXPECT_EQ(session().rules(), (game::Rules{3, game::Passes::Forced, 45}));
    EXPECT_EQ(listed(), (QStringList{"ПАРУСа", "ПАРУСа", "УСы", "УСы"})) << "дА is too short";
    EXPECT_NE(dir.read(session().fileName()).find("#rule min-length 3\n"), std::string::npos);

    // The next dialog starts from the same choice, and the game keeps its rules after a restart.
    {
        std::optional<RulesChoice> shown;
        DialogAnswerer answer(QMessageBox::Ok, [&](QDialog& dialog) {
            shown = shownRules(dialog);
            dialog.reject();
        });
        host->askNewGame();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->minLength, 3);
        EXPECT_EQ(shown->passes, 1);
        EXPECT_EQ(shown->clock, -1);
        EXPECT_EQ(shown->seconds, 45);
    }
    {
        DialogAnswerer ok;
        window().action("rules")->trigger();
        ASSERT_EQ(ok.texts.size(), 1);
        for (const char* said : {"Words of 3 letters or more.", "A player may pass only without a move.",
                                 "45 seconds for each move"})
            EXPECT_TRUE(ok.texts[0].contains(QString::fromUtf8(said))) << ok.texts[0].toStdString();
    }
}

TEST_F(HouseRulesWindowTest, TheClockCountsDownForThePlayerToMoveAndItsRunningOutIsAPass) {
    open(testClock());
    newGame("парус", "Анна", "Борис", {}, game::Rules{2, game::Passes::Any, 30});
    EXPECT_TRUE(window().clock()->isVisible());
    EXPECT_EQ(window().clock()->text(), "Time left: 0:30");
    now += std::chrono::milliseconds(21500);
    EXPECT_EVENTUALLY(window().clock()->text() == "Time left: 0:09");
    EXPECT_TRUE(window().clock()->styleSheet().contains("bold")) << "the last seconds stand out";
    now += std::chrono::seconds(9);
    EXPECT_EVENTUALLY(recordRows() == 1);
    EXPECT_EQ(cellText(*window().record(), 0, 2), "pass (time ran out)");
    EXPECT_EQ(window().clock()->text(), "Time left: 0:30") << "anew for Борис";

    // A game without a clock shows none.
    newGame("парус", "Анна", "Борис");
    EXPECT_FALSE(window().clock()->isVisible());
}

TEST_F(HouseRulesWindowTest, WordsAddedAndStruckAreListedInMyWordsAndCanBeTakenBack) {
    open();
    newGame("парус", "Анна", "Борис");
    // Анна's РАД, which the dictionary lacks, added to her words with the one click that plays it.
    {
        DialogAnswerer add(QStringLiteral("Yes, and Add It to My Words"));
        enter(cellOf(2, 2), "д", {cellOf(3, 3), cellOf(3, 2), cellOf(2, 2)});
        ASSERT_EQ(add.texts.size(), 1);
    }
    ASSERT_EQ(recordRows(), 1);
    EXPECT_NE(dir.read("MORVIKD6.TXT").find(win("РАД")), std::string::npos);

    // Борис strikes УСы from the list, by its row's own menu action.
    const int usy = static_cast<int>(listed().indexOf("УСы"));
    ASSERT_GE(usy, 0);
    window().moves()->setCurrentIndex(list().index(usy, 0));
    ASSERT_TRUE(window().action("strike")->isEnabled());
    window().action("strike")->trigger();
    EXPECT_FALSE(listed().contains("УСы"));

    std::vector<QStringList> seen;
    DialogAnswerer answer(QMessageBox::Ok, [&](QDialog& dialog) {
        auto* accepted = dialog.findChild<QListWidget*>("accepted");
        auto* struck = dialog.findChild<QListWidget*>("struck");
        auto* takeBack = dialog.findChild<QPushButton*>();
        seen.push_back({accepted->count() > 0 ? accepted->item(0)->text() : QString(),
                        struck->count() > 0 ? struck->item(0)->text() : QString()});
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().remove('&') == "Take Back") takeBack = button;
        EXPECT_FALSE(takeBack->isEnabled()) << "nothing chosen yet";
        accepted->setCurrentRow(0);
        takeBack->click();
        struck->setCurrentRow(0);
        takeBack->click();
        seen.push_back({QString::number(accepted->count()), QString::number(struck->count())});
        dialog.reject();
    });
    window().action("ownWords")->trigger();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (QStringList{"рад", "усы"}));
    EXPECT_EQ(seen[1], (QStringList{"0", "0"}));
    EXPECT_EQ(dir.read("MORVIKD6.TXT"), wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА"}));
    EXPECT_TRUE(listed().contains("УСы")) << "offered again";
}

TEST_F(HouseRulesWindowTest, TheRudeWordsAreShownOnlyWhenThePlayerAsksAndTheChoiceIsKept) {
    // СУКНО in the middle row: СУКа through 2,3 and 4,3 is a rude word, НОс through 2,5 and 4,5 is not.
    dir.write("MORVIKD6.TXT", wordFile({"НОС", "СУКА", "СУКНО"}));
    open();
    newGame("сукно", "Анна", "Борис");
    EXPECT_EQ(listed(), (QStringList{"НОс", "НОс"}));
    EXPECT_TRUE(window().notice()->text().contains("2 moves of rude words not shown")) << window().notice()->text().toStdString();
    window().action("rude")->trigger();
    EXPECT_TRUE(window().action("rude")->isChecked());
    EXPECT_EQ(list().rowCount(), 4);
    host.reset();
    open();
    host->start({});
    EXPECT_TRUE(window().action("rude")->isChecked()) << "kept across a restart";
    EXPECT_EQ(list().rowCount(), 4);
}

}  // namespace
