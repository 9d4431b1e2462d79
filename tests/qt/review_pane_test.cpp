// The game's review pane on a known review: the chart's line and loss marks, the table's
// labels in words and colours, each player's sums, a turn chosen on the chart or in the table,
// and the review's progress with Start, Stop and Go on. Then the board drawing a reviewed
// turn's move played and best move together.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTranslator>
#include <QValueAxis>

#include "tests/qt/picture.h"
#include "ui/qt/game/board_widget.h"
#include "ui/qt/game/review_model.h"
#include "ui/qt/game/review_pane.h"

namespace {

DrawnMove move(std::vector<int> path, int cell, std::string letter, std::string word) {
    return DrawnMove{std::move(path), cell, std::move(letter), std::move(word), {}};
}

ReviewRow row(std::size_t number, std::string player, std::optional<DrawnMove> played, std::optional<DrawnMove> best,
              int value, int bestValue, TurnLabel label, int advantage) {
    ReviewRow r;
    r.number = number;
    r.player = std::move(player);
    r.side = static_cast<int>((number - 1) % 2);
    r.played = std::move(played);
    r.reviewed = true;
    r.value = value;
    r.best = std::move(best);
    r.bestValue = bestValue;
    r.loss = bestValue - value;
    r.label = label;
    r.depth = 3;
    r.advantage = advantage;
    r.bestAdvantage = advantage + (r.side == 0 ? r.loss : -r.loss);
    return r;
}

// Five turns, four reviewed: one of each label, the mistake a pass, the fifth not reached yet.
ReviewScreen knownReview(std::size_t reviewed = 4, bool running = false) {
    ReviewScreen screen;
    const DrawnMove parusa = move({10, 11, 12, 13, 14, 9}, 9, "А", "ПАРУСа");
    const DrawnMove usy = move({13, 14, 19}, 19, "Ы", "УСы");
    const DrawnMove rad = move({12, 11, 6}, 6, "Д", "РАд");
    const DrawnMove da = move({6, 7}, 7, "А", "Да");
    screen.rows = {row(1, "Анна", parusa, parusa, 6, 6, TurnLabel::Best, 3),
                   row(2, "Борис", usy, da, 3, 5, TurnLabel::Inaccuracy, -2),
                   row(3, "Анна", std::nullopt, rad, 0, 3, TurnLabel::Mistake, -5),
                   row(4, "Борис", da, usy, 2, 9, TurnLabel::Blunder, 4),
                   row(5, "Анна", rad, std::nullopt, 3, 0, TurnLabel::Best, 0)};
    for (std::size_t i = reviewed; i < screen.rows.size(); ++i) {
        ReviewRow notReached;
        notReached.number = screen.rows[i].number;
        notReached.player = screen.rows[i].player;
        notReached.side = screen.rows[i].side;
        notReached.played = screen.rows[i].played;
        screen.rows[i] = notReached;
    }
    screen.reviewed = reviewed;
    screen.running = running;
    screen.players[0] = ReviewSummary{"Анна", 2, 3, {1, 0, 1, 0}, {"ПАРУСа", "РАд"}, 9, "ПАРУСа"};
    screen.players[1] = ReviewSummary{"Борис", 2, 9, {0, 1, 0, 1}, {"УСы", "Да"}, 5, "УСы"};
    return screen;
}

class ReviewPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        pane.resize(700, 800);
        pane.show(knownReview());
    }
    QString cell(int row, int column) { return pane.table()->model()->index(row, column).data().toString(); }
    QVariant background(int row) { return pane.table()->model()->index(row, ReviewModel::LossColumn).data(Qt::BackgroundRole); }

    ReviewPane pane;
};

