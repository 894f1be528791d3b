#pragma once

#include "CollectionEnvironment.h"
#include "common/Expected.h"

class DbService;

// The schema version of a collection file being opened: which files are refused, and the creation or
// upgrade of the rest.
namespace CollectionSchemaVersion {

// Refuses, before anything writes, a file of a newer version or another program's database; the
// refused file stays byte for byte as it was.
Expected<void> check(DbService& db);

// Creates the first rows of a new file or upgrades an older one, and stamps the current version, in
// one exclusive transaction. "defaultModelVersion" is recorded only once the rows of a new file exist.
Expected<void> createOrUpgrade(DbService& db, const CollectionEnvironment& env);

} // namespace CollectionSchemaVersion
