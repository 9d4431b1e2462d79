#pragma once
// octoseek's three controls as real widgets behind the engine's control interfaces.

#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <functional>
#include <string>

#include "platform/controls.h"

// A read-only memo that keeps every key it gets: keys typed into it never reach the form.
class MemoWidget : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoWidget(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// The memo; a mirror of its lines answers the engine's look-ups without going through Qt.
class QtMemo : public Memo {
public:
    QtMemo(MemoWidget* widget, std::function<void()> changed);
    void clear() override;
    void addLine(std::string_view line) override;
    int lineCount() const override { return mirror_.lineCount(); }
    std::string line(int index) const override { return mirror_.line(index); }
    void setEnabled(bool enabled) override;
    bool enabled() const override;
    int indexOfIgnoringCase(std::string_view text) const override { return mirror_.indexOfIgnoringCase(text); }

private:
    MemoWidget* widget_;
    TextMemo mirror_;
    std::function<void()> changed_;
};

// Sets a label's text and sizes the label to it.
void setLabelText(QLabel& label, const QString& text);

class QtLabel : public Label {
public:
    QtLabel(QLabel* widget, std::function<void()> changed);
    void setCaption(std::string_view caption) override;
    std::string caption() const override { return caption_; }

private:
    QLabel* widget_;
    std::string caption_;
    std::function<void()> changed_;
};

class QtStringGrid : public StringGrid {
public:
    explicit QtStringGrid(QTableWidget* widget);
    void setCell(int column, int row, std::string_view text) override;
    std::string cell(int column, int row) const override { return mirror_.cell(column, row); }

private:
    QTableWidget* widget_;
    TextStringGrid mirror_;
};

// The three widgets at their places on the form, with their design texts.
struct OctoseekControls {
    MemoWidget* memo;
    QLabel* label;
    QTableWidget* stringGrid;
};
OctoseekControls createOctoseekControls(QWidget* form);
