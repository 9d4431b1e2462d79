#include "ui/qt/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

#include "ui/qt/font_resolution.h"
#include "ui/qt/qt_text.h"

// Russian for a Russian system locale, else the English of the sources, whose plural forms
// ("1 move", "6 moves") a translation of its own gives; Qt's own texts where the system has
// them (Debian's qt6-translations-l10n).
void installTranslations() {
    const QLocale locale;
    auto* own = new QTranslator(qApp);
    if (own->load(locale, "wordgrid", "_", ":/i18n") || own->load("wordgrid_en", ":/i18n"))
        QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(qApp);
    if (qt->load(locale, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

// The resource lives in a static library: initialising it here keeps the linker from dropping it.
static void initIconResource() { Q_INIT_RESOURCE(icon); }

QIcon applicationIcon() {
    initIconResource();
    return QIcon(QStringLiteral(":/icons/wordgrid.png"));
}

void setUpApplication(std::string_view name, std::string_view title, std::string_view version) {
    QCoreApplication::setApplicationName(qtText(name));
    QCoreApplication::setApplicationVersion(qtText(version));
    QGuiApplication::setApplicationDisplayName(qtText(title));
    QGuiApplication::setDesktopFileName(qtText(name));
    QApplication::setWindowIcon(applicationIcon());
    registerFontSubstitutes();
    installTranslations();
}

bool displayAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
