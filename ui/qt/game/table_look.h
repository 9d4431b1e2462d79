#pragma once
// How the game window's tables look and behave: whole rows selected, nothing edited, nothing
// cut to "…".

class QTableView;

void setUpTable(QTableView* table);
