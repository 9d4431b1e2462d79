#pragma once
// The record of a game's turns as a table model: the turn's number, the player, the word
// played (or a pass) and its score.

#include <QAbstractTableModel>
#include <vector>

#include "play/game_screen.h"

class RecordModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NumberColumn, PlayerColumn, WordColumn, ScoreColumn, Columns };

    using QAbstractTableModel::QAbstractTableModel;
    void setRows(const std::vector<RecordRow>& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<RecordRow> rows_;
};
