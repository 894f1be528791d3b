#include "CardSearchService.h"

#include "CardListOrder.h"
#include "DbService.h"
#include "DeckEntries.h"
#include "DeckPageService.h"
#include "TagService.h"
#include "WorkerConnections.h"
#include "common/Clock.h"

#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Above this many bytes of collection a keyword scan spreads over several connections.
constexpr qint64 kSplitScanBytes = 8LL * 1024 * 1024;
constexpr int kMaxScanParts = 4;
// The share of the note-id range a split scan reads alone before it splits the rest.
constexpr qint64 kFirstSliceDivisor = 8;
// The rest is read in slices of about this many bytes of the file, at least one per connection: small
// enough that a term found some way in stops the scan soon after, large enough that a slice's start
// costs little beside its reading.
constexpr qint64 kSliceBytes = 4LL * 1024 * 1024;
constexpr int kMaxSlicesPerConnection = 16;

QString searchDirection(const QString& sortOrder)
{
    return sortOrder == QLatin1String("DESC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
}

// The tab's condition on the card's own columns; tab 0 and the study record have none.
QString searchTabCondition(int tab)
{
    switch (tab) {
    case 2:
        return QStringLiteral("cards.queue = 0");
    case 3:
        return QStringLiteral("cards.queue != 0 AND cards.ivl < 10");
    case 4:
        return QStringLiteral("cards.type = 2 AND cards.ivl >= 10");
    case 5:
        return QStringLiteral("cards.lapses >= 3");
    case 6:
        return QStringLiteral("cards.queue = -1");
    default:
        return QString();
    }
}

QString searchSortColumn(int sortType)
{
    switch (sortType) {
    case 1:
        return QStringLiteral("notes.sfld");
    case 2:
        return QStringLiteral("cards.mod");
    case 3:
        return QStringLiteral("notes.mod");
    case 4:
        return QStringLiteral("cards.due");
    case 5:
        return QStringLiteral("cards.reps");
    case 6:
        return QStringLiteral("cards.ivl");
    default:
        return QStringLiteral("cards.id");
    }
}

// The state tabs of an answer-type page: learning, new, mastered, difficult.
QString answerStateCondition(int tab)
{
    switch (tab) {
    case 0:
        return QStringLiteral("cards.queue != 0 AND cards.ivl < 10");
    case 1:
        return QStringLiteral("cards.queue = 0");
    case 2:
        return QStringLiteral("cards.type = 2 AND cards.ivl >= 10");
    default:
        return QStringLiteral("cards.lapses >= 3");
    }
}

// The pattern that finds `term` anywhere in a text, literally.
QString containsPattern(const QString& term)
{
    return QLatin1Char('%') + TagService::escapeLike(term) + QLatin1Char('%');
}

QString whereClause(const QStringList& conditions)
{
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

} // namespace

CardSearchScope CardSearchScope::ofSubIds(const QString& subIdsStr)
{
    return {DeckPageService::parseIds(subIdsStr)};
}

const QString& CardSearchService::tooLongMessage()
{
    static const QString message = QStringLiteral("搜索内容过长");
    return message;
}

CardSearchService::CardSearchService(DbService& db, CardSearchScope scope) : m_db(db), m_scope(std::move(scope)) {}

std::optional<Error> CardSearchService::refusal(const QString& text)
{
    // Characters as the user counts them: a character outside the basic plane is one.
    if (text.size() > kMaxSearchText && text.toUcs4().size() > kMaxSearchText) return Error{kRefused, tooLongMessage()};
    return std::nullopt;
}

QString CardSearchService::scopeCondition(const QString& column) const
{
    if (!m_scope.deckIds) return QString();
    return column + QStringLiteral(" IN (") + DeckEntries::joinIds(*m_scope.deckIds) + QLatin1Char(')');
}

Expected<QList<qint64>> CardSearchService::listing(int tab, int sortType, const QString& sortOrder)
{
    if (findsNothing()) return QList<qint64>();
    if (sortType < 0 || sortType > 6) sortType = 0;
    const QString dir = searchDirection(sortOrder);
    const bool byNote = sortType == 1 || sortType == 3;
    const bool studyRecord = tab == 1;

    QStringList conditions;
    if (const QString scope = scopeCondition(QStringLiteral("cards.did")); !scope.isEmpty()) conditions.append(scope);
    QString from;
    QString limit;
    if (studyRecord) {
        from = QStringLiteral("revlog INNER JOIN cards ON revlog.cid = cards.id");
        if (byNote) from += QStringLiteral(" INNER JOIN notes ON cards.nid = notes.id");
        limit = QStringLiteral(" LIMIT %1").arg(CardListOrder::kStudyRecordCap);
    } else {
        from = byNote ? QStringLiteral("notes INNER JOIN cards ON cards.nid = notes.id") : QStringLiteral("cards");
        if (const QString state = searchTabCondition(tab); !state.isEmpty()) conditions.append(state);
    }
    // Equal keys keep one order: the card's id, then for the study record the review's.
    QString tail = sortType == 0 ? QString() : QStringLiteral(", cards.id ") + dir;
    if (studyRecord) tail += QStringLiteral(", revlog.id ") + dir;
    const QString select = QStringLiteral("SELECT cards.id FROM ") + from;

    if (sortType == 4 && (tab == 0 || studyRecord)) {
        QStringList statements;
        for (const QString& block : CardListOrder::kDueBlocks)
            statements.append(select + whereClause(conditions + QStringList{QStringLiteral("cards.") + block}) +
                              QStringLiteral(" ORDER BY cards.due ") + dir + tail + limit);
        return concat(statements);
    }
    return m_db.rawIds(select + whereClause(conditions) + QStringLiteral(" ORDER BY ") + searchSortColumn(sortType) +
                       QLatin1Char(' ') + dir + tail + limit);
}

Expected<QList<qint64>> CardSearchService::keyword(int tab, const QString& text)
{
    if (auto refused = refusal(text)) return *refused;
    if (findsNothing()) return QList<qint64>();
    NoteScan scan;
    if (tab == 1) scan.extraJoin = QStringLiteral(" CROSS JOIN revlog ON revlog.cid = cards.id");
    if (const QString scope = scopeCondition(QStringLiteral("cards.did")); !scope.isEmpty())
        scan.conditions.append(scope);
    if (const QString state = searchTabCondition(tab); !state.isEmpty()) scan.conditions.append(state);
    if (text.startsWith(QLatin1Char('#'))) {
        scan.conditions.append(QStringLiteral("notes.tags LIKE ? ESCAPE '\\'"));
        scan.args = {containsPattern(text.mid(1))};
    } else {
        scan.conditions.append(QStringLiteral("(notes.sfld LIKE ? ESCAPE '\\' OR notes.flds LIKE ? ESCAPE '\\')"));
        const QString pattern = containsPattern(text);
        scan.args = {pattern, pattern};
    }
    return scanNotes(scan);
}

Expected<QList<qint64>> CardSearchService::funnel(const QString& condition)
{
    if (condition.trimmed().isEmpty()) return Error{1, QStringLiteral("empty filter condition")};
    if (findsNothing()) return QList<qint64>();
    QStringList conditions;
    if (const QString scope = scopeCondition(QStringLiteral("did")); !scope.isEmpty()) conditions.append(scope);
    conditions.append(QLatin1Char('(') + condition + QLatin1Char(')'));
    return m_db.rawIds(QStringLiteral("SELECT id FROM cards") + whereClause(conditions));
}

Expected<QList<qint64>> CardSearchService::answerTypeList(int kind, int tab)
{
    if (tab < 0 || tab > 3) return Error{1, QStringLiteral("no answer-type tab %1").arg(tab)};
    if (findsNothing()) return QList<qint64>();
    const int n = tab + 1;
    QStringList conditions;
    if (const QString scope = scopeCondition(QStringLiteral("cards.did")); !scope.isEmpty()) conditions.append(scope);
    if (kind == 0) {
        conditions.append(QStringLiteral("revlog.ease = %1").arg(n));
        return m_db.rawIds(QStringLiteral("SELECT DISTINCT cards.id FROM revlog INNER JOIN cards ON revlog.cid = "
                                          "cards.id") +
                           whereClause(conditions) + QStringLiteral(" LIMIT %1").arg(kResultCap));
    }
    conditions.append(kind == 1 ? QStringLiteral("cards.flags = %1").arg(n) : answerStateCondition(tab));
    return m_db.rawIds(QStringLiteral("SELECT cards.id FROM cards") + whereClause(conditions));
}

Expected<QList<qint64>> CardSearchService::answerTypeKeyword(int kind, int tab, const QString& text)
{
    if (auto refused = refusal(text)) return *refused;
    if (tab < 0 || tab > 3) return Error{1, QStringLiteral("no answer-type tab %1").arg(tab)};
    if (findsNothing()) return QList<qint64>();
    const int n = tab + 1;
    NoteScan scan;
    if (const QString scope = scopeCondition(QStringLiteral("cards.did")); !scope.isEmpty())
        scan.conditions.append(scope);
    if (kind == 0)
        // Each card once, however often it got that answer.
        scan.conditions.append(
            QStringLiteral("EXISTS (SELECT 1 FROM revlog WHERE revlog.cid = cards.id AND revlog.ease = %1)").arg(n));
    else
        scan.conditions.append(kind == 1 ? QStringLiteral("cards.flags = %1").arg(n) : answerStateCondition(tab));
    scan.conditions.append(QStringLiteral("notes.flds LIKE ? ESCAPE '\\'"));
    scan.args = {containsPattern(text)};
    return scanNotes(scan);
}

CardSearchService::ScanPlan CardSearchService::scanPlan()
{
    auto pages = m_db.rawIds(QStringLiteral("PRAGMA page_count"));
    auto pageSize = m_db.rawIds(QStringLiteral("PRAGMA page_size"));
    const qint64 bytes =
        !pages || !pageSize || pages->isEmpty() || pageSize->isEmpty() ? 0 : pages->first() * pageSize->first();
    int parts = m_scanParts;
    if (parts <= 0) parts = bytes < kSplitScanBytes ? 1 : std::clamp(QThread::idealThreadCount(), 1, kMaxScanParts);
    const qint64 slices = bytes / kSliceBytes;
    return ScanPlan{parts, int(std::clamp<qint64>(slices, parts, qint64(parts) * kMaxSlicesPerConnection))};
}

Expected<QList<qint64>> CardSearchService::scanNotes(const NoteScan& scan)
{
    // Notes in id order, each note's cards by idx_cards_note: one pass over the notes, where a join
    // driven by the cards would look every note up again.
    const QString head =
        QStringLiteral("SELECT cards.id FROM notes CROSS JOIN cards ON cards.nid = notes.id") + scan.extraJoin;
    const QString limit = QStringLiteral(" LIMIT %1").arg(kResultCap);
    const ScanPlan plan = scanPlan();
    const int parts = plan.parts;
    if (parts <= 1) return m_db.rawIds(head + whereClause(scan.conditions) + limit, scan.args);

    // Subqueries: SQLite answers a lone min() or max() from the key's end, all in one SELECT by a scan.
    // Note ids are creation times, but a few sit far below the clock's (the guide notes', a numbering of
    // another program): slices cut from those would be nearly all empty. The range starts at the clock's
    // first id, and the first slice takes the few below it too.
    auto range = m_db.rawQuery(QStringLiteral("SELECT (SELECT min(id) FROM notes) AS lo, (SELECT min(id) FROM notes "
                                              "WHERE id >= ?) AS clockLo, (SELECT max(id) FROM notes) AS hi"),
                               {kFirstClockMs});
    if (!range) return range.error();
    if (range->isEmpty() || range->first().value(QStringLiteral("lo")).isNull()) return QList<qint64>();
    const Row& bounds = range->first();
    const qint64 lo = bounds.value(QStringLiteral("lo")).toLongLong();
    const qint64 start =
        bounds.value(QStringLiteral("clockLo")).isNull() ? lo : bounds.value(QStringLiteral("clockLo")).toLongLong();
    const qint64 span = bounds.value(QStringLiteral("hi")).toLongLong() - start + 1;
    if (span < parts) return m_db.rawIds(head + whereClause(scan.conditions) + limit, scan.args);

    // Ranges of equal width: note ids are creation times, spread over the collection's life. Each part
    // keeps the order of one scan, so the parts joined in range order are that scan's ids.
    const QString ranged =
        head +
        whereClause(QStringList{QStringLiteral("notes.id >= ?"), QStringLiteral("notes.id < ?")} + scan.conditions) +
        limit;
    // A term that many notes hold fills the list within the first notes: their slice is read alone, and
    // the other connections are opened only when it falls short.
    const qint64 restLo = start + span / kFirstSliceDivisor;
    auto first = m_db.rawIds(ranged, QVariantList{lo, restLo} + scan.args);
    if (!first) return first.error();
    if (first->size() >= kResultCap) return *first;
    // A term the first slice found often enough fills the list some way into the rest: one pass on from
    // there stops where it fills, where connections side by side would each read past that point.
    const qsizetype missing = kResultCap - first->size();
    if (first->size() * (kFirstSliceDivisor - 1) >= 2 * missing) {
        auto rest = m_db.rawIds(head + whereClause(QStringList{QStringLiteral("notes.id >= ?")} + scan.conditions) +
                                    QStringLiteral(" LIMIT %1").arg(missing),
                                QVariantList{restLo} + scan.args);
        if (!rest) return rest.error();
        return *first + *rest;
    }
    const qint64 restSpan = start + span - restLo;
    // The rest in small slices taken in order by the connections: a term found some way in is filled
    // by the slices before that point, and later slices are never started, or stopped.
    const int slices = plan.slices;
    auto argsOf = [&](int slice) {
        QVariantList args{restLo + restSpan * slice / slices, restLo + restSpan * (slice + 1) / slices};
        return args + scan.args;
    };
    std::vector<WorkerConnections::Lease> connections;
    for (int part = 1; part < parts; ++part) {
        // Fewer connections only make the scan slower.
        if (m_connections) {
            if (auto connection = m_connections->take(m_db)) connections.push_back(std::move(*connection));
        } else if (auto connection = m_db.openWorkerConnection()) {
            connections.push_back(WorkerConnections::unpooled(std::move(*connection)));
        }
    }
    // Given back last first, so that the next search lends each connection the same part again.
    struct GiveBackInReverse
    {
        std::vector<WorkerConnections::Lease>& leases;
        ~GiveBackInReverse()
        {
            while (!leases.empty())
                leases.pop_back();
        }
    } giveBack{connections};
    std::vector<DbService*> readers{&m_db};
    for (const auto& connection : connections)
        readers.push_back(connection.get());

    std::mutex progress;
    std::vector<Expected<QList<qint64>>> found(size_t(slices), Expected<QList<qint64>>(QList<qint64>{}));
    std::vector<qsizetype> counts(size_t(slices), -1);
    std::vector<int> reading(readers.size(), -1);
    int needed = slices;
    // Each connection reads every n-th slice in order, the same slices at every search: a warm connection
    // then reads pages it has mapped before, where each page new to it costs a fault.
    auto read = [&](size_t reader) {
        for (int slice = int(reader);; slice += int(readers.size())) {
            {
                const std::lock_guard lock(progress);
                if (slice >= needed) return;
                reading[reader] = slice;
            }
            auto ids = readers[reader]->rawIds(ranged, argsOf(slice));
            const std::lock_guard lock(progress);
            reading[reader] = -1;
            counts[size_t(slice)] = ids ? ids->size() : 0;
            found[size_t(slice)] = std::move(ids);
            // Once the slices before one hold enough, it and every later slice would be cut off anyway.
            qsizetype prefix = first->size();
            int done = 0;
            for (; done < slices && counts[size_t(done)] >= 0 && prefix < kResultCap; ++done)
                prefix += counts[size_t(done)];
            if (prefix < kResultCap) continue;
            needed = std::min(needed, done);
            for (size_t other = 0; other < readers.size(); ++other)
                if (reading[other] >= needed) sqlite3_interrupt(readers[other]->database());
        }
    };
    std::vector<std::thread> threads;
    for (size_t reader = 1; reader < readers.size(); ++reader)
        threads.emplace_back(read, reader);
    read(0);
    for (std::thread& thread : threads)
        thread.join();

    QList<qint64> ids = *first;
    for (auto& slice : found) {
        if (ids.size() >= kResultCap) break;
        if (!slice) return slice.error();
        ids.append(*slice);
    }
    if (ids.size() > kResultCap) ids.resize(kResultCap);
    return ids;
}

Expected<QList<qint64>> CardSearchService::concat(const QStringList& statements)
{
    QList<qint64> ids;
    for (const QString& statement : statements) {
        auto part = m_db.rawIds(statement);
        if (!part) return part.error();
        ids.append(*part);
    }
    return ids;
}
