/*
 * Holds the ListedMove rows handed over by the window and serves them to views by column and role.
 * setMoves replaces the rows with a model reset; setValues copies only the value of each row and
 * signals dataChanged, so a view's selection and state survive a new look-ahead result. data
 * answers the display, sort and alignment roles, and for the best row the font, background, mark
 * and tooltip roles.
 */
#include "ui/qt/game/moves_model.h"

#include "ui/qt/qt_text.h"

#include <QColor>
#include <QFont>
#include <limits>

namespace {

// The best row stands out in the list, and in a picture of it.
const QColor kBestBackground(0xd8, 0xf0, 0xc8);
const QColor kBestMark(0x2e, 0x9d, 0x2e);

}  // namespace

void MovesModel::setMoves(const std::vector<ListedMove>& moves) {
    // A reset, because the number and order of rows may change.
    beginResetModel();
    rows_ = moves;
    endResetModel();
}

void MovesModel::setValues(const std::vector<ListedMove>& moves) {
    // Values are copied by position, so a list of another length is ignored, and an empty one has
    // nothing to update.
    if (moves.size() != rows_.size() || rows_.empty()) return;
    bool changed = false;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Once a difference is seen, changed stays true; every value is copied either way.
        changed = changed || !(rows_[i].value == moves[i].value);
        rows_[i].value = moves[i].value;
    }
    // One signal covers every cell, and only when some value differed, so an unchanged result
    // causes no redraw or re-sort.
    if (changed) emit dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1));
}

int MovesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MovesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Columns; }

QVariant MovesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ListedMove& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
            case WordColumn: return qtText(row.word);
            case LengthColumn: return row.length;
            case CellColumn: return qtText(row.cell);
            // Every other column is the value, empty while the look-ahead has none for the row.
            default: return row.value.value ? QVariant(*row.value.value) : QVariant();
        }
    }
    if (role == kSortRole) {
        // The other columns sort by what they display.
        if (index.column() != ValueColumn) return data(index, Qt::DisplayRole);
        // A row without a value sorts as the smallest int, so it comes before every valued row in
        // ascending order.
        return row.value.value ? *row.value.value : std::numeric_limits<int>::min();
    }
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment side = index.column() == WordColumn                                      ? Qt::AlignLeft
                                   : index.column() == LengthColumn || index.column() == ValueColumn ? Qt::AlignRight
                                                                                                     : Qt::AlignHCenter;
        return QVariant::fromValue(side | Qt::AlignVCenter);
    }
    if (row.value.best && role == Qt::FontRole) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (row.value.best && role == Qt::BackgroundRole) return kBestBackground;
    // A mark beside the value too, which stays in sight on the selected row's highlight.
    if (row.value.best && role == Qt::DecorationRole && index.column() == ValueColumn) return kBestMark;
    if (row.value.best && role == Qt::ToolTipRole) return tr("The best move by value");
    return {};
}

QVariant MovesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    switch (section) {
        case WordColumn: return tr("Word");
        case LengthColumn: return tr("Letters");
        case CellColumn: return tr("Cell");
        // Every other section is the value column.
        default: return tr("Value");
    }
}
