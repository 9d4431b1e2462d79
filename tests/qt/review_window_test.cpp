// The review in the game window: shown from the View menu, it reviews the game open in the
// background with the pane's progress following, stops and goes on, and a turn chosen in it
// shows that turn's position with the move played and the best move on the board.

#include <QDockWidget>
#include <QLineSeries>
#include <QProgressBar>

#include "tests/qt/game_support.h"
#include "ui/qt/game/review_model.h"
#include "ui/qt/game/review_pane.h"

namespace {

// ПАРУС in the middle row, a game of four turns: ПАРУСа, УСы, two passes.
class ReviewWindowTest : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА"}));
        open();
        newGame("парус", "Анна", "Борис");
        enter(cellOf(2, 5), "а", {cellOf(3, 1), cellOf(3, 2), cellOf(3, 3), cellOf(3, 4), cellOf(3, 5), cellOf(2, 5)});
        click(cellOf(4, 5));
        type("ы");
        QTest::keyClick(&board(), Qt::Key_Return);
        window().action("pass")->trigger();
        window().action("pass")->trigger();
        ASSERT_TRUE(session().record().current().isOver());
    }
    ReviewPane& pane() { return *window().review(); }
    QString label(int row) { return pane().table()->model()->index(row, ReviewModel::LabelColumn).data().toString(); }
};

TEST_F(ReviewWindowTest, ShownItReviewsEveryTurnAndTheChartAndRowsFollow) {
    EXPECT_FALSE(window().reviewDock()->isVisible());
    window().action("review")->trigger();
    EXPECT_TRUE(window().reviewDock()->isVisible());
    EXPECT_EVENTUALLY(pane().progress()->value() == 4 && !controller().reviewScreen().running);
    const ReviewScreen screen = controller().reviewScreen();
    ASSERT_EQ(screen.rows.size(), 4u);
    ASSERT_EQ(pane().advantageSeries()->count(), 4);
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        EXPECT_EQ(pane().advantageSeries()->at(turn).y(), screen.rows[static_cast<std::size_t>(turn)].advantage);
        EXPECT_FALSE(label(turn).isEmpty());
    }
    EXPECT_EQ(label(0), "best") << "ПАРУСа, the longest word, is the best there is";
}

TEST_F(ReviewWindowTest, ATurnChosenShowsItsPositionWithTheMovePlayedAndTheBest) {
    window().action("review")->trigger();
    EXPECT_EVENTUALLY(controller().reviewScreen().reviewed == 4);
    const QModelIndex second = pane().table()->model()->index(1, 0);
    QTest::mouseClick(pane().table()->viewport(), Qt::LeftButton, {}, pane().table()->visualRect(second).center());
    EXPECT_EQ(session().viewing(), 1u) << "the position Борис played УСы in";
    ASSERT_TRUE(shown().reviewPlayed);
    EXPECT_EQ(shown().reviewPlayed->word, "УСы");
    EXPECT_TRUE(shown().reviewBest);
    EXPECT_TRUE(shown().lastPath.empty()) << "ПАРУСа, the turn before, is not marked over them";
}

TEST_F(ReviewWindowTest, StoppedItGoesOnWithTheTurnsLeft) {
    controller().startReview();
    controller().stopReview();  // before any turn's values came back
    EXPECT_FALSE(controller().reviewScreen().running);
    EXPECT_LT(controller().reviewScreen().reviewed, 4u);
    window().reviewDock()->show();
    pane().startButton()->click();
    EXPECT_EVENTUALLY(controller().reviewScreen().reviewed == 4);
    EXPECT_EQ(pane().progress()->value(), 4);
}

}  // namespace
