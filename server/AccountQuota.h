#pragma once

#include <cstdint>

struct sqlite3;

// One account's share of the service's disk, held against its `--quota-mb`.
namespace AccountQuota {

// What the account holds beside its sync copy: uploaded files, media files and the packages it published.
int64_t bytesBesideCopy(sqlite3* db, int64_t userId);
// The same with the sync copy as last recorded.
int64_t usedBytes(sqlite3* db, int64_t userId);

} // namespace AccountQuota
