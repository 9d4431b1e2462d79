/*
 * The pattern is looked up before its values go in, so one translation serves every value; a fault
 * with an empty place is its reason alone.
 */
#include "ui/qt/translated.h"

#include <QCoreApplication>

QString translated(const Reason& reason) {
    const QString pattern = QCoreApplication::translate("Reason", reason.pattern().c_str());
    return QString::fromStdString(fillPattern(pattern.toStdString(), reason.values()));
}

QString translated(const Fault& fault) {
    if (fault.where.empty()) return translated(fault.why);
    return QString::fromStdString(fault.where) + QStringLiteral(": ") + translated(fault.why);
}
