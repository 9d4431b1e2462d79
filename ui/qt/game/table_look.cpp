/*
 * Gives a table view the read-only, whole-row, single-selection look shared by the game's tables,
 * with columns sized to their contents and rows a little taller than a line of the table's font.
 */
#include "ui/qt/game/table_look.h"

#include <QHeaderView>
#include <QTableView>

void setUpTable(QTableView* table) {
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // No eliding and no wrapping, so every cell shows its full text and the columns widen to fit
    // it.
    table->setTextElideMode(Qt::ElideNone);
    table->setWordWrap(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Each row is the font's line height plus 6 pixels.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
}