TEST_F(ReviewPaneTest, TheChartFollowsTheReviewedTurnsLeadWithEachLossMarkedByItsLabel) {
    EXPECT_EQ(pane.advantageSeries()->points(), (QList<QPointF>{{1, 3}, {2, -2}, {3, -5}, {4, 4}}));
    EXPECT_EQ(pane.lossSeries(TurnLabel::Inaccuracy)->points(), (QList<QPointF>{{2, -2}}));
    EXPECT_EQ(pane.lossSeries(TurnLabel::Mistake)->points(), (QList<QPointF>{{3, -5}}));
    EXPECT_EQ(pane.lossSeries(TurnLabel::Blunder)->points(), (QList<QPointF>{{4, 4}}));
    // Every point in sight, and every turn of the game along the axis, the one not reviewed too.
    for (const QPointF& point : pane.advantageSeries()->points()) {
        EXPECT_GE(point.y(), pane.leadAxis()->min());
        EXPECT_LE(point.y(), pane.leadAxis()->max());
    }
    EXPECT_LE(pane.turnAxis()->min(), 1);
    EXPECT_GE(pane.turnAxis()->max(), 5);
    EXPECT_EQ(pane.turnAxis()->titleText(), "Turn");
    EXPECT_TRUE(pane.leadAxis()->titleText().contains("Анна")) << pane.leadAxis()->titleText().toStdString();

    // The review going on draws the turn it reaches.
    pane.show(knownReview(5));
    EXPECT_EQ(pane.advantageSeries()->points().size(), 5);
    EXPECT_EQ(pane.advantageSeries()->points().back(), QPointF(5, 0));
}

TEST_F(ReviewPaneTest, EachRowSaysItsLabelInWordsOnItsLabelsColour) {
    const std::vector<QString> labels{"best", "inaccuracy", "mistake", "blunder", ""};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(cell(r, ReviewModel::LabelColumn), labels[static_cast<std::size_t>(r)]) << r;
    EXPECT_EQ(cell(2, ReviewModel::WordColumn), "pass");
    EXPECT_EQ(cell(1, ReviewModel::BestColumn), "Да");
    EXPECT_EQ(cell(3, ReviewModel::LossColumn), "7");
    // The turn not reached yet: its turn, player and word, and no values nor colour.
    EXPECT_EQ(cell(4, ReviewModel::WordColumn), "РАд");
    EXPECT_EQ(cell(4, ReviewModel::ValueColumn), "");
    EXPECT_FALSE(background(4).isValid());

    // Four labels, four colours, each leaving the palette's own text readable on light and dark.
    struct Look {
        QColor base, text;
    };
    QList<QColor> tints;
    for (int r = 0; r < 4; ++r) {
        const QColor tint = background(r).value<QColor>();
        EXPECT_FALSE(tints.contains(tint)) << r;
        tints << tint;
        for (const Look& look : {Look{Qt::white, Qt::black}, Look{QColor(0x2a, 0x2a, 0x2a), QColor(0xee, 0xee, 0xee)}}) {
            const qreal a = tint.alphaF();
            const QColor shown = QColor::fromRgbF(tint.redF() * a + look.base.redF() * (1 - a),
                                                  tint.greenF() * a + look.base.greenF() * (1 - a),
                                                  tint.blueF() * a + look.base.blueF() * (1 - a));
            EXPECT_GE(contrastRatio(shown, look.text), 7.0) << r << " on " << look.base.name().toStdString();
        }
    }
}

TEST_F(ReviewPaneTest, EachPlayersSumsAreShown) {
    EXPECT_EQ(pane.summaryName(0)->text(), "Анна");
    EXPECT_EQ(pane.summaryName(1)->text(), "Борис");
    struct Line {
        ReviewPane::SummaryLine line;
        const char* anna;
        const char* boris;
    };
    for (const Line& l : {Line{ReviewPane::ScoreLine, "9", "5"}, Line{ReviewPane::TurnsLine, "2", "2"},
                          Line{ReviewPane::LostLine, "3", "9"}, Line{ReviewPane::BestLine, "1", "0"},
                          Line{ReviewPane::InaccuracyLine, "0", "1"}, Line{ReviewPane::MistakeLine, "1", "0"},
                          Line{ReviewPane::BlunderLine, "0", "1"}, Line{ReviewPane::LongestLine, "ПАРУСа", "УСы"},
                          Line{ReviewPane::WordsLine, "ПАРУСа, РАд", "УСы, Да"}}) {
        EXPECT_EQ(pane.summary(0, l.line)->text(), l.anna) << l.line;
        EXPECT_EQ(pane.summary(1, l.line)->text(), l.boris) << l.line;
    }
}

