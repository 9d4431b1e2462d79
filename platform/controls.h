#pragma once
// The narrow interfaces through which the engine lists results and reaches the window:
// a memo of text lines, a label, a hidden scratch grid of texts, and the host program.
// All texts are Windows-1251. The Text* classes keep their contents in memory; the
// batch mode and the tests use them, and the window's controls build on them.

#include <string>
#include <string_view>
#include <vector>

class Memo {
public:
    virtual ~Memo() = default;
    virtual void clear() = 0;
    virtual void addLine(std::string_view line) = 0;
    virtual int lineCount() const = 0;
    virtual std::string line(int index) const = 0;  // 0-based; empty outside
    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    // Index of the first line equal to text regardless of letter case, or -1.
    virtual int indexOfIgnoringCase(std::string_view text) const;
};

class TextMemo : public Memo {
public:
    void clear() override { lines_.clear(); }
    void addLine(std::string_view line) override { lines_.emplace_back(line); }
    int lineCount() const override { return static_cast<int>(lines_.size()); }
    std::string line(int index) const override;
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool enabled() const override { return enabled_; }
    int indexOfIgnoringCase(std::string_view text) const override;
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    bool enabled_ = true;
};

class Label {
public:
    virtual ~Label() = default;
    virtual void setCaption(std::string_view caption) = 0;
    virtual std::string caption() const = 0;
};

class TextLabel : public Label {
public:
    explicit TextLabel(std::string caption = {}) : caption_(std::move(caption)) {}
    void setCaption(std::string_view caption) override { caption_ = caption; }
    std::string caption() const override { return caption_; }

private:
    std::string caption_;
};

// A grid of texts addressed (column, row) from 0.
class StringGrid {
public:
    virtual ~StringGrid() = default;
    virtual void setCell(int column, int row, std::string_view text) = 0;
    virtual std::string cell(int column, int row) const = 0;
};

class TextStringGrid : public StringGrid {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 5;
    void setCell(int column, int row, std::string_view text) override;
    std::string cell(int column, int row) const override;

private:
    std::string cells_[kRows][kColumns];
};

// The program around the window: ending it at once.
class Host {
public:
    virtual ~Host() = default;
    virtual void endProgram() = 0;
};
