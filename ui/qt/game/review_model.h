#pragma once
// The review's rows as a table model: the turn's number, the player, the word played (or a
// pass), its value, the best word and its value, the points lost and the label, each row
// tinted by its label. Rows the review has not reached yet show only the turn.

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

#include "play/review_screen.h"

class ReviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        NumberColumn,
        PlayerColumn,
        WordColumn,
        ValueColumn,
        BestColumn,
        BestValueColumn,
        LossColumn,
        LabelColumn,
        Columns
    };

    using QAbstractTableModel::QAbstractTableModel;
    // The same turns again (the review went on) keep the view's selection; other turns reset it.
    void setRows(const std::vector<ReviewRow>& rows);
    const std::vector<ReviewRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A label's name in the player's language, and its colour: solid for the chart's marks;
    // the table lays it thinly over the view's base so that the palette's own text stays
    // readable on it, light or dark.
    static QString labelName(TurnLabel label);
    static QColor labelColour(TurnLabel label);
    static QColor labelTint(TurnLabel label);

private:
    std::vector<ReviewRow> rows_;
};
