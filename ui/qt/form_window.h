#pragma once
// The program's one window. It owns the game state and hands every Qt event to the
// form's handler for it; what it shows is the canvas picture and, in octoseek, the controls.
// The picture is drawn anew from the state only when the window system exposes the window;
// whatever the engine draws in between is shown as drawn.

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "state/program_settings.h"
#include "state/state.h"
#include "ui/qt/image_canvas.h"

class FormWindow;
class MemoWidget;
class QKeyEvent;
class QLabel;
class QTableWidget;

// What a program adds to its form's window: gridsolve its list of every move and its game.
class FormAddition {
public:
    virtual ~FormAddition() = default;
    // The list the Enter key fills, which the form's state is made with; null for none.
    virtual MoveCommands* moveCommands() = 0;
    // The window and its form are made: the addition sets itself up on them.
    virtual void attach(FormWindow&) {}
    // Whether the board waits now, so that the player's keys and clicks do not reach the form;
    // a key the board does not take may still mean something to the addition.
    virtual bool boardWaits() const { return false; }
    virtual void keyWhileWaiting(QKeyEvent&) {}
    // The window was shown, or the program is ending.
    virtual void windowShown() {}
    virtual void programEnding() {}
};

class FormWindow : public QWidget, private Host {
    Q_OBJECT
public:
    // Tells the user about a run-time error; the window's own choice is a modal message box.
    using ErrorReporter = std::function<void(const QString& message)>;

    // Creates the window and runs the creation handler; the window is not shown yet. The
    // program's addition, if any, is then attached.
    explicit FormWindow(const ProgramSettings& settings, ErrorReporter reportError = {},
                        std::unique_ptr<FormAddition> addition = {});
    ~FormWindow() override;

    State& state() { return *state_; }
    const QImage& canvasImage() const { return canvas_.image(); }
    // Exactly what the window shows now, controls included, without drawing anything anew.
    QImage shownPicture();
    // True once a command has ended the program; the window then handles no more events.
    bool programEnded() const { return ended_; }

    // octoseek's controls; null in gridsolve.
    MemoWidget* memoWidget() const { return memoWidget_; }
    QLabel* labelWidget() const { return labelWidget_; }
    QTableWidget* stringGridWidget() const { return stringGridWidget_; }
    FormAddition* addition() const { return addition_.get(); }

    // Runs a handler as the window's own events run: a run-time error stops it and is
    // reported, and what it drew is shown.
    void run(const std::function<void()>& handler);
    void reportError(const QString& message) { reportError_(message); }

signals:
    // A command ended the program: the window is hidden and handles nothing more.
    void programEndRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void endProgram() override;

    // Runs one handler; a run-time error stops it and is reported once its drawing is shown.
    template <class Handler>
    void dispatch(Handler&& handler);
    void showErrorBox(const QString& message);
    // The window system uncovered the window: erase it and draw it anew from the state.
    void redrawFromState();
    void placeOnScreen();

    // The engine drew or a control changed: show it soon, without redrawing from the state.
    void pictureChanged();
    void present();

    ImageCanvas canvas_;
    QPoint designedPosition_;
    std::unique_ptr<Memo> memo_;
    std::unique_ptr<Label> label_;
    std::unique_ptr<StringGrid> stringGrid_;
    std::unique_ptr<FormAddition> addition_;
    std::unique_ptr<State> state_;
    ErrorReporter reportError_;

    MemoWidget* memoWidget_ = nullptr;
    QLabel* labelWidget_ = nullptr;
    QTableWidget* stringGridWidget_ = nullptr;

    bool ended_ = false;
    bool redrawing_ = false;  // drawing from the state, shown by the exposure itself
    bool pictureChanged_ = false;
    bool placedWithFrame_ = false;
    QElapsedTimer sincePresent_;
};