TEST_F(ReviewPaneTest, AClickNearAPointChoosesTheNearestReviewedTurnAndTheTableFollows) {
    struct Click {
        QXYSeries* series;
        QPointF at;
        std::size_t turn;
    };
    // Turn 5 is not reviewed yet: a click there is nearest the fourth.
    for (const Click& click : {Click{pane.advantageSeries(), {2.3, -1.5}, 2}, Click{pane.advantageSeries(), {2.6, -4}, 3},
                               Click{pane.lossSeries(TurnLabel::Blunder), {4.1, 4.2}, 4},
                               Click{pane.advantageSeries(), {4.9, 1}, 4}}) {
        QSignalSpy chosen(&pane, &ReviewPane::turnChosen);
        emit click.series->clicked(click.at);
        ASSERT_EQ(chosen.size(), 1) << click.at.x();
        EXPECT_EQ(chosen[0][0].value<std::size_t>(), click.turn);
        EXPECT_EQ(pane.table()->currentIndex().row(), static_cast<int>(click.turn) - 1);
    }
}

TEST_F(ReviewPaneTest, ARowClickedOrMovedToChoosesItsTurn) {
    pane.QWidget::show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    QTableView& table = *pane.table();
    QSignalSpy chosen(&pane, &ReviewPane::turnChosen);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(table.model()->index(2, 1)).center());
    QTest::keyClick(&table, Qt::Key_Down);
    QTest::keyClick(&table, Qt::Key_Down);
    ASSERT_EQ(chosen.size(), 3);
    EXPECT_EQ(chosen[0][0].value<std::size_t>(), 3u);
    EXPECT_EQ(chosen[1][0].value<std::size_t>(), 4u);
    EXPECT_EQ(chosen[2][0].value<std::size_t>(), 5u);

    // The review going on leaves the row chosen as it is, and reports nothing.
    pane.show(knownReview(5));
    EXPECT_EQ(table.currentIndex().row(), 4);
    EXPECT_EQ(chosen.size(), 3);
}

TEST_F(ReviewPaneTest, ProgressAndButtonsFollowTheReviewRunningStoppedAndDone) {
    struct Case {
        std::size_t reviewed;
        bool running;
        const char* start;
        bool startEnabled, stopEnabled;
    };
    for (const Case& c : {Case{0, false, "Start", true, false}, Case{2, true, nullptr, false, true},
                          Case{2, false, "Go on", true, false}, Case{5, false, nullptr, false, false}}) {
        pane.show(knownReview(c.reviewed, c.running));
        EXPECT_EQ(pane.progress()->maximum(), 5);
        EXPECT_EQ(pane.progress()->value(), static_cast<int>(c.reviewed));
        if (c.start != nullptr) {
            EXPECT_EQ(pane.startButton()->text(), c.start) << c.reviewed;
        }
        EXPECT_EQ(pane.startButton()->isEnabled(), c.startEnabled) << c.reviewed << c.running;
        EXPECT_EQ(pane.stopButton()->isEnabled(), c.stopEnabled) << c.reviewed << c.running;
    }

    QSignalSpy starts(&pane, &ReviewPane::startRequested), stops(&pane, &ReviewPane::stopRequested);
    pane.show(knownReview(2, true));
    pane.stopButton()->click();
    pane.show(knownReview(2, false));
    pane.startButton()->click();
    EXPECT_EQ(stops.size(), 1);
    EXPECT_EQ(starts.size(), 1);

    // No game reviewed: nothing to start, and the bar no busy indicator.
    pane.show(ReviewScreen{});
    EXPECT_GT(pane.progress()->maximum(), 0);
    EXPECT_FALSE(pane.startButton()->isEnabled());
}

