#pragma once

#include "common/Expected.h"

#include <QString>
#include <QStringList>

class DbService;

// The stored column orders of the collection's tables, and the check that another file has them.
namespace CollectionSchema {

inline const QStringList kNotes{"id", "guid", "mid", "mod", "usn", "tags", "flds", "sfld", "csum", "flags", "data"};
inline const QStringList kCards{"id",  "nid",    "did",  "ord",    "mod",  "usn",  "type", "queue", "due",
                                "ivl", "factor", "reps", "lapses", "left", "odue", "odid", "flags", "data"};
inline const QStringList kRevlog{"id", "cid", "usn", "ease", "ivl", "lastIvl", "factor", "time", "type"};
inline const QStringList kRemarks{"id", "cid", "nid", "marks", "voices", "data", "mod"};
// The col row's columns that every reader relies on.
inline const QStringList kCol{"id", "crt", "mod", "scm", "ver", "dty", "usn", "ls", "conf", "models", "decks", "dconf"};

// Fails, naming what is missing, when `table` is absent from `db` or lacks one of `columns`.
Expected<void> requireColumns(DbService& db, const QString& table, const QStringList& columns);

} // namespace CollectionSchema
