#pragma once

#include "Expected.h"

#include <QString>

#include <zip.h>

namespace ZipUtil {

// Whether any two entries of the archive share bytes: one entry's header or data inside another's. An
// archive of such entries inflates each shared stretch once per entry, a bomb that no size it declares
// betrays. The directory walked here must be the one `archive` (the same file, open in libzip) reads: an
// archive with more than one end record, or whose directory lists another count of entries, or another name
// or compressed size at any index, than libzip's, or that cannot be walked, is damaged (kDamaged).
Expected<bool> entriesShareBytes(const QString& archivePath, zip_t* archive);

} // namespace ZipUtil
