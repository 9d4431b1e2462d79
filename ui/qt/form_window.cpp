#include "ui/qt/form_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <exception>
#include <optional>

#include "ui/form.h"
#include "ui/form_services.h"
#include "ui/qt/font_resolution.h"
#include "ui/qt/key_translation.h"
#include "ui/qt/octoseek_controls.h"
#include "ui/qt/window_placement.h"

namespace {

// A long search shows its progress at this pace; shorter handlers show their drawing once, at their end.
constexpr qint64 kPresentIntervalMs = 40;

QString qtStringOfUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Runs a handler and returns the message of the error that stopped it, if any.
template <class Handler>
std::optional<QString> runGuarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return std::nullopt;
}

// The window's green in every state: the look never changes with activation, so
// activation alone never asks for a repaint.
QPalette formPalette(QPalette palette) {
    palette.setColor(QPalette::Window, qtColorOf(Color::Green));
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Inactive, r, palette.color(QPalette::Active, r));
    }
    return palette;
}

std::optional<MouseButton> formButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return MouseButton::Left;
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

}  // namespace

FormWindow::FormWindow(const ProgramSettings& settings, ErrorReporter reportError, std::unique_ptr<FormAddition> addition)
    : canvas_(QSize(settings.clientWidth, settings.clientHeight), Color::Green),
      designedPosition_(settings.windowLeft, settings.windowTop),
      addition_(std::move(addition)),
      reportError_(std::move(reportError)) {
    if (!reportError_) reportError_ = [this](const QString& message) { showErrorBox(message); };

    setWindowTitle(qtStringOfUtf8(settings.title));
    // A fixed size, so no maximise button: minimise and close only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(settings.clientWidth, settings.clientHeight);
    move(designedPosition_);
    canvas_.setDevicePixelRatio(devicePixelRatioF());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPalette(formPalette(palette()));
    setFont(qtFontOf(Font{.name = std::string(kControlFontName), .size = 8}));

    auto changed = [this] { pictureChanged(); };
    canvas_.setDrawnCallback(changed);
    if (settings.listsInMemo()) {
        const OctoseekControls controls = createOctoseekControls(this);
        memoWidget_ = controls.memo;
        labelWidget_ = controls.label;
        stringGridWidget_ = controls.stringGrid;
        memo_ = std::make_unique<QtMemo>(controls.memo, changed);
        label_ = std::make_unique<QtLabel>(controls.label, changed);
        stringGrid_ = std::make_unique<QtStringGrid>(controls.stringGrid);
        // The memo is the one control that takes the keyboard, so it has it at start.
        controls.memo->setFocus();
    } else {
        memo_ = std::make_unique<TextMemo>();
        label_ = std::make_unique<TextLabel>();
        stringGrid_ = std::make_unique<TextStringGrid>();
    }
    Host& host = *this;
    state_ = std::make_unique<State>(settings, FormServices{canvas_, *memo_, *label_, *stringGrid_, host, formView(),
                                                            standardSearches(),
                                                            addition_ ? addition_->moveCommands() : nullptr});
    dispatch([this] { FormCreate(*state_); });
    if (addition_) addition_->attach(*this);
}

// The addition goes first, while the state its windows may still reach is there.
FormWindow::~FormWindow() { addition_.reset(); }

void FormWindow::run(const std::function<void()>& handler) { dispatch(handler); }

template <class Handler>
void FormWindow::dispatch(Handler&& handler) {
    if (ended_) return;
    sincePresent_.restart();
    const std::optional<QString> failure = runGuarded(std::forward<Handler>(handler));
    if (pictureChanged_ && isVisible()) present();
    if (failure && !ended_) reportError_(*failure);
}

void FormWindow::showErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message, QMessageBox::Ok,
                    isVisible() ? this : nullptr);
    box.exec();
}

void FormWindow::endProgram() {
    ended_ = true;
    if (addition_) addition_->programEnding();
    hide();
    emit programEndRequested();
}

void FormWindow::pictureChanged() {
    pictureChanged_ = true;
    if (redrawing_ || !isVisible()) return;
    if (sincePresent_.hasExpired(kPresentIntervalMs)) present();
}

// Shows the picture at once, even while a search keeps the event loop waiting.
void FormWindow::present() {
    pictureChanged_ = false;
    repaint();
    sincePresent_.restart();
}

QImage FormWindow::shownPicture() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) dispatch([this] { FormDeactivate(*state_); });
    return QWidget::event(event);
}

void FormWindow::showEvent(QShowEvent* event) {
    // The platform window exists by now and is exposed only after this.
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
    if (!event->spontaneous()) placeOnScreen();
    QWidget::showEvent(event);
    if (addition_) addition_->windowShown();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        redrawFromState();
        // The window manager's frame is known once the window is on the screen.
        if (!placedWithFrame_) {
            placedWithFrame_ = true;
            placeOnScreen();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The designed place, unless the frame would then run off the screen's free area.
void FormWindow::placeOnScreen() {
    QScreen* screen = QGuiApplication::screenAt(designedPosition_);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QMargins frameMargins = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const QPoint place = placeWithin(QRect(designedPosition_, size().grownBy(frameMargins)), screen->availableGeometry());
    if (place != pos()) move(place);
}

void FormWindow::redrawFromState() {
    if (ended_) return;
    redrawing_ = true;
    canvas_.setDevicePixelRatio(devicePixelRatioF());
    canvas_.erase(Color::Green);
    const std::optional<QString> failure = runGuarded([this] { FormPaint(*state_); });
    redrawing_ = false;
    pictureChanged_ = false;
    update();  // the exposure that follows paints it
    // A message box cannot open while the window system's event is being delivered.
    if (failure) QTimer::singleShot(0, this, [this, message = *failure] { reportError_(message); });
}

void FormWindow::paintEvent(QPaintEvent* event) {
    const QImage& picture = canvas_.image();
    const qreal ratio = picture.devicePixelRatio();
    const QRectF area = event->rect();
    QPainter painter(this);
    painter.drawImage(area, picture, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (addition_ && addition_->boardWaits()) {
        addition_->keyWhileWaiting(*event);
        event->accept();
        return;
    }
    const int key = virtualKeyOf(*event);
    dispatch([this, key] { FormKeyDown(*state_, key); });
    for (char c : cp1251CharactersOf(*event)) dispatch([this, c] { FormKeyPress(*state_, static_cast<unsigned char>(c)); });
    event->accept();
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    if (addition_ && addition_->boardWaits()) return;
    const std::optional<MouseButton> button = formButtonOf(event->button());
    if (!button) return;
    const QPoint at = event->position().toPoint();
    dispatch([this, button, at] { FormMouseDown(*state_, *button, at.x(), at.y()); });
}

// The second press of a double click is a press like any other.
void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }
