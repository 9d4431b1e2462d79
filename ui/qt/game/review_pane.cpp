/*
 * Builds the review pane in three parts stacked top to bottom: controls (progress bar, Start/Go
 * on, Stop), a splitter holding the chart over the turns table, and a summary grid with a column
 * per player. show() is the single way data comes in. It hands the rows to ReviewModel, sets the
 * progress and the buttons' states, redraws the chart's series and axes and fills both players'
 * sums. Choices go back out as turnChosen. A table row change reports its turn unless choosing_ is
 * set, while a chart click finds the nearest reviewed turn through rowNear. chooseNear then moves
 * the table there under choosing_, so only one turnChosen goes out per click.
 */
#include "ui/qt/game/review_pane.h"

#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

#include "ui/qt/game/review_model.h"
#include "ui/qt/game/table_look.h"
#include "ui/qt/qt_text.h"

namespace {

// The labels of the turns that lost points, each marked on the chart by a dot of its colour,
// the worse the bigger.
constexpr std::array<TurnLabel, 3> kLossLabels{TurnLabel::Inaccuracy, TurnLabel::Mistake, TurnLabel::Blunder};
// Dot sizes in the order of kLossLabels, so Blunder's mark is the largest.
constexpr std::array<qreal, 3> kMarkSizes{9, 12, 15};
// Subtracting one maps the three loss labels onto the slots of kMarkSizes and losses_; Best is
// kept out by every caller shown (lossSeries and showChart test for it first).
std::size_t lossIndex(TurnLabel label) { return static_cast<std::size_t>(label) - 1; }

// The step between the turns' ticks: 1, 2, 5, 10, 20, 50... for at most about eight ticks.
int turnStep(int turns) {
    // Tries 1, 2, 5, 10, 20, 50 and so on, returning the first step with turns <= 8 * step. For 30
    // turns, steps 1 and 2 allow only 8 and 16, so 5 is chosen.
    for (int decade = 1;; decade *= 10)
        for (int step : {decade, 2 * decade, 5 * decade})
            if (turns <= 8 * step) return step;
}

}  // namespace

ReviewPane::ReviewPane(QWidget* parent) : QWidget(parent), model_(new ReviewModel(this)), table_(new QTableView(this)) {
    setObjectName("reviewPane");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(makeControls());

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(makeChart());
    splitter->addWidget(table_);
    splitter->setChildrenCollapsible(false);
    // Equal stretch gives the chart and the table equal shares of new height, and neither can be
    // collapsed away.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    layout->addWidget(makeSummary());

    table_->setModel(model_);
    setUpTable(table_);
    table_->horizontalHeader()->setStretchLastSection(true);
    // The table keeps room for at least four rows in the splitter.
    table_->setMinimumHeight(table_->verticalHeader()->defaultSectionSize() * 4);
    // The row is mapped through the model's rows to its turn number; changes made by chooseNear
    // are muted by choosing_.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (current.isValid() && !choosing_) emit turnChosen(model_->rows()[static_cast<std::size_t>(current.row())].number);
    });
    // Enter or a double click shows the current row's turn again, say after the board moved on.
    connect(table_, &QTableView::activated, this, [this](const QModelIndex& index) {
        // Reports even when the row is already current, which currentRowChanged would not.
        if (index.isValid()) emit turnChosen(model_->rows()[static_cast<std::size_t>(index.row())].number);
    });
    // An empty screen sets the bar, buttons, axes and labels to a defined starting state.
    show(ReviewScreen{});
}

QWidget* ReviewPane::makeControls() {
    auto* controls = new QWidget(this);
    auto* layout = new QHBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    progress_ = new QProgressBar(controls);
    // %v and %m are the bar's value and maximum, that is, turns reviewed and turns in all.
    progress_->setFormat(tr("%v of %m turns reviewed"));
    start_ = new QPushButton(controls);
    stop_ = new QPushButton(tr("Stop"), controls);
    layout->addWidget(progress_, 1);
    layout->addWidget(start_);
    layout->addWidget(stop_);
    // The buttons only make requests; their enabled states change when the next show() arrives.
    connect(start_, &QPushButton::clicked, this, &ReviewPane::startRequested);
    connect(stop_, &QPushButton::clicked, this, &ReviewPane::stopRequested);
    return controls;
}

QWidget* ReviewPane::makeChart() {
    auto* chart = new QChart;
    // The chart's own colours follow the window's, light or dark; the theme goes first, as
    // it recolours the series added before it.
    if (palette().color(QPalette::Window).lightness() < 128) chart->setTheme(QChart::ChartThemeDark);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignBottom);

    turnAxis_ = new QValueAxis(chart);
    turnAxis_->setTitleText(tr("Turn"));
    turnAxis_->setLabelFormat("%d");
    // Dynamic ticks anchored at 0 fall on multiples of the interval that showChart sets from
    // turnStep.
    turnAxis_->setTickType(QValueAxis::TicksDynamic);
    turnAxis_->setTickAnchor(0);
    leadAxis_ = new QValueAxis(chart);
    leadAxis_->setLabelFormat("%d");
    chart->addAxis(turnAxis_, Qt::AlignBottom);
    chart->addAxis(leadAxis_, Qt::AlignLeft);

    // A dashed line at a lead of zero; it takes no clicks or hovers and its legend marker is
    // hidden below.
    zero_ = new QLineSeries(chart);
    zero_->setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
    advantage_ = new QLineSeries(chart);
    advantage_->setName(tr("Lead"));
    advantage_->setPointsVisible(true);
    // All plotted series, gathered so that axes and handlers are set up in one loop.
    std::vector<QXYSeries*> all{zero_, advantage_};
    for (TurnLabel label : kLossLabels) {
        auto* marks = new QScatterSeries(chart);
        marks->setName(ReviewModel::labelName(label));
        marks->setColor(ReviewModel::labelColour(label));
        marks->setBorderColor(ReviewModel::labelColour(label).darker(150));
        // Sized by the label's slot, so worse losses get bigger dots.
        marks->setMarkerSize(kMarkSizes[lossIndex(label)]);
        losses_[lossIndex(label)] = marks;
        all.push_back(marks);
    }
    for (QXYSeries* series : all) {
        chart->addSeries(series);
        // attachAxis comes after addSeries, since the series must belong to the chart first.
        series->attachAxis(turnAxis_);
        series->attachAxis(leadAxis_);
        if (series == zero_) continue;
        connect(series, &QXYSeries::clicked, this, &ReviewPane::chooseNear);
        // The tooltip describes the nearest reviewed turn by x, not the exact point hovered;
        // leaving a point hides it.
        connect(series, &QXYSeries::hovered, this, [this](const QPointF& point, bool entered) {
            const ReviewRow* row = rowNear(point);
            if (!entered || row == nullptr) return QToolTip::hideText();
            QToolTip::showText(QCursor::pos(), tr("Turn %1, %2: %3, %4 lost (%5)")
                                                   .arg(row->number)
                                                   .arg(qtText(row->player))
                                                   .arg(row->played ? qtText(row->played->word) : tr("pass"))
                                                   .arg(row->loss)
                                                   .arg(ReviewModel::labelName(row->label)));
        });
    }
    // The zero line stays out of the legend.
    for (QLegendMarker* marker : chart->legend()->markers(zero_)) marker->setVisible(false);

    chartView_ = new QChartView(chart, this);
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumHeight(240);
    return chartView_;
}

