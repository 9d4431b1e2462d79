#pragma once
#include <QIcon>

// The programs' icon, compiled into the front end.
QIcon applicationIcon();
