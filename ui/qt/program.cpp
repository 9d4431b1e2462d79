#include "ui/qt/program.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QWindow>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/terminal_text.h"
#include "dictionary/word_file_pair.h"
#include "platform/atomic_file.h"
#include "platform/cp1251.h"
#include "ui/qt/application.h"
#include "ui/qt/form_window.h"

namespace {

void setUpFor(const ProgramSettings& settings) { setUpApplication(settings.name, settings.title, settings.version); }

// The line the window draws about its keys is the programs' own text, not the form's: it is
// drawn in the player's language. The form draws Windows-1251.
const char* const kKeysHints[] = {QT_TRANSLATE_NOOP("FormWindow", "Arrows, letters, 2-8, Space"),
                                  QT_TRANSLATE_NOOP("FormWindow", "8, +, -: three searches")};

ProgramSettings localized(const ProgramSettings& settings) {
    static std::string hint;
    ProgramSettings local = settings;
    for (const char* source : kKeysHints) {
        if (settings.keysHint != source) continue;
        const QByteArray translated = QCoreApplication::translate("FormWindow", source).toUtf8();
        hint = cp1251::fromUtf8(std::string_view(translated.constData(), static_cast<std::size_t>(translated.size())));
        local.keysHint = hint;
    }
    return local;
}

int runWindow(const ProgramSettings& settings, const CommandLine& options, int argc, char** argv,
              const ProgramParts& parts) {
    if (!displayAvailable()) {
        std::cerr << settings.name << ": no display to open the window on; --batch searches without one\n";
        return 1;
    }
    QApplication app(argc, argv);
    setUpFor(settings);
    const ProgramSettings local = localized(settings);
    FormWindow window(local, {}, parts.form ? parts.form(options) : nullptr);
    QObject::connect(&window, &FormWindow::programEndRequested, &app, [] { QCoreApplication::exit(0); });
    window.show();
    return QApplication::exec();
}

// Saves the picture as a PNG file that replaces an earlier one only when complete.
// Returns the reason of a failure, or nothing.
std::string savePicture(const QImage& picture, const std::string& fileName) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) return "the picture cannot be encoded";
    AtomicFile file;
    int err = file.open(fileName);
    if (err == 0) err = file.write(std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    if (err == 0) err = file.commit();
    return err == 0 ? std::string() : std::strerror(err);
}

// Lets the window system deliver the first exposure, which draws the window from the state.
void waitUntilExposed(FormWindow& window) {
    for (int round = 0; round < 100 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

// The batch's list of every move, in the window the screenshot is taken of.
class BatchMoveList : public FormAddition {
public:
    explicit BatchMoveList(MoveCommands* moves) : moves_(moves) {}
    MoveCommands* moveCommands() override { return moves_; }

private:
    MoveCommands* moves_;
};

// The batch run in the real window, drawn off screen: the same output as the plain batch
// run, and then the picture the window shows saved as a PNG file.
int runScreenshotBatch(const ProgramSettings& settings, const CommandLine& options, int argc, char** argv,
                       BatchAdditions* additions) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpFor(settings);
    int status = 0;
    auto reportToStderr = [&status](const QString& message) {
        std::cerr << terminalText(message.toStdString()) << '\n';
        status = 1;
    };
    FormWindow window(settings, reportToStderr,
                      additions != nullptr ? std::make_unique<BatchMoveList>(additions->moveList()) : nullptr);
    window.show();
    waitUntilExposed(window);
    if (status == 0) {
        try {
            runBatchAction(window.state(), options);
        } catch (const std::exception& e) {
            reportToStderr(QString::fromUtf8(e.what()));
        }
    }
    if (status == 0) status = printResults(window.state(), additions, options);
    if (std::string failure = savePicture(window.shownPicture(), options.screenshot); !failure.empty()) {
        std::cerr << "Cannot save the screenshot to " << terminalText(options.screenshot) << ": " << failure << '\n';
        status = 1;
    }
    return status;
}

}  // namespace

int runProgram(const ProgramSettings& settings, int argc, char** argv, const ProgramParts& parts) {
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    std::string error;
    const std::optional<CommandLine> options = parseCommandLine(settings, args, error);
    if (!options) {
        std::cerr << settings.name << ": " << terminalText(error) << "\n\n" << usageText(settings);
        return 2;
    }
    if (options->help) {
        std::cout << usageText(settings);
        return 0;
    }
    if (options->version) {
        std::cout << versionText(settings);
        return 0;
    }
    // The word files here may be a pair that a killed wordlists run left out of step.
    settleWordFiles(".");
    if (options->batch) {
        const std::unique_ptr<BatchAdditions> additions = parts.batch ? parts.batch() : nullptr;
        if (options->screenshot.empty()) return runBatch(settings, *options, additions.get());
        return runScreenshotBatch(settings, *options, argc, argv, additions.get());
    }
    return runWindow(settings, *options, argc, argv, parts);
}
