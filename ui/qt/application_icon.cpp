#include "ui/qt/application_icon.h"

#include <QtGlobal>

// The resource lives in a static library: initialising it here keeps the linker from dropping it.
static void initIconResource() { Q_INIT_RESOURCE(icon); }

QIcon applicationIcon() {
    initIconResource();
    return QIcon(QStringLiteral(":/icons/wordgrid.png"));
}
