#pragma once

#include "SingleInstance.h"

#include <QString>

// What a start says when another instance already holds its home: the terminal always hears it,
// and where there is a screen, a start that changed nothing there says why in a message box.
namespace LaterStart {

// The exit code for this start: 0 when the running window came to the front.
int report(SingleInstance::Handover handover, const QString& home);
// The text shown for an outcome (empty when the running window is in front).
QString message(SingleInstance::Handover handover, const QString& home);

} // namespace LaterStart
