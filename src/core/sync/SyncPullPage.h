#pragma once

#include "SyncTransfer.h"
#include "common/Json.h"

#include <QString>

// What one fetched page of the pull says, read from the scratch file it was written to. The first page
// holds every kind of row, with the notes' first page; the others hold further note pages.
struct SyncPullPage
{
    enum class Kind {
        // Nothing usable arrived: the transport failed, the file cannot be read, or it is no envelope.
        Unreadable,
        // The service answered with a code other than 1; `reply` is its envelope.
        Refused,
        // The envelope says 1 but its data is not a page.
        Malformed,
        // A page; `lastId` null means the last one.
        Page,
    };

    Kind kind = Kind::Unreadable;
    QString why;
    Json reply;
    Json lastId;

    static SyncPullPage read(bool first, const QString& file, const SyncTransfer::Fetched& fetched);
};
