#pragma once
// A list of moves as a table model: the marked word, its length, the new letter's cell and
// the move's value from the look-ahead (empty until its first depth, or for a row that is
// no legal move). The best row is drawn bold on a light background.

#include <QAbstractTableModel>
#include <vector>

#include "play/game_screen.h"

class MovesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { WordColumn, LengthColumn, CellColumn, ValueColumn, Columns };
    // What the list sorts by: the numbers as numbers, a row without a value below the rest.
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;
    void setMoves(const std::vector<ListedMove>& moves);
    // The same rows with new values: row for row as they were listed.
    void setValues(const std::vector<ListedMove>& moves);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ListedMove> rows_;
};
