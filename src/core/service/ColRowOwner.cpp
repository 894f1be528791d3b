#include "ColRowOwner.h"

#include "DbService.h"
#include "DbValues.h"
#include "DeckNameOrder.h"
#include "JsonMemberEdit.h"
#include "common/Log.h"
#include "common/TimeUtil.h"

#include <QDateTime>

#include <sqlite3.h>

namespace {

// Whether two values of a row column hold the same text. After a write of deck entries the cache holds
// the decks as the UTF-8 bytes that were written, while a fresh read of the row holds text.
bool sameColValue(const QVariant& a, const QVariant& b)
{
    const bool aBytes = a.typeId() == QMetaType::QByteArray;
    const bool bBytes = b.typeId() == QMetaType::QByteArray;
    if (aBytes == bBytes) return a == b;
    const QByteArray& bytes = *static_cast<const QByteArray*>(aBytes ? a.constData() : b.constData());
    const QVariant& other = aBytes ? b : a;
    return other.typeId() == QMetaType::QString && bytes == other.toString().toUtf8();
}

// A document column's stored UTF-8, whichever form the row holds it in.
QByteArray utf8Of(const QVariant& value)
{
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
}

} // namespace

Json& ColDocuments::doc(const QString& column)
{
    auto it = m_docs.find(column);
    Q_ASSERT_X(it != m_docs.end(), "ColDocuments::doc", "document not asked for");
    return it->second;
}

ColRowOwner::ColRowOwner(DbService& db, const Clock* clock, const QTimeZone& zone)
    : m_db(db), m_clock(clock), m_zone(zone)
{
}

const Clock& ColRowOwner::clock() const
{
    return m_clock ? *m_clock : TimeUtil::clock();
}

Expected<Row> ColRowOwner::readRow()
{
    // The documents stay the UTF-8 bytes they are stored as (readers take either form): as text they
    // would take twice the room of the largest values of the collection for as long as the row is
    // cached, and a conversion each way before their decoding.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db.database(), "SELECT * FROM col WHERE id = 1", -1, &statement, nullptr) != SQLITE_OK)
        return Error{1, QString::fromUtf8(sqlite3_errmsg(m_db.database()))};
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(statement, sqlite3_finalize);
    const int step = sqlite3_step(statement);
    if (step == SQLITE_DONE) return Error{kNoColRow, QStringLiteral("The collection has no col row")};
    if (step != SQLITE_ROW) return Error{1, QString::fromUtf8(sqlite3_errmsg(m_db.database()))};
    Row row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const char* name = sqlite3_column_name(statement, i);
        const bool document =
            sqlite3_column_type(statement, i) == SQLITE_TEXT &&
            (!qstrcmp(name, "decks") || !qstrcmp(name, "dconf") || !qstrcmp(name, "models") || !qstrcmp(name, "conf"));
        if (document) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            row.insert(QString::fromUtf8(name), QByteArray(text, sqlite3_column_bytes(statement, i)));
        } else {
            row.insert(QString::fromUtf8(name), DbValues::column(statement, i));
        }
    }
    return row;
}

Expected<Row> ColRowOwner::reload()
{
    // Taken before the read: a write landing between the two makes the next reload read again.
    const std::optional<DbService::ChangeStamp> stamp = m_db.changeStamp();
    if (m_cache && stamp && m_readStamp == stamp) return *m_cache;
    auto row = readRow();
    if (!row) return row;
    setCache(*row);
    m_readStamp = stamp;
    return row;
}

void ColRowOwner::setCache(Row row)
{
    // A document whose stored text has not changed keeps its decoded form: most reads of the row find
    // it as it was, and decoding the deck and option documents is the dearest part of a read.
    // The decks text, the largest, is compared once for both of its uses.
    const bool sameDecks =
        m_cache && sameColValue(m_cache->value(QStringLiteral("decks")), row.value(QStringLiteral("decks")));
    for (auto it = m_decoded.begin(); it != m_decoded.end();) {
        const bool same = it->first == QStringLiteral("decks")
                              ? sameDecks
                              : m_cache && sameColValue(m_cache->value(it->first), row.value(it->first));
        if (same)
            ++it;
        else
            it = m_decoded.erase(it);
    }
    if (!sameDecks) {
        m_decksText.clear();
        m_decksIndex.reset();
        ++m_decksGeneration;
    }
    m_cache = std::move(row);
    m_readStamp.reset();
}

void ColRowOwner::clear()
{
    m_cache.reset();
    m_decksText.clear();
    m_decksIndex.reset();
    m_decoded.clear();
    m_dayOfCycle.reset();
    ++m_decksGeneration;
    m_readStamp.reset();
}

Expected<qint64> ColRowOwner::refreshDayOfCycle()
{
    if (!m_cache) {
        if (auto row = reload(); !row) return row.error();
    }
    const qint64 crt = m_cache->value(QStringLiteral("crt")).toLongLong();
    m_dayOfCycle = computeDayOfCycle(crt, clock().nowMilliseconds(), m_zone);
    return *m_dayOfCycle;
}

