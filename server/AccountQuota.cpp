/*
 * Sums an account's stored bytes afresh on each call, from the files table and from the totals of
 * the modules that own the rest.
 */
#include "AccountQuota.h"

#include "MediaHandlers.h"
#include "ServiceStore.h"
#include "StorePackages.h"
#include "SyncCopy.h"

namespace AccountQuota {

int64_t bytesBesideCopy(sqlite3* db, int64_t userId)
{
    // SUM over no rows gives NULL, which COALESCE turns into 0.
    Statement files(db, "SELECT COALESCE(SUM(size), 0) FROM files WHERE user_id=?");
    files.bind(1, userId);
    const int64_t filesBytes = files.step() ? files.integer(0) : 0;
    return filesBytes + MediaHandlers::bytesOf(db, userId) + StorePackages::bytesOf(db, userId);
}

int64_t usedBytes(sqlite3* db, int64_t userId)
{
    return SyncCopy::stateOf(db, userId).bytes + bytesBesideCopy(db, userId);
}

} // namespace AccountQuota
