/*
 * Builds a complete synthetic collection in a work file and then moves it to the requested path.
 * generateCollection checks the options and reserves the work file; fill opens it as a database
 * and, in one transaction, writes the decks, the notes and cards, and the review log. The plan
 * made by writeDecks decides which decks the cards can go to, and the studied cards in turn feed
 * the review log, so that order is fixed. One clock reading and one seeded random generator are
 * shared by the steps, which keeps the dates consistent and the rows repeatable.
 */
#include "CollectionGenerator.h"

#include "DeckNames.h"
#include "GeneratedRows.h"

#include "common/Json.h"
#include "service/DbService.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <algorithm>

namespace {

// Together these set the big deck's share, 20000 of 150000 cards or two in fifteen; the second is
// also its upper limit.
constexpr int kFullSizeCards = 150000;
constexpr int kFullSizeBigDeckCards = 20000;

constexpr qint64 kMaxCards = 20000000;
constexpr qint64 kMaxDecks = 100000;
constexpr qint64 kMaxRevlog = 200000000;
constexpr int kMaxDays = 36500;

// The first bad option decides the error. The days are checked before they are multiplied, so the
// product in the last test stays far within 64 bits.
Expected<void> validate(const GeneratorOptions& options)
{
    if (options.cards < 1 || options.cards > kMaxCards)
        return Error{1, QStringLiteral("The card count must be between 1 and %1").arg(kMaxCards)};
    if (options.decks < 1 || options.decks > kMaxDecks)
        return Error{1, QStringLiteral("The deck count must be between 1 and %1").arg(kMaxDecks)};
    if (options.revlog < 0 || options.revlog > kMaxRevlog)
        return Error{1, QStringLiteral("The review-log count must be between 0 and %1").arg(kMaxRevlog)};
    if (options.days < 1 || options.days > kMaxDays)
        return Error{1, QStringLiteral("The day count must be between 1 and %1").arg(kMaxDays)};
    // Review-log ids are distinct milliseconds of the history.
    if (options.revlog > qint64(options.days) * kDayMs)
        return Error{
            1, QStringLiteral("%1 review-log rows do not fit into %2 days").arg(options.revlog).arg(options.days)};
    return success();
}

Json parseDocument(const QVariant& text)
{
    return Json::parse(text.toString().toStdString());
}

QString compact(const Json& doc)
{
    return QString::fromStdString(doc.dump());
}

// Most cards sit in leaves, unevenly, as in a collection that grew over time.
int deckWeight(int depth, int index)
{
    // Leaves get weights from 4 to 16: index 1 gives 4 + 7 = 11, index 2 gives 4 + 14 % 13 = 5. As
    // 7 and 13 share no factor, thirteen successive indexes yield thirteen different weights.
    if (depth == 0) return 1;
    if (depth == 1) return 3;
    return 4 + index * 7 % 13;
}

// Each deck as createDecks makes it: a copy of deck "1" and its own copy of options group "1", named
// after the deck's last level; with shared groups every deck takes group "1" itself.
Expected<DeckPlan> writeDecks(Transaction& tx, const Timeline& time, qint64 crtSeconds, const GeneratorOptions& options)
{
    const int subjectDecks = options.decks;
    auto row = tx->queryOne(QStringLiteral("col"), QStringLiteral("id = 1"));
    if (!row) return row.error();
    if (!*row) return Error{1, QStringLiteral("The new collection has no col row")};
    Json decks = parseDocument((*row)->value(QStringLiteral("decks")));
    Json dconf = parseDocument((*row)->value(QStringLiteral("dconf")));
    // Both templates are copies taken before the loop, so entries added to the documents cannot
    // alter them. Without a "1" entry the first one serves.
    const Json deckTemplate = decks.contains("1") ? decks["1"] : decks.begin().value();
    const Json groupTemplate = dconf.contains("1") ? dconf["1"] : dconf.begin().value();

    QStringList names = options.flatDecks ? flatDeckNames(subjectDecks) : benchDeckNames(subjectDecks);
    const QString bigName = QString::fromLatin1(kBigDeckName);
    // The two bench decks come last, so an index below subjectDecks marks a subject deck. This
    // relies on the name functions returning exactly the number asked for.
    names << bigName.section(QStringLiteral("::"), 0, 0) << bigName;

    DeckPlan plan;
    const Json dayCounter = Json::array({time.today, 0});
    // Ids rise with the index: of 202 names the first lies 202 seconds before the history and the
    // last one second before it.
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Ids are creation times: one second apart, before the history, so no card predates its deck.
        const qint64 id = time.historyStartMs - (names.size() - i) * 1000;
        const std::string key = std::to_string(id);
        const QString shortName = shortDeckName(names[i]);

        if (!options.sharedGroups) {
            // The group takes the deck's own id, under the same key, which is why the deck's conf
            // can simply be that id.
            Json group = groupTemplate;
            group["id"] = id;
            group["name"] = shortName.toStdString();
            dconf[key] = std::move(group);
        }

        Json deck = deckTemplate;
        deck["id"] = id;
        // Ids are in milliseconds, mod in seconds.
        deck["mod"] = id / 1000;
        deck["conf"] = options.sharedGroups ? groupTemplate.value("id", Json(1)) : Json(id);
        deck["name"] = names[i].toStdString();
        for (const char* counter : {"newToday", "revToday", "lrnToday", "timeToday"})
            deck[counter] = dayCounter;
        decks[key] = std::move(deck);

        const int depth = int(names[i].count(QStringLiteral("::")));
        // The big deck stays out of the weighted subjects because its card count is set
        // separately. "Bench" itself matches neither branch, so the plan gives it no cards.
        if (names[i] == bigName)
            plan.big = {id, shortName.toStdString(), 0};
        else if (i < subjectDecks)
            plan.subjects.push_back({id, shortName.toStdString(), deckWeight(depth, int(i))});
    }

