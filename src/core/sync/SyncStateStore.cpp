/*
 * Keeps the local records of the last committed sync and folds a newly accepted one into them. A
 * commit enters through recordCommitted, which updates the shadow tables in the database, then
 * JSON files in the documents folder, then the preferences. The session key and user id among
 * those preferences decide whether the earlier records count for a given user. Reading is lenient,
 * as a missing or malformed cache file is read as an empty object, while writing stops at the
 * first error and returns it. The sent manifest is applied before the pulled one, so where both
 * carry a mod for one id, the pulled mod stays.
 */
#include "SyncStateStore.h"

#include "SyncRows.h"
#include "common/JsonObjectIndex.h"
#include "common/Log.h"
#include "service/DbService.h"
#include "service/Preferences.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <sqlite3.h>

namespace SyncCacheKeys {
// The options record is not in this list, so code that clears everything has to add its key, as
// clearForFirstSync does.
QStringList all()
{
    return {QString::fromLatin1(syncDecksCacheKey),   QString::fromLatin1(syncDconfCacheKey),
            QString::fromLatin1(syncModelsCacheKey),  QString::fromLatin1(syncRevlogCacheKey),
            QString::fromLatin1(syncRemarksCacheKey), QString::fromLatin1(syncCardsCacheKey),
            QString::fromLatin1(syncNotesCacheKey)};
}
} // namespace SyncCacheKeys

namespace {

// A cache file holds one id → mod object; anything larger than this is not one we wrote.
constexpr qint64 kMaxCacheFileBytes = 512LL * 1024 * 1024;

// Mods are set before deletes are applied, so an id that one manifest lists in both ends up absent
// from the record.
void applyEntries(JsonObjectEdit& record, const SyncManifest::Entries& entries)
{
    for (const auto& [id, mod] : entries.mods.items())
        record.set(id, mod);
    for (const std::string& id : entries.deleted)
        record.erase(id);
}

// Row ids are 64-bit numbers but JSON member names are text, so 42 is filed under "42".
// SyncTracker looks remarks up in the same decimal form.
void applyRows(JsonObjectEdit& record, const SyncManifest::Rows& rows)
{
    for (const auto& [id, mod] : rows.written)
        record.set(std::to_string(id), mod);
    for (qint64 id : rows.deleted)
        record.erase(std::to_string(id));
}

} // namespace

SyncStateStore::SyncStateStore(DbService& db, Preferences& preferences, QString documentsFolder)
    : m_db(db), m_preferences(preferences), m_documents(std::move(documentsFolder))
{
}

QString SyncStateStore::cacheFilePath(const char* baseName) const
{
    return QDir(m_documents).filePath(QString::fromLatin1(baseName) + QStringLiteral(".txt"));
}

Expected<void> SyncStateStore::clearForFirstSync()
{
    // The key goes first: with it gone needsFirstSync answers true for every user, so a file that
    // cannot be removed below still leaves the next sync a first one.
    if (auto removed = m_preferences.remove(QString::fromLatin1(SyncPrefs::lastSyncKey)); !removed) return removed;
    QStringList files = SyncCacheKeys::all();
    files << QString::fromLatin1(SyncCacheKeys::syncConfCacheKey);
    for (const QString& name : files) {
        const QString path = cacheFilePath(name.toLatin1().constData());
        // A file that does not exist counts as cleared, which lets the call be repeated after it
        // failed halfway.
        if (QFile::exists(path) && !QFile::remove(path))
            return Error{1, QStringLiteral("Cannot remove %1").arg(QDir::toNativeSeparators(path))};
    }
    return m_preferences.setBool(QString::fromLatin1(SyncPrefs::syncStates), false);
}

bool SyncStateStore::needsFirstSync(const QString& userId) const
{
    const auto key = m_preferences.getString(QString::fromLatin1(SyncPrefs::lastSyncKey));
    if (!key || key->isEmpty()) return true;
    const auto recordedFor = m_preferences.getString(QString::fromLatin1(SyncPrefs::lastSyncUserId));
    return !recordedFor || recordedFor->isEmpty() || *recordedFor != userId;
}

