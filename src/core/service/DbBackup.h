#pragma once

#include "common/Expected.h"

#include <QString>

#include <functional>

struct sqlite3;

// A consistent copy of a whole open database through SQLite's online backup.
namespace DbBackup {

// Copies `source` to `target`, which is replaced only when the copy is complete; the copy has no
// write-ahead log beside it. With `progress`, the copy goes in steps and reports the part done after
// each (only for a source nobody writes meanwhile: a write restarts a stepped copy).
Expected<void> copy(sqlite3* source, const QString& target, const std::function<void(double)>& progress);

} // namespace DbBackup