    Row changes;
    // crt is stored in seconds but mod in milliseconds.
    changes.insert(QStringLiteral("crt"), crtSeconds);
    changes.insert(QStringLiteral("mod"), time.nowMs);
    changes.insert(QStringLiteral("decks"), compact(decks));
    changes.insert(QStringLiteral("dconf"), compact(dconf));
    auto updated = tx->update(QStringLiteral("col"), changes, QStringLiteral("id = 1"));
    if (!updated) return updated.error();
    // An update that matches nothing still succeeds, so the row count is checked too.
    if (*updated != 1) return Error{1, QStringLiteral("The col row was not updated")};
    // Counts every entry of the document, including those the new collection came with.
    plan.deckEntries = int(decks.size());
    return plan;
}

Expected<GeneratorReport> fill(const QString& path, const GeneratorOptions& options)
{
    // The same clock serves the database and the timeline, so a fixed clock in the options governs
    // both.
    const Clock& clock = options.clock ? *options.clock : Clock::system();
    auto opened =
        DbService::open(path, {.preferences = nullptr, .languageCode = QStringLiteral("en"), .clock = &clock});
    if (!opened) return opened.error();
    DbService& db = **opened;
    // The review-log index takes random inserts all through the one transaction; keep it in memory.
    if (auto sized = db.execute(QStringLiteral("PRAGMA cache_size = -262144")); !sized) return sized.error();

    Timeline time;
    time.nowMs = clock.nowMilliseconds();
    // Widened before multiplying: 365 days are about 31.5 billion milliseconds, too many for an
    // int.
    time.historyStartMs = time.nowMs - qint64(options.days) * kDayMs;
    // The collection is as old as its history, so review days and the revlog agree.
    const qint64 crtSeconds = time.historyStartMs / 1000;
    time.today = collectionDay(crtSeconds, time.nowMs);

    auto report = db.transaction([&](Transaction& tx) -> Expected<GeneratorReport> {
        GeneratorReport made;
        made.today = time.today;
        auto decks = writeDecks(tx, time, crtSeconds, options);
        if (!decks) return decks.error();
        made.decks = decks->deckEntries;
        made.bigDeckId = decks->big.id;
        made.bigDeckCards = bigDeckCardCount(options.cards);

        // Notes and cards draw from this generator first and the review log goes on from where
        // they stopped. Changing the order or number of draws changes the rows, and then
        // kGeneratorVersion has to be raised.
        Rng rng(options.seed);
        auto studied = writeNotesAndCards(db.database(), rng, time, *decks, options.cards, made.bigDeckCards,
                                          made.states, options.mediaRefs);
        if (!studied) return studied.error();
        if (auto written = writeRevlog(db.database(), rng, time, *studied, options.revlog); !written)
            return written.error();

        // Counted from the tables rather than from the options, so rows that the collection
        // started with are included.
        for (auto [table, target] :
             {std::pair{"notes", &made.notes}, {"cards", &made.cards}, {"revlog", &made.revlog}}) {
            auto counted = tx->count(QString::fromLatin1(table));
            if (!counted) return counted.error();
            *target = *counted;
        }
        return made;
    });
    // Has to come before the caller's rename, which moves only the main file; content still in a
    // side file would be left behind.
    db.close();
    return report;
}

} // namespace

