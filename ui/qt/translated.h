#pragma once
// Reasons and faults in the player's language: the English pattern looked up among the
// translations (the "Reason" context), then the values put in; a pattern with no translation
// is said in English.

#include <QString>

#include "platform/reason.h"

QString translated(const Reason& reason);
// "WHERE: reason", the place as it stands.
QString translated(const Fault& fault);
