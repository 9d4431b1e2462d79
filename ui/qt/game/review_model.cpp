/*
 * A table model over ReviewRow values in eight columns, with static helpers giving a TurnLabel's
 * translated name, solid colour and translucent tint. setRows keeps the model's structure when the
 * new rows are the same turns and signals only that every cell changed, so the view keeps its
 * selection as the review fills in. Any other list resets the model. data shows number, player and
 * word for every row, but the value columns, tint and tooltip only once a row is reviewed.
 */
#include "ui/qt/game/review_model.h"

#include "ui/qt/qt_text.h"

namespace {

// Two lists count as the same turns when they have equal length and each index has the same number
// and player; the review's values are free to differ.
bool sameTurns(const std::vector<ReviewRow>& a, const std::vector<ReviewRow>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].number != b[i].number || a[i].player != b[i].player) return false;
    return true;
}

}  // namespace

void ReviewModel::setRows(const std::vector<ReviewRow>& rows) {
    // A non-empty model is required here, which also keeps index(rowCount() - 1, …) valid. For
    // example, ten turns with three reviewed, then four, give one dataChanged from (0,0) to (9,7).
    if (!rows_.empty() && sameTurns(rows_, rows)) {
        rows_ = rows;
        emit dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1));
        return;
    }
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

int ReviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ReviewModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Columns; }

// The switch covers all four labels; the trailing return handles any other value with an empty
// string.
QString ReviewModel::labelName(TurnLabel label) {
    switch (label) {
        case TurnLabel::Best: return tr("best");
        case TurnLabel::Inaccuracy: return tr("inaccuracy");
        case TurnLabel::Mistake: return tr("mistake");
        case TurnLabel::Blunder: return tr("blunder");
    }
    return {};
}

QColor ReviewModel::labelColour(TurnLabel label) {
    switch (label) {
        case TurnLabel::Best: return {0x2e, 0x9d, 0x2e};
        case TurnLabel::Inaccuracy: return {0xd4, 0xa0, 0x17};
        case TurnLabel::Mistake: return {0xe0, 0x6c, 0x1a};
        case TurnLabel::Blunder: return {0xc8, 0x26, 0x26};
    }
    return {};
}

QColor ReviewModel::labelTint(TurnLabel label) {
    QColor tint = labelColour(label);
    // Same colour with partial alpha, so it blends over the view's base rather than hiding it.
    tint.setAlpha(0x48);
    return tint;
}

QVariant ReviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ReviewRow& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        if (column == NumberColumn) return QString::number(row.number);
        if (column == PlayerColumn) return qtText(row.player);
        if (column == WordColumn) return row.played ? qtText(row.played->word) : tr("pass");
        // Unreviewed rows leave every column after the word blank.
        if (!row.reviewed) return {};
        switch (column) {
            case ValueColumn: return row.value;
            case BestColumn: return row.best ? qtText(row.best->word) : tr("no move");
            // A reviewed turn with no best move reads "no move" and a blank best value rather than
            // a number.
            case BestValueColumn: return row.best ? QVariant(row.bestValue) : QVariant();
            case LossColumn: return row.loss;
            default: return labelName(row.label);
        }
    }
    // Only reviewed rows are tinted, by their label.
    if (role == Qt::BackgroundRole && row.reviewed) return labelTint(row.label);
    if (role == Qt::ToolTipRole && row.reviewed)
        return row.exact ? tr("Values exact to the end of the game") : tr("Values to depth %1").arg(row.depth);
    if (role == Qt::TextAlignmentRole) {
        // Text columns align left and number columns right.
        const bool text = column == PlayerColumn || column == WordColumn || column == BestColumn || column == LabelColumn;
        return QVariant::fromValue((text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    return {};
}

QVariant ReviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    switch (section) {
        case NumberColumn: return tr("No.");
        case PlayerColumn: return tr("Player");
        case WordColumn: return tr("Word");
        case ValueColumn: return tr("Value");
        case BestColumn: return tr("Best word");
        case BestValueColumn: return tr("Best value");
        case LossColumn: return tr("Lost");
        default: return tr("Label");
    }
}