QString SyncStateStore::lastSessionKey(const QString& userId) const
{
    if (needsFirstSync(userId)) return QStringLiteral("0");
    // The dereference relies on the check above, which returns false only after it has found a
    // non-empty key.
    return *m_preferences.getString(QString::fromLatin1(SyncPrefs::lastSyncKey));
}

// An unset or unreadable preference gives false, which makes SyncTracker compare with the cache
// files instead of the shadow tables.
bool SyncStateStore::newSyncCache() const
{
    return m_preferences.getBool(QString::fromLatin1(SyncPrefs::newSyncCache)).value_or(false);
}

Json SyncStateStore::confBase(const QString& userId) const
{
    if (needsFirstSync(userId)) return Json();
    // Written before the key: a record of a sync whose key never got written is not this one's.
    const Json record = readCacheFile(SyncCacheKeys::syncConfCacheKey);
    const Json key = record.value("session_key", Json());
    // If a commit stopped after the file was written, the file may hold "s8" while the preference
    // still says "s7"; the two differ and null is returned. A missing file ends here too, because
    // its empty object has no session_key.
    if (!key.is_string() || QString::fromStdString(key.get<std::string>()) != lastSessionKey(userId)) return Json();
    const Json conf = record.value("conf", Json());
    return conf.is_object() ? conf : Json();
}

Expected<void> SyncStateStore::ensureShadowTables()
{
    return SyncRows::ensureShadowTables(m_db.database());
}

Json SyncStateStore::readCacheFile(const char* baseName) const
{
    QFile file(cacheFilePath(baseName));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return Json::object();
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > kMaxCacheFileBytes) {
        qCWarning(lcDb) << "sync cache file too large, read as empty:" << baseName;
        return Json::object();
    }
    const QByteArray bytes = file.readAll();
    Json parsed = parseJson(bytes);
    if (parsed.is_discarded() || !parsed.is_object()) {
        // A blank file is an ordinary empty record and gets no warning; other content that is not
        // an object is logged.
        if (!bytes.trimmed().isEmpty())
            qCWarning(lcDb) << "sync cache file is not an object, read as empty:" << baseName;
        return Json::object();
    }
    return parsed;
}

Expected<void> SyncStateStore::writeCacheFile(const char* baseName, const Json& object) const
{
    const QString path = cacheFilePath(baseName);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves the earlier record in place.
    QSaveFile out(path);
    const QByteArray bytes = QByteArray::fromStdString(SyncRows::dump(object));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return Error{1, QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), out.errorString())};
    return success();
}

Expected<void> SyncStateStore::foldShadows(const SyncManifest& sent, const SyncManifest& pulled)
{
    return m_db.transaction([&](Transaction&) -> Expected<void> {
        sqlite3* db = m_db.database();
        if (auto made = SyncRows::ensureShadowTables(db); !made) return made;
        for (SyncRows::Table table : {SyncRows::Table::Cards, SyncRows::Table::Notes, SyncRows::Table::Revlog}) {
            const std::string shadow = SyncRows::shadowName(table);
            // The old rows are wiped inside the same transaction that inserts the new ones.
            if (sent.freshShadows) {
                if (auto wiped = SyncRows::exec(db, "DELETE FROM " + shadow); !wiped) return wiped;
            }
            SyncRows::Statement put(db, "INSERT OR REPLACE INTO " + shadow + " (id, mod) VALUES (?, ?)");
            if (!put.ok()) return put.error();
            for (const SyncManifest* manifest : {&sent, &pulled}) {
                const SyncManifest::Rows& rows = table == SyncRows::Table::Cards   ? manifest->cards
                                                 : table == SyncRows::Table::Notes ? manifest->notes
                                                                                   : manifest->revlog;
                for (const auto& [id, mod] : rows.written) {
                    put.reset();
                    // A mod that is not a number is stored as NULL. shadowDiff compares with IS
                    // NOT, so a NULL here matches a row whose own mod is NULL.
                    if (!put.bindInt(1, id) || !put.bind(2, mod.is_number() ? mod : Json(nullptr)) ||
                        put.step() != SQLITE_DONE)
                        return put.error();
                }
            }
        }
        return success();
    });
}