int bigDeckCardCount(int cards)
{
    // 15000 cards give 2000, 7 give 0, and anything above 150000 stays at 20000. The product is
    // 64-bit because 20 million cards times 20000 overflows an int.
    return int(std::min<qint64>(kFullSizeBigDeckCards, qint64(cards) * kFullSizeBigDeckCards / kFullSizeCards));
}

// Created on Monday at 03:00, a collection starts from Sunday's boundary; at 05:00 the same Monday
// the boundary is Monday's, so the day number is already 1.
int collectionDay(qint64 crtSeconds, qint64 nowMs)
{
    const auto boundary = [](const QDateTime& moment) {
        QDateTime fourAm(moment.date(), QTime(4, 0));
        return moment < fourAm ? fourAm.addSecs(-86400) : fourAm;
    };
    const QDateTime created = boundary(QDateTime::fromSecsSinceEpoch(crtSeconds));
    const QDateTime now = boundary(QDateTime::fromMSecsSinceEpoch(nowMs));
    // Whole days of elapsed time: across a daylight-saving change a 23-hour span is no day.
    return int(created.msecsTo(now) / kDayMs);
}

Expected<GeneratorReport> generateCollection(const QString& outPath, const GeneratorOptions& options)
{
    if (auto valid = validate(options); !valid) return valid.error();
    // An early refusal that saves the long generation. The rename at the end still guards against
    // a file created in the meantime.
    if (QFileInfo::exists(outPath))
        return Error{1, QStringLiteral("%1 already exists; give a new file name").arg(outPath)};

    // Built under a temporary name beside the target, so a failure or a crash never leaves a
    // half-made file under the name asked for.
    QTemporaryFile reserve(outPath + QStringLiteral(".XXXXXX.part"));
    if (!reserve.open())
        return Error{1, QStringLiteral("Cannot create a file beside %1: %2").arg(outPath, reserve.errorString())};
    // Closing keeps the empty file and so its unique name. SQLite takes a file of zero bytes as a
    // new database.
    const QString workPath = reserve.fileName();
    reserve.close();
    const auto removeWork = [&workPath] {
        // The empty suffix is the database itself; the others are the side files SQLite may leave
        // next to it.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(workPath + QLatin1String(suffix));
    };

    auto report = fill(workPath, options);
    if (!report) {
        removeWork();
        return report;
    }
    // QTemporaryFile creates its file for the owner alone, and the rename would carry that over to
    // the finished collection.
    QFile::setPermissions(workPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // rename() never replaces: a file that appeared meanwhile is kept.
    if (!QFile::rename(workPath, outPath)) {
        removeWork();
        return Error{1, QStringLiteral("Cannot move the new collection to %1 (does it exist now?)").arg(outPath)};
    }
    // Done only after the move has succeeded; on the earlier returns the destructor may still
    // remove the work file.
    reserve.setAutoRemove(false);
    return report;
}
