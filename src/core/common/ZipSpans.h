#pragma once

#include "Expected.h"

#include <QString>

namespace ZipUtil {

// Whether any two entries of the archive share bytes: one entry's header or data inside another's. An
// archive of such entries inflates each shared stretch once per entry, a bomb that no size it declares
// betrays. `entries` is the count the archive reader found; a directory that lists another count, or that
// cannot be walked, makes the archive damaged (kDamaged).
Expected<bool> entriesShareBytes(const QString& archivePath, qint64 entries);

} // namespace ZipUtil
