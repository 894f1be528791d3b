#pragma once

#include "SyncManifest.h"
#include "common/Expected.h"
#include "common/Json.h"

#include <QList>

class SyncStateStore;

// What the collection changed since the last committed sync, as the change set the service takes:
// eight members, rows as arrays of stored values, deletes as numbers. It remembers what it put into
// the change set and its note pages, so that the records of the sync can be folded from exactly that.
class SyncTracker
{
public:
    explicit SyncTracker(SyncStateStore& store);

    struct ChangeSet
    {
        Json body;
        QList<qint64> noteIdsToUpload;
    };

    // The change set with the first `pageSize` note rows; also resets what was sent.
    Expected<ChangeSet> buildChangeSet(int pageSize);
    // The note rows of the page after `postedPages` pages of `pageSize`; rows gone meanwhile are skipped.
    Expected<Json> notePage(int postedPages, int pageSize);

    const QList<qint64>& noteIdsToUpload() const { return m_noteIds; }
    // What the change set and the note pages built so far carried.
    const SyncManifest& sent() const { return m_sent; }

private:
    struct Diff
    {
        QList<qint64> changed;
        QList<qint64> deleted;
    };
    Expected<Diff> shadowDiff(int table);
    Expected<void> legacyDiff(Diff& cards, Diff& notes, Diff& revlog);
    Expected<Json> documentsPart(Json& changeSet);
    Expected<Json> rowsOf(int table, const QList<qint64>& ids, SyncManifest::Rows& sent);

    SyncStateStore& m_store;
    QList<qint64> m_noteIds;
    SyncManifest m_sent;
};