Expected<qint64> ColRowOwner::ensureDayOfCycle()
{
    if (m_dayOfCycle) return *m_dayOfCycle;
    return refreshDayOfCycle();
}

qint64 ColRowOwner::computeDayOfCycle(qint64 crtSeconds, qint64 nowMilliseconds, const QTimeZone& zone)
{
    static const QTime kDayTurn(4, 0);
    auto dayOf = [&](const QDateTime& moment) {
        const QDate date = moment.date();
        return moment.time() < kDayTurn ? date.addDays(-1) : date;
    };
    const QDate created = dayOf(QDateTime::fromSecsSinceEpoch(crtSeconds, zone));
    const QDate today = dayOf(QDateTime::fromMSecsSinceEpoch(nowMilliseconds, zone));
    const qint64 day = created.daysTo(today);
    qCDebug(lcDb) << "crtday:" << created.day() << "fourday:" << today.day() << "dayOfCycle:" << day;
    return day;
}

Expected<Json> ColRowOwner::decode(const Row& row, const QString& column)
{
    const QByteArray text = utf8Of(row.value(column));
    Json doc = parseJson(text);
    if (doc.is_discarded() || !doc.is_object())
        return Error{kBadDocument, QStringLiteral("col.%1 is not a JSON object").arg(column)};
    return doc;
}

QStringList ColRowOwner::damagedDocuments()
{
    if (!m_cache && !reload()) return {};
    QStringList damaged;
    for (const char* column : {"decks", "dconf", "models", "conf"}) {
        const QString name = QString::fromLatin1(column);
        // Through the cache, so the screens that read these documents next do not parse them again.
        if (!cachedDocument(name)) damaged.append(name);
    }
    return damaged;
}

Expected<std::shared_ptr<const Json>> ColRowOwner::cachedDocument(const QString& column) const
{
    if (!m_cache) return Error{kNoColRow, QStringLiteral("The deck tree has not been read yet")};
    auto it = m_decoded.find(column);
    if (it != m_decoded.end()) return std::shared_ptr<const Json>(it->second);
    auto doc = decode(*m_cache, column);
    if (!doc) return doc.error();
    auto shared = std::make_shared<Json>(std::move(*doc));
    m_decoded.emplace(column, shared);
    return std::shared_ptr<const Json>(shared);
}

ColRowOwner::DeckTreeKept& ColRowOwner::deckTreeKept()
{
    if (m_keptGeneration != m_decksGeneration) {
        m_kept = DeckTreeKept();
        m_keptGeneration = m_decksGeneration;
    }
    return m_kept;
}

const QStringList& ColRowOwner::deckSortKey(const std::string& name)
{
    // Names of a replaced document go with it, so renames do not pile up keys.
    const auto ours = m_decoded.find(QStringLiteral("decks"));
    const std::shared_ptr<const Json> current = ours == m_decoded.end() ? nullptr : ours->second;
    if (!current || m_sortKeysOf.lock() != current) {
        m_sortKeys.clear();
        m_sortKeysOf = current;
    }
    auto kept = m_sortKeys.find(name);
    if (kept == m_sortKeys.end())
        kept = m_sortKeys.emplace(name, DeckNameOrder::sortKey(QString::fromStdString(name))).first;
    return kept->second;
}

std::vector<std::string> ColRowOwner::subtreeKeys(const Json& decks, const std::string& name)
{
    auto scan = [&] {
        std::vector<std::string> keys;
        for (const auto& [key, entry] : decks.items()) {
            const auto found = entry.find("name");
            if (found != entry.end() && found->is_string() &&
                DeckNameOrder::inSubtree(std::string_view(found->get_ref<const std::string&>()), name))
                keys.push_back(key);
        }
        return keys;
    };
    const auto ours = m_decoded.find(QStringLiteral("decks"));
    if (ours == m_decoded.end() || ours->second.get() != &decks) return scan();
    if (m_subtreesOf.lock() != ours->second) {
        m_subtrees.clear();
        m_subtreesOf = ours->second;
    }
    auto kept = m_subtrees.find(name);
    if (kept == m_subtrees.end()) kept = m_subtrees.emplace(name, scan()).first;
    return kept->second;
}

