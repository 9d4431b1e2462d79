#pragma once
// The program's one window. It owns the game state and hands every Qt event to the
// form's handler for it; what it shows is the canvas picture and, in octoseek, the controls.

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "board/program_settings.h"
#include "board/state.h"
#include "ui/qt/image_canvas.h"

class MemoWidget;
class QLabel;
class QTableWidget;

class FormWindow : public QWidget, private Host {
    Q_OBJECT
public:
    // Tells the user about a run-time error; the window's own choice is a modal message box.
    using ErrorReporter = std::function<void(const QString& message)>;

    // Creates the window and runs the creation handler; the window is not shown yet.
    explicit FormWindow(const ProgramSettings& settings, ErrorReporter reportError = {});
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

protected:
    bool event(QEvent* event) override;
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

    // The engine drew or a control changed: show it soon, without redrawing from the state.
    void pictureChanged();
    void present();

    ImageCanvas canvas_;
    std::unique_ptr<Memo> memo_;
    std::unique_ptr<Label> label_;
    std::unique_ptr<StringGrid> stringGrid_;
    std::unique_ptr<State> state_;
    ErrorReporter reportError_;

    MemoWidget* memoWidget_ = nullptr;
    QLabel* labelWidget_ = nullptr;
    QTableWidget* stringGridWidget_ = nullptr;

    bool ended_ = false;
    bool painting_ = false;    // inside paintEvent
    bool presenting_ = false;  // a paint that only shows the picture
    bool pictureChanged_ = false;
    QElapsedTimer sincePresent_;
};