TEST(ReviewLabels, AreNamedInRussian) {
    QTranslator russian;
    ASSERT_TRUE(russian.load("wordgrid_ru", ":/i18n"));
    QCoreApplication::installTranslator(&russian);
    const std::vector<std::pair<TurnLabel, QString>> names{{TurnLabel::Best, "лучший"},
                                                           {TurnLabel::Inaccuracy, "неточность"},
                                                           {TurnLabel::Mistake, "ошибка"},
                                                           {TurnLabel::Blunder, "грубая ошибка"}};
    for (const auto& [label, name] : names) EXPECT_EQ(ReviewModel::labelName(label), name);
    QCoreApplication::removeTranslator(&russian);
}

// The board with a reviewed turn's two moves: the move played on amber as a last move is, the
// best move framed in violet, both seen where they cross.
class ReviewedBoardTest : public ::testing::Test {
protected:
    void SetUp() override { board.resize(300, 300); }
    QImage picture(const BoardScreen& screen) {
        board.display(screen);
        return board.grab().toImage();
    }
    // A point of a cell as a fraction of its side from its top left corner, in the picture's pixels.
    QPoint at(const QImage& image, int cell, qreal x, qreal y) {
        const qreal side = board.centreOf(1).x() - board.centreOf(0).x();
        const QPointF corner = board.centreOf(cell) - QPointF(side / 2, side / 2);
        return ((corner + QPointF(x * side, y * side)) * image.devicePixelRatio()).toPoint();
    }
    // Inside the cell, clear of its letter, its frame and any line through its middle.
    QColor fill(const QImage& image, int cell) { return image.pixelColor(at(image, cell, 0.2, 0.8)); }
    QColor frame(const QImage& image, int cell) { return image.pixelColor(at(image, cell, 0.25, 0.13)); }

    BoardWidget board;
};

TEST_F(ReviewedBoardTest, DrawsTheMovePlayedAndTheBestMoveTogether) {
    BoardScreen screen;
    const std::array<std::string, 5> parus{"П", "А", "Р", "У", "С"};
    for (std::size_t c = 0; c < parus.size(); ++c) screen.letters[10 + c] = parus[c];
    screen.letters[19] = "Ы";
    const QImage plain = picture(screen);
    // Played: 12, 13, 14 with the new letter in 9; best: 14, 19, 18 with its new letter in 18.
    BoardScreen last = screen;
    last.lastPath = {12, 13, 14, 9};
    last.lastNew = 9;
    const QImage asLastMove = picture(last);
    screen.reviewPlayed = move({12, 13, 14, 9}, 9, "А", "РУСа");
    screen.reviewBest = move({14, 19, 18}, 18, "Д", "СЫд");
    const QImage reviewed = picture(screen);

    for (int played : {12, 9}) EXPECT_EQ(fill(reviewed, played), fill(asLastMove, played)) << played;
    EXPECT_NE(fill(reviewed, 12), fill(plain, 12));
    EXPECT_EQ(frame(reviewed, 12), fill(reviewed, 12));  // not the best move's
    // The best move's cells framed in one colour, which is none of the amber; their fill left as it was.
    const QColor violet = frame(reviewed, 18);
    EXPECT_NE(violet, frame(plain, 18));
    EXPECT_EQ(fill(reviewed, 18), fill(plain, 18));
    EXPECT_NE(violet, fill(reviewed, 12));
    EXPECT_NE(violet, fill(reviewed, 9));
    // 14 is on both: amber inside, the frame around it.
    EXPECT_EQ(fill(reviewed, 14), fill(reviewed, 12));
    EXPECT_EQ(frame(reviewed, 14), violet);
    EXPECT_EQ(frame(reviewed, 19), violet);
    EXPECT_EQ(fill(reviewed, 0), fill(plain, 0));

    EXPECT_TRUE(board.toolTip().contains("РУСа")) << board.toolTip().toStdString();
    EXPECT_TRUE(board.toolTip().contains("СЫд")) << board.toolTip().toStdString();
    screen.reviewPlayed.reset();
    screen.reviewBest.reset();
    board.display(screen);
    EXPECT_TRUE(board.toolTip().isEmpty());
}

}  // namespace