// Rewrites the decks, dconf, models and remarks files one after another; a failure leaves those
// already written updated. The cards, notes and review-log files are not touched, since those mods
// go to the shadow tables.
Expected<void> SyncStateStore::foldCacheFiles(const SyncManifest& sent, const SyncManifest& pulled)
{
    // One manifest marked fresh is enough to start all four files from an empty object instead of
    // their present content.
    const bool fresh = sent.freshEntries || pulled.freshEntries;
    // Pairs a cache file with the manifest member that feeds it, so one loop can serve three
    // documents.
    struct Doc
    {
        const char* key;
        const SyncManifest::Entries SyncManifest::*member;
    };
    for (const Doc& doc : {Doc{SyncCacheKeys::syncDecksCacheKey, &SyncManifest::decks},
                           Doc{SyncCacheKeys::syncDconfCacheKey, &SyncManifest::dconf},
                           Doc{SyncCacheKeys::syncModelsCacheKey, &SyncManifest::models}}) {
        JsonObjectEdit record(fresh ? Json::object() : readCacheFile(doc.key));
        applyEntries(record, sent.*doc.member);
        applyEntries(record, pulled.*doc.member);
        if (auto written = writeCacheFile(doc.key, record.take()); !written) return written;
    }
    JsonObjectEdit remarks(fresh ? Json::object() : readCacheFile(SyncCacheKeys::syncRemarksCacheKey));
    applyRows(remarks, sent.remarks);
    applyRows(remarks, pulled.remarks);
    return writeCacheFile(SyncCacheKeys::syncRemarksCacheKey, remarks.take());
}

Expected<void> SyncStateStore::recordCommitted(const SyncManifest& sent, const SyncManifest& pulled,
                                               const QString& sessionKey, const QString& userId,
                                               const std::function<void()>& afterShadows)
{
    // A stop between these steps leaves records that at worst send something again: the key that
    // makes them the base of the next sync is written last.
    if (auto shadows = foldShadows(sent, pulled); !shadows) return shadows;
    // An empty std::function throws when called, hence the test. At this point the shadow
    // transaction has returned and the cache files are still the old ones.
    if (afterShadows) afterShadows();
    if (auto files = foldCacheFiles(sent, pulled); !files) return files;
    // The service keeps its own col row when it sent it, else it took ours.
    const Json& conf = pulled.conf.is_object() ? pulled.conf : sent.conf;
    // When neither side has an options object, an empty one is written, and confBase then answers
    // null for this sync.
    const Json confRecord =
        conf.is_object() ? Json{{"session_key", sessionKey.toStdString()}, {"conf", conf}} : Json::object();
    if (auto written = writeCacheFile(SyncCacheKeys::syncConfCacheKey, confRecord); !written) return written;
    if (auto key = m_preferences.setString(QString::fromLatin1(SyncPrefs::lastSyncKey), sessionKey); !key) return key;
    if (auto user = m_preferences.setString(QString::fromLatin1(SyncPrefs::lastSyncUserId), userId); !user) return user;
    // From here on buildChangeSet compares with the shadow tables, so this must not be set before
    // foldShadows has succeeded.
    if (auto cache = m_preferences.setBool(QString::fromLatin1(SyncPrefs::newSyncCache), true); !cache) return cache;
    return m_preferences.setBool(QString::fromLatin1(SyncPrefs::syncStates), pulled.confKeptLocal);
}
