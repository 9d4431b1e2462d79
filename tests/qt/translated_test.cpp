// The game's reasons in the player's language: the window looks each pattern up among the
// Russian translations and puts the values in; one it has no translation for is said in
// English, and values are never read as patterns themselves.

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include "game/new_game.h"
#include "game/record_file.h"
#include "game/rules.h"
#include "platform/cp1251.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/translated.h"

namespace {

// Each test gets the Russian catalogue installed before it and removed after it, so the translator
// never stays in effect for tests that run later in the same process.
class TranslatedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Asserting here stops the test when the catalogue is missing from the resources.
        // Otherwise every case below would be compared against untranslated English text.
        ASSERT_TRUE(russian.load("wordgrid_ru", ":/i18n"));
        QCoreApplication::installTranslator(&russian);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&russian); }

    QTranslator russian;
};

// Returns the fault carried by the RecordError that parseRecord throws. If the text parses without
// error, it returns an empty Fault, and that case then fails by not matching its expected text.
Fault readingFault(const std::string& text) {
    try {
        game::parseRecord(text, "партия.txt");
    } catch (const game::RecordError& e) {
        return e.fault();
    }
    return {};
}

TEST_F(TranslatedTest, TheGamesReasonsAreSaidInRussianWithTheirValues) {
    const std::string start = "#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n#player1 Анна\n#player2 Борис\n";
    const struct {
        const char* name;
        Fault fault;
        QString said;
    } cases[] = {
        {"a reading fault with two values", readingFault(start + "Борис\t-\n"),
         QString::fromUtf8("партия.txt:5: сейчас ход игрока Анна, а не Борис")},
        {"a quoted value, escaped", readingFault(start + "Анна\tx\x01y\n"),
         QString::fromUtf8("партия.txt:5: ход из двух полей — пропуск, «-», а не «x\\x01y»")},
        {"a rule's value", readingFault("#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n#rule clock 2\n"),
         QString::fromUtf8("партия.txt:3: #rule clock: допустимо число секунд от 5 до 3600, а не «2»")},
        {"a move that is none", {{}, game::turnProblem(game::startPosition(cp1251::fromUtf8("ПАРУС")), cp1251::fromUtf8("Да"), {3, 1})},
         QString::fromUtf8("клетка 3,1 не пуста")},
        {"the names", {{}, game::namesProblem({"Анна", "Анна"})}, QString::fromUtf8("у игроков должны быть разные имена")},
        {"the run time's own", game::faultOf(InOutError(InOutError::kFileNotFound, "нет.wordgrid")),
         QString::fromUtf8("Файл не найден: нет.wordgrid")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are compared as std::string so that a failure prints the two texts readably.
        EXPECT_EQ(translated(c.fault).toStdString(), c.said.toStdString());
    }
}

TEST_F(TranslatedTest, AReasonWithoutATranslationIsSaidInEnglishAndValuesStayAsTheyAre) {
    // The value "%2" is put in as it stands. The substitution does not expand it again into the
    // second value.
    EXPECT_EQ(translated(Reason("no such reason %1 and %2", {"%2", "б"})), QString::fromUtf8("no such reason %2 and б"));
    // A file name holding "%1" also stays unchanged, while the reason itself is still translated.
    EXPECT_EQ(translated(Fault{"100%1.txt", Reason("the game is over")}), QString::fromUtf8("100%1.txt: партия окончена"));
}

}  // namespace
