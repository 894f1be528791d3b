#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What a package merge did, counted by kind.
struct PackageMergeReport
{
    qint64 notesAdded = 0;
    qint64 notesUpdated = 0;
    qint64 cardsAdded = 0;
    qint64 cardsKept = 0;
    int decksAdded = 0;
    int skippedNotes = 0;
    int skippedCards = 0;
    int skippedMedia = 0;
    int mediaCopied = 0;
    int mediaReused = 0;
    int mediaRenamed = 0;
    int mediaFailed = 0;
    // The merged id of the deck that takes the store's cover (only with a pending cover).
    std::optional<qint64> coverDeckId;
    // What to show after the commit, beside the success: "" or one of the merge's notices.
    QString notice;
};