Expected<qint64>
ColRowOwner::changeDeckEntries(const std::function<std::vector<DeckEntryChange>(const Json& decks)>& plan)
{
    const QString decksColumn = QStringLiteral("decks");
    auto throughModify = [&]() -> Expected<qint64> {
        auto done = modify({decksColumn},
                           [&](ColDocuments& docs) -> Expected<void> {
                               Json& decks = docs.doc(decksColumn);
                               for (DeckEntryChange& change : plan(decks))
                                   decks[change.deck][change.key] = std::move(change.value);
                               return success();
                           },
                           {});
        if (!done) return done.error();
        return done->changedRows;
    };
    if (!m_cache) return throughModify();
    std::vector<DeckEntryChange> changes;
    {
        auto cached = cachedDocument(decksColumn);
        if (!cached) return throughModify();
        changes = plan(**cached);
    }
    if (changes.empty()) return 0;

    if (m_decksText.isNull()) {
        m_decksText = utf8Of(m_cache->value(decksColumn));
        m_decksIndex = JsonMemberEdit::EntryIndex::of(m_decksText);
    }
    if (!m_decksIndex) return throughModify();
    std::vector<JsonMemberEdit::Change> edits;
    edits.reserve(changes.size());
    for (const DeckEntryChange& change : changes) {
        // The entry's value sits two levels down in the document.
        if (!jsonWithinDepth(change.value, kJsonMaxDepth - 2))
            return Error{kBadDocument, QStringLiteral("col.decks would nest too deeply")};
        edits.push_back({change.deck, change.key, change.value.dump()});
    }
    const std::optional<QByteArray> text = JsonMemberEdit::apply(m_decksText, *m_decksIndex, edits);
    if (!text) return throughModify();
    // The index now describes the new text: a write that fails drops both, to be taken again from the row.
    auto forgetText = [this] {
        m_decksText.clear();
        m_decksIndex.reset();
    };
    const qint64 now = clock().nowMilliseconds();
    // Written only over the row the cache holds: another writer's change is never overwritten with
    // counters computed from an older document; that case takes the fresh read of modify instead. The
    // text goes in as the UTF-8 it already is.
    auto written = m_db.rawQuery(QStringLiteral("UPDATE col SET decks = CAST(? AS TEXT), mod = ?"
                                                " WHERE id = 1 AND mod = ? AND decks = CAST(? AS TEXT)"),
                                 {*text, now, m_cache->value(QStringLiteral("mod")), m_decksText});
    if (!written) {
        forgetText();
        return written.error();
    }
    if (sqlite3_changes64(m_db.database()) == 0) {
        forgetText();
        return throughModify();
    }

    m_decksText = *text;
    // Kept as the bytes written: turning the whole document into text on every answer would cost more
    // than the rest of the write, and readers convert the rare time they need the text.
    m_cache->insert(decksColumn, m_decksText);
    m_cache->insert(QStringLiteral("mod"), now);
    m_readStamp.reset();
    ++m_decksGeneration;
    // Readers keep the document they were handed; a shared one is copied before the change.
    std::shared_ptr<Json>& doc = m_decoded[decksColumn];
    if (doc.use_count() > 1) doc = std::make_shared<Json>(*doc);
    for (DeckEntryChange& change : changes) {
        if (change.key == "name") m_subtrees.clear();
        (*doc)[change.deck][change.key] = std::move(change.value);
    }
    return 1;
}

Expected<ColRowOwner::Modified> ColRowOwner::modify(const QStringList& columns,
                                                    const std::function<Expected<void>(ColDocuments&)>& change,
                                                    ModifyOptions options)
{
    // The decoded form of each asked-for document of the row this ends with.
    std::map<QString, std::shared_ptr<Json>> decodedNow;
    auto done = m_db.transaction([&](Transaction& tx) -> Expected<Modified> {
        decodedNow.clear();
        auto row = readRow();
        if (!row) return row.error();
        ColDocuments docs;
        docs.m_row = *row;
        // What each document was before the change: the decoded copy of the cache when the stored text
        // is the one the cache holds (no decoding), else a copy of the fresh decode.
        std::map<QString, std::shared_ptr<Json>> before;
        for (const QString& column : columns) {
            const auto cached = m_decoded.find(column);
            if (cached != m_decoded.end() && m_cache && sameColValue(m_cache->value(column), row->value(column))) {
                before.emplace(column, cached->second);
                docs.m_docs.emplace(column, *cached->second);
                continue;
            }
            auto doc = decode(*row, column);
            if (!doc) return doc.error();
            before.emplace(column, std::make_shared<Json>(*doc));
            docs.m_docs.emplace(column, std::move(*doc));
        }
        if (auto changed = change(docs); !changed) return changed.error();

        Row values;
        for (auto& [column, doc] : docs.m_docs) {
            if (doc == *before.at(column)) {
                decodedNow.emplace(column, before.at(column));
                continue;
            }
            // A document the next read would refuse is never written.
            if (!jsonWithinDepth(doc))
                return Error{kBadDocument, QStringLiteral("col.%1 would nest too deeply").arg(column)};
            values.insert(column, QString::fromStdString(doc.dump()));
            // The written text is the dump of this document, so it is that text's decoded form.
            decodedNow.emplace(column, std::make_shared<Json>(std::move(doc)));
        }
        if (values.isEmpty() && !options.touch && !options.structural) return Modified{0, *row};
        const qint64 now = clock().nowMilliseconds();
        values.insert(QStringLiteral("mod"), now);
        if (options.structural) {
            values.insert(QStringLiteral("scm"), now);
            values.insert(QStringLiteral("ls"), row->value(QStringLiteral("mod")));
        }
        auto updated = tx->update(QStringLiteral("col"), values, QStringLiteral("id = 1"));
        if (!updated) return updated.error();
        auto fresh = readRow();
        if (!fresh) return fresh.error();
        return Modified{*updated, *fresh};
    });
    if (!done) return done;
    setCache(done->row);
    if (decodedNow.count(QStringLiteral("decks"))) ++m_decksGeneration;
    for (auto& [column, doc] : decodedNow)
        m_decoded[column] = std::move(doc);
    return done;
}