QWidget* ReviewPane::makeSummary() {
    auto* summary = new QWidget(this);
    auto* grid = new QGridLayout(summary);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setVerticalSpacing(2);
    // The labels' names begin a line here: with a capital.
    const auto heading = [](TurnLabel label) {
        // Capitalises only the first character of the translated name; an empty name stays empty.
        QString name = ReviewModel::labelName(label);
        if (!name.isEmpty()) name[0] = name[0].toUpper();
        return name;
    };
    // The order must match SummaryLine, since one line index places both the caption and the
    // player's value.
    const std::array<QString, SummaryLines> captions{tr("Score"),
                                                     tr("Turns reviewed"),
                                                     tr("Points lost"),
                                                     heading(TurnLabel::Best),
                                                     heading(TurnLabel::Inaccuracy),
                                                     heading(TurnLabel::Mistake),
                                                     heading(TurnLabel::Blunder),
                                                     tr("Longest word"),
                                                     tr("Words")};
    // Captions fill column 0 from grid row 1, leaving row 0 for the players' names.
    for (int line = 0; line < SummaryLines; ++line)
        grid->addWidget(new QLabel(captions[static_cast<std::size_t>(line)], summary), line + 1, 0, Qt::AlignTop);
    // Two players, in grid columns 1 and 2 under their names.
    for (std::size_t p = 0; p < 2; ++p) {
        names_[p] = new QLabel(summary);
        QFont bold = names_[p]->font();
        bold.setBold(true);
        names_[p]->setFont(bold);
        grid->addWidget(names_[p], 0, static_cast<int>(p) + 1);
        for (int line = 0; line < SummaryLines; ++line) {
            auto* value = new QLabel(summary);
            // Only the words line wraps, since it can hold many words.
            value->setWordWrap(line == WordsLine);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            sums_[p][static_cast<std::size_t>(line)] = value;
            grid->addWidget(value, line + 1, static_cast<int>(p) + 1, Qt::AlignTop);
        }
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return summary;
}

QScatterSeries* ReviewPane::lossSeries(TurnLabel label) const {
    // Best turns have no marks, so Best gives nullptr.
    return label == TurnLabel::Best ? nullptr : losses_[lossIndex(label)];
}

void ReviewPane::show(const ReviewScreen& screen) {
    model_->setRows(screen.rows);
    const int rows = static_cast<int>(screen.rows.size());
    // Clamped to the row count. For example, 12 reviewed with 10 rows shows 10.
    const int reviewed = std::min(rows, static_cast<int>(screen.reviewed));
    // A range of 0 to 0 would make the bar a busy indicator.
    progress_->setRange(0, std::max(1, rows));
    progress_->setValue(reviewed);
    // With no rows, reviewed 0 equals rows 0, so the screen counts as done: Start reads "Start"
    // and stays disabled.
    const bool done = reviewed == rows;
    start_->setText(reviewed > 0 && !done ? tr("Go on") : tr("Start"));
    start_->setEnabled(!screen.running && !done);
    stop_->setEnabled(screen.running);
    showChart(screen);
    for (int p = 0; p < 2; ++p) showSummary(p, screen.players[static_cast<std::size_t>(p)]);
}

void ReviewPane::showChart(const ReviewScreen& screen) {
    QList<QPointF> line;
    std::array<QList<QPointF>, 3> marks;
    // Starting at 5 keeps the axis at least ±5.5 before nice numbers, even for a level game.
    int lead = 5;
    for (const ReviewRow& row : screen.rows) {
        // Only reviewed turns are plotted, so the line stops where the review has reached.
        if (!row.reviewed) continue;
        const QPointF point(static_cast<qreal>(row.number), row.advantage);
        line << point;
        // The mark sits on the same point as the line's, in its label's series.
        if (row.label != TurnLabel::Best) marks[lossIndex(row.label)] << point;
        // For example, a largest lead of 40 points gives ±44, which applyNiceNumbers then rounds
        // outwards.
        lead = std::max(lead, std::abs(row.advantage));
    }
    advantage_->replace(line);
    for (std::size_t i = 0; i < marks.size(); ++i) losses_[i]->replace(marks[i]);

    // At least 2, so the turn axis has a non-zero span even with no rows or one row.
    const int turns = std::max(2, static_cast<int>(screen.rows.size()));
    turnAxis_->setRange(1, turns);
    turnAxis_->setTickInterval(turnStep(turns));
    // Even about nought, so that who leads reads off at a glance.
    leadAxis_->setRange(-lead * 1.1, lead * 1.1);
    leadAxis_->applyNiceNumbers();
    // The zero line spans the turn axis from turn 1 to its end.
    zero_->replace(QList<QPointF>{{1, 0}, {static_cast<qreal>(turns), 0}});
    // The lead is that of players[0], so a negative lead favours the other player.
    leadAxis_->setTitleText(tr("Lead of %1").arg(qtText(screen.players[0].name)));
}

void ReviewPane::showSummary(int player, const ReviewSummary& summary) {
    const auto p = static_cast<std::size_t>(player);
    names_[p]->setText(qtText(summary.name));
    QStringList words;
    for (const std::string& word : summary.words) words << qtText(word);
    // Labels are indexed by TurnLabel's value; an empty longest word or word list shows a dash.
    const std::array<QString, SummaryLines> values{
        QString::number(summary.total),
        QString::number(summary.turns),
        QString::number(summary.lost),
        QString::number(summary.labels[static_cast<std::size_t>(TurnLabel::Best)]),
        QString::number(summary.labels[static_cast<std::size_t>(TurnLabel::Inaccuracy)]),
        QString::number(summary.labels[static_cast<std::size_t>(TurnLabel::Mistake)]),
        QString::number(summary.labels[static_cast<std::size_t>(TurnLabel::Blunder)]),
        summary.longest.empty() ? QStringLiteral("—") : qtText(summary.longest),
        words.isEmpty() ? QStringLiteral("—") : words.join(QStringLiteral(", "))};
    for (std::size_t line = 0; line < values.size(); ++line) sums_[p][line]->setText(values[line]);
}

// A linear scan over reviewed rows by distance in x. The strict < keeps the earlier turn on a tie,
// so x = 4.5 picks turn 4 over 5. It returns nullptr when nothing is reviewed.
const ReviewRow* ReviewPane::rowNear(const QPointF& point) const {
    const ReviewRow* nearest = nullptr;
    for (const ReviewRow& row : model_->rows())
        if (row.reviewed && (nearest == nullptr || std::abs(static_cast<qreal>(row.number) - point.x()) <
                                                       std::abs(static_cast<qreal>(nearest->number) - point.x())))
            nearest = &row;
    return nearest;
}

void ReviewPane::chooseNear(const QPointF& point) {
    const ReviewRow* row = rowNear(point);
    if (row == nullptr) return;
    {
        const QScopedValueRollback following(choosing_, true);
        // The row's index is its offset in the model's vector, valid because rowNear returns a
        // pointer into model_->rows().
        const QModelIndex index = model_->index(static_cast<int>(row - model_->rows().data()), 0);
        table_->setCurrentIndex(index);
        table_->scrollTo(index);
    }
    // Sent after choosing_ is restored, giving exactly one turnChosen per chart click.
    emit turnChosen(row->number);
}
