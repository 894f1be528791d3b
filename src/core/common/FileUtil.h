#pragma once

#include "common/Expected.h"

#include <QString>
#include <QStringList>

namespace FileUtil {

// The text after the last "." of the name, case unchanged; empty when there is none or the name
// ends with it.
QString getFileExtension(const QString& name);

// Forces what was written to the file (or the entries of the folder) onto the disk.
Expected<void> syncToDisk(const QString& path);
// Forces what was written to every one of `files` onto the disk at once, rather than one flush after
// another: on Linux a single flush of the file system that holds `folder`, elsewhere the files side by
// side.
Expected<void> syncAllToDisk(const QString& folder, const QStringList& files);
// Moves `from` over `to` in one step, replacing `to` when it exists; both lie on one file system.
// The folder is synced afterwards, so the new name survives a power cut.
Expected<void> replaceFile(const QString& from, const QString& to);

} // namespace FileUtil
