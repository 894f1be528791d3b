#pragma once

#include "common/Expected.h"

#include <QSet>
#include <QString>

// Putting files into the flat user files folder, where a file never replaces another: a name taken by
// identical bytes is reused, a name taken by other bytes gives the new file a fresh name, and the
// caller uses the name it was given (in the field it inserts, or in the notes it imports).
namespace MediaFiles {

// A plain file name that may live in the folder on every platform: no folder part, not "." or "..",
// no ":" or drive letter, no control character, no reserved device name (CON, LPT1, …), and no
// trailing dot or space.
bool isPlainName(const QString& name);

struct Choice
{
    QString name;
    // A file of that name with identical bytes is there already: nothing to copy.
    bool reuse = false;
};

// The name under which `sourcePath` would go into `folder` as `name`: `name` itself when free or
// holding identical bytes, else `<stem>_<first 8 hex digits of its MD5>.<ext>`, then "-1", "-2", …
// Names in `reserved` count as taken by other bytes (files chosen earlier in the same run).
Expected<Choice> choose(const QString& folder, const QString& name, const QString& sourcePath,
                        const QSet<QString>& reserved = {});

// Copies `sourcePath` into `folder` as the new file `name` (which must not exist yet); whole or not at all.
Expected<void> copyNew(const QString& sourcePath, const QString& folder, const QString& name);

// Copies `sourcePath` to the new file `target` without flushing it to the disk: for a file written aside,
// flushed with others of its batch, and only then moved to its name. No `target` is left on failure.
Expected<void> copyAside(const QString& sourcePath, const QString& target);

// Whether `sourcePath` lies on the disk of `folder`, so that a move into it is a rename.
bool sameDisk(const QString& sourcePath, const QString& folder);
// Moves `sourcePath` into `folder` as the new file `name` (which must not exist yet); for a file of the
// folder's disk only.
Expected<void> moveNew(const QString& sourcePath, const QString& folder, const QString& name);

// choose() and then copyNew() unless reused; returns the name to use. For a placement outside an import:
// the name is claimed against a killed import's recovery (ImportJournal::Claim).
Expected<Choice> place(const QString& folder, const QString& name, const QString& sourcePath);

} // namespace MediaFiles
