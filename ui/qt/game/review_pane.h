#pragma once
// The review of the game open, for a dock of the game window: a chart of the first player's
// lead turn by turn as the look-ahead sees it, with the turns that lost points marked by their
// label; the table of the turns, tinted by label; each player's sums; and the review's
// progress with its Start, Stop and Go on. It draws the plain values it is handed and reports
// what the player does.
//
// Wiring: the game's host docks it; startRequested goes to GameController::startReview(),
// stopRequested to stopReview(), turnChosen(n) to viewReviewedTurn(n); the window's
// GameScreenView::showReview(screen) hands the screen on to show(). The reviewed turn's two
// moves come to the board in BoardScreen::reviewPlayed and reviewBest, as any board does.

#include <QWidget>
#include <array>

#include "play/review_screen.h"

class QChartView;
class QLabel;
class QLineSeries;
class QProgressBar;
class QPushButton;
class QScatterSeries;
class QTableView;
class QValueAxis;
class ReviewModel;

class ReviewPane : public QWidget {
    Q_OBJECT
public:
    explicit ReviewPane(QWidget* parent = nullptr);

    using QWidget::show;
    void show(const ReviewScreen& screen);

    QChartView* chart() const { return chartView_; }
    QLineSeries* advantageSeries() const { return advantage_; }
    // The marks of the turns of a label that lost points (Inaccuracy, Mistake, Blunder).
    QScatterSeries* lossSeries(TurnLabel label) const;
    QValueAxis* turnAxis() const { return turnAxis_; }
    QValueAxis* leadAxis() const { return leadAxis_; }
    QTableView* table() const { return table_; }
    QProgressBar* progress() const { return progress_; }
    QPushButton* startButton() const { return start_; }
    QPushButton* stopButton() const { return stop_; }
    // Each player's sums, a column each under the player's name, a line each.
    enum SummaryLine { ScoreLine, TurnsLine, LostLine, BestLine, InaccuracyLine, MistakeLine, BlunderLine, LongestLine,
                       WordsLine, SummaryLines };
    QLabel* summaryName(int player) const { return names_[static_cast<std::size_t>(player)]; }
    QLabel* summary(int player, SummaryLine line) const {
        return sums_[static_cast<std::size_t>(player)][static_cast<std::size_t>(line)];
    }

signals:
    // A point of the chart clicked, or a row of the table chosen: the turn's number, from 1.
    void turnChosen(std::size_t number);
    void startRequested();
    void stopRequested();

private:
    QWidget* makeChart();
    QWidget* makeControls();
    QWidget* makeSummary();
    void showChart(const ReviewScreen& screen);
    void showSummary(int player, const ReviewSummary& summary);
    // The reviewed turn nearest a point of the chart (by its turn), if any.
    const ReviewRow* rowNear(const QPointF& point) const;
    // That turn chosen, and followed in the table.
    void chooseNear(const QPointF& point);

    ReviewModel* model_;
    QTableView* table_;
    QChartView* chartView_ = nullptr;
    QLineSeries* advantage_ = nullptr;
    QLineSeries* zero_ = nullptr;
    std::array<QScatterSeries*, 3> losses_{};
    QValueAxis* turnAxis_ = nullptr;
    QValueAxis* leadAxis_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* stop_ = nullptr;
    std::array<QLabel*, 2> names_{};
    std::array<std::array<QLabel*, SummaryLines>, 2> sums_{};
    bool choosing_ = false;  // the table follows a click on the chart without reporting it again
};
