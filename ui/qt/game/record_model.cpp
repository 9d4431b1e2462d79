/*
 * A table model over a copied vector of RecordRow values, one row per turn in four columns.
 * setRows swaps the whole vector inside a model reset, so views reread everything and lose their
 * selection. data writes a pass as text in the word column and a dash in the score column,
 * aligning player and word left and the numbers right.
 */
#include "ui/qt/game/record_model.h"

#include "ui/qt/qt_text.h"

void RecordModel::setRows(const std::vector<RecordRow>& rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

int RecordModel::rowCount(const QModelIndex& parent) const {
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RecordModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Columns; }

QVariant RecordModel::data(const QModelIndex& index, int role) const {
    // Indexes past the last row yield an empty QVariant.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const RecordRow& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
            case NumberColumn: return QString::number(row.number);
            case PlayerColumn: return qtText(row.player);
            // A row without a word is a pass; timeUp chooses which pass wording is shown.
            case WordColumn: return row.word ? qtText(*row.word) : row.timeUp ? tr("pass (time ran out)") : tr("pass");
            // Only the score column reaches this default; a pass shows a dash instead of a score.
            default: return row.word ? QString::number(row.score) : QStringLiteral("–");
        }
    }
    if (role == Qt::TextAlignmentRole) {
        const bool text = index.column() == PlayerColumn || index.column() == WordColumn;
        return QVariant::fromValue((text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    return {};
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    switch (section) {
        case NumberColumn: return tr("No.");
        case PlayerColumn: return tr("Player");
        case WordColumn: return tr("Word");
        default: return tr("Score");
    }
}
