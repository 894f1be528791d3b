#pragma once

#include "common/Clock.h"
#include "common/Expected.h"

#include <QString>

// Raised whenever the generator would write a different file for the same options, so that cached
// collections named after it are made again.
inline constexpr int kGeneratorVersion = 4;

inline constexpr const char* kBigDeckName = "Bench::Big";
// The guide notes that every new collection starts with, one card each.
inline constexpr int kGuideCards = 3;

struct GeneratorOptions
{
    int cards = 150000;
    // Subject decks, parents included; "Default", "Bench" and "Bench::Big" come on top.
    int decks = 200;
    // The subject decks all at the top level ("Topic 1", …) instead of a three-level tree.
    bool flatDecks = false;
    // Every deck on the default options group "1" instead of a group of its own.
    bool sharedGroups = false;
    qint64 revlog = 1000000;
    // The review history, and so the collection's age, in days.
    int days = 365;
    quint32 seed = 20250329;
    // Pictures named in the notes ("media_00000.jpg", …); no files are made.
    int mediaRefs = 0;
    const Clock* clock = nullptr; // nullptr: the system clock
};

struct StateCounts
{
    qint64 fresh = 0;
    qint64 learning = 0;
    qint64 review = 0;
    qint64 relearning = 0;
    qint64 suspended = 0;
    qint64 flagged = 0;
    qint64 marked = 0;
    qint64 customOrder = 0;
    // Notes whose first field links to other cards, and the links they hold.
    qint64 linkingNotes = 0;
    qint64 links = 0;
};

struct GeneratorReport
{
    qint64 notes = 0;
    qint64 cards = 0; // the generated cards and the guide cards
    qint64 revlog = 0;
    int decks = 0; // entries of col.decks
    qint64 bigDeckId = 0;
    int bigDeckCards = 0;
    int today = 0;
    StateCounts states; // of the generated cards; Bench::Big counts as review
};

// How many of `cards` the generator puts into Bench::Big, all of them review cards due today.
int bigDeckCardCount(int cards);

// The collection's day number at `nowMs` for a collection created at `crtSeconds`: whole days
// between the 04:00 local boundaries at or before each moment.
int collectionDay(qint64 crtSeconds, qint64 nowMs);

// Writes a new collection at `outPath` (which must not exist) in one transaction; the file appears
// only once complete. The same options and clock give the same rows, except the random note guids.
Expected<GeneratorReport> generateCollection(const QString& outPath, const GeneratorOptions& options);
