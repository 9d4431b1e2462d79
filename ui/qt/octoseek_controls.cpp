/*
 * Wraps Qt widgets as the form's memo, label and string grid, each wrapper keeping a Windows-1251
 * mirror of the text it shows. Text reaches the widgets through qtStringOf, and each change to the
 * memo or label calls the owner's changed callback afterwards. createOctoseekControls builds the
 * three widgets at fixed places on the form, the grid disabled and hidden, and returns them.
 */
#include "ui/qt/octoseek_controls.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "platform/cp1251.h"
#include "ui/qt/font_resolution.h"
#include "ui/qt/image_canvas.h"

MemoWidget::MemoWidget(QWidget* parent) : QPlainTextEdit(parent) {}

// Accepting after the base handler stops the key at the memo, so a key it does not use, as when
// read-only, is not passed on to the form beneath.
void MemoWidget::keyPressEvent(QKeyEvent* event) {
    QPlainTextEdit::keyPressEvent(event);
    event->accept();
}

void MemoWidget::keyReleaseEvent(QKeyEvent* event) {
    QPlainTextEdit::keyReleaseEvent(event);
    event->accept();
}

// Splitting an empty text still yields one empty line, so the mirror always starts with at least
// one line.
QtMemo::QtMemo(MemoWidget* widget, std::function<void()> changed) : widget_(widget), changed_(std::move(changed)) {
    for (const QString& line : widget_->toPlainText().split(QLatin1Char('\n')))
        mirror_.addLine(cp1251::fromUtf8(line.toStdString()));
}

void QtMemo::clear() {
    mirror_.clear();
    widget_->clear();
    changed_();
}

void QtMemo::addLine(std::string_view line) {
    mirror_.addLine(line);
    widget_->appendPlainText(qtStringOf(line));
    changed_();
}

void QtMemo::setEnabled(bool enabled) {
    widget_->setEnabled(enabled);
    changed_();
}

bool QtMemo::enabled() const { return widget_->isEnabled(); }

// The caption starts as the widget's current text, converted from UTF-8 to Windows-1251.
QtLabel::QtLabel(QLabel* widget, std::function<void()> changed)
    : widget_(widget), caption_(cp1251::fromUtf8(widget->text().toStdString())), changed_(std::move(changed)) {}

void QtLabel::setCaption(std::string_view caption) {
    caption_ = caption;
    setLabelText(*widget_, qtStringOf(caption));
    changed_();
}

QtStringGrid::QtStringGrid(QTableWidget* widget) : widget_(widget) {}

void QtStringGrid::setCell(int column, int row, std::string_view text) {
    // A cell outside the widget's rows and columns is dropped before the mirror is touched, so
    // mirror and widget get the same cells.
    if (column < 0 || row < 0 || column >= widget_->columnCount() || row >= widget_->rowCount()) return;
    mirror_.setCell(column, row, text);
    // An existing item only gets new text; a new item is made only for a cell that has none yet.
    if (QTableWidgetItem* item = widget_->item(row, column))
        item->setText(qtStringOf(text));
    else
        widget_->setItem(row, column, new QTableWidgetItem(qtStringOf(text)));
}

// The label grows to the right to fit its text, keeping its place and height.
void setLabelText(QLabel& label, const QString& text) {
    label.setText(text);
    const int width = label.fontMetrics().horizontalAdvance(text);
    // At least one pixel wide, so an empty text still leaves the label with a width.
    label.resize(std::max(width, 1), label.height());
}

namespace {

// The memo is disabled after most clicks, yet its words must stay readable then: its
// disabled text is dark grey on the light grey of a disabled field (a contrast of 7:1).
QPalette memoPalette(QPalette palette) {
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(240, 240, 240));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(80, 80, 80));
    return palette;
}

QFont controlFont(int points, bool bold) {
    // The control font is resolved through qtFontOf like the canvas's fonts, at the given size and
    // weight.
    return qtFontOf(Font{.name = std::string(kControlFontName), .size = points, .bold = bold});
}

}  // namespace

OctoseekControls createOctoseekControls(QWidget* form) {
    auto* grid = new QTableWidget(TextStringGrid::kRows, TextStringGrid::kColumns, form);
    grid->setObjectName(QStringLiteral("StringGrid1"));
    grid->setGeometry(7, 216, 138, 129);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(24);
    grid->setShowGrid(true);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Every edit trigger is set, yet the grid starts disabled and hidden, so nothing can be edited
    // until it is enabled and shown.
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid->setEnabled(false);
    grid->setVisible(false);

    auto* label = new QLabel(form);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(232, 0, 55, 20);
    label->setFont(controlFont(12, true));
    setLabelText(*label, QStringLiteral("Label1"));
    // Filled with the form's green, so a new caption repaints only the label itself.
    label->setAutoFillBackground(true);
    // Clicks on the label reach the form beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* memo = new MemoWidget(form);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(224, 24, 143, 335);
    memo->setFont(controlFont(12, true));
    memo->setPalette(memoPalette(memo->palette()));
    // Read-only, the memo shows only what clear and addLine put there, yet its strong focus policy
    // still lets it take focus by click or Tab to be scrolled.
    memo->setReadOnly(true);
    // Without wrapping, a long line stays one line and is reached by the horizontal scroll bar.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFocusPolicy(Qt::StrongFocus);
    memo->setPlainText(QStringLiteral("Memo1"));
    return {memo, label, grid};
}
