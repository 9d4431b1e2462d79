#pragma once
// Opening a program's window and driving it the way the window system would.

#include <QAbstractItemView>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "tests/support/test_text.h"
#include "ui/qt/form_window.h"
#include "ui/qt/game/game_form.h"

// The window shown, exposed and active, as the user first sees it: gridsolve's with its list
// of every move and its game, as the program makes it.
inline std::unique_ptr<FormWindow> openWindow(const ProgramSettings& settings, FormWindow::ErrorReporter report = {}) {
    auto window = std::make_unique<FormWindow>(settings, std::move(report),
                                               settings.listsEveryMove ? std::make_unique<GameForm>() : nullptr);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
}

// gridsolve's list of every move and its game, beside the window.
inline GameForm& gameForm(FormWindow& window) { return *dynamic_cast<GameForm*>(window.addition()); }

// The text of a cell of a table as the view shows it.
inline QString cellText(const QAbstractItemView& view, int row, int column) {
    return view.model()->index(row, column).data().toString();
}

// A fixed-size window offers minimise and close, and no maximise button.
inline void expectNoMaximiseButton(const FormWindow& window) {
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
}

// A key typed on the keyboard: it goes to whichever widget of the window has the focus.
inline void typeKey(FormWindow& window, Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), key, text, modifiers);
}

// Text typed into a widget a character at a time; QTest::keyClicks knows only Latin-1 keys.
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), {});
}

// A click at a point of the client area, delivered to the control under it or to the form.
inline void clickAt(FormWindow& window, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* target = window.childAt(at);
    if (target == nullptr) target = &window;
    QTest::mouseClick(target, button, Qt::NoModifier, target->mapFrom(&window, at));
}

// Keeps the messages of the run-time errors that the window reports.
struct ErrorLog {
    QStringList messages;
    FormWindow::ErrorReporter reporter() {
        return [this](const QString& message) { messages << message; };
    }
};

// Closes each message box that opens while it lives and keeps the boxes' texts.
class MessageBoxCloser {
public:
    MessageBoxCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        timer_.start(10);
    }
    QStringList texts;

private:
    QTimer timer_;
};

// Waits until the condition holds, as a player waits for the window: a failure of the test if
// it does not within five seconds. (Qt's own QTRY macros report to Qt's test log, which a
// GoogleTest run does not read.)
#define EXPECT_EVENTUALLY(condition) EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); })) << #condition
#define ASSERT_EVENTUALLY(condition) ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); })) << #condition

// Readable Qt strings in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
