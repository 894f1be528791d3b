#pragma once

#include "common/Expected.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// Every import unpacks into a folder of its own under one parent, "<temp>/Morvane/import", and removes
// it when the run ends. A run that was killed cannot, so a start empties the parent: nothing of an
// earlier import reaches a later one, and no unpacked package stays on the disk.
namespace ImportWorkspace {

// "<temp>/Morvane/import", created when missing.
Expected<QString> parentFolder();

// A new folder of its own under the parent, named after `pattern` (ending in "XXXXXX"), removed with
// the returned object; null when it cannot be made.
std::unique_ptr<QTemporaryDir> scratchFolder(const QString& pattern);

// Removes everything inside the parent. Only at a start, while this instance alone runs.
void sweep();

// Removes the working folders of imports, photos and exports ("<temp>/Morvane/import", ".../photos",
// ".../export", the import journal's folder in the user files folder) when they hold nothing: at the
// end of a run.
void removeEmptyFolders();

} // namespace ImportWorkspace
