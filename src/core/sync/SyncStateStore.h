#pragma once

#include "SyncManifest.h"
#include "common/Expected.h"
#include "common/Json.h"

#include <QString>
#include <QStringList>

#include <functional>

class DbService;
class Preferences;

// The base names of the seven cache files in the documents folder ("<name>.txt").
namespace SyncCacheKeys {
inline constexpr const char* syncDecksCacheKey = "kMVSyncDecksDicKey";
inline constexpr const char* syncDconfCacheKey = "kMVSyncDconfDicKey";
inline constexpr const char* syncModelsCacheKey = "kMVSyncModelsDicKey";
inline constexpr const char* syncRevlogCacheKey = "kMVSyncRevlogDicKey";
inline constexpr const char* syncRemarksCacheKey = "kMVSyncRemarksDicKey";
inline constexpr const char* syncCardsCacheKey = "kMVSyncCardsDicKey";
inline constexpr const char* syncNotesCacheKey = "kMVSyncNotesDicKey";
// In the order the clearing deletes them.
QStringList all();
// The options document of the last committed sync, beside the seven (cleared with them).
inline constexpr const char* syncConfCacheKey = "kMVSyncConfKey";
} // namespace SyncCacheKeys

namespace SyncPrefs {
inline constexpr const char* lastSyncKey = "lastSyncKey";
inline constexpr const char* lastSyncUserId = "lastSyncUserId";
inline constexpr const char* newSyncCache = "newSyncCache";
inline constexpr const char* syncStates = "syncStates";
} // namespace SyncPrefs

// The one owner of the records of the last committed sync: four preferences, the seven cache files
// and the three shadow tables. They describe one user's last sync that the service accepted.
class SyncStateStore
{
public:
    SyncStateStore(DbService& db, Preferences& preferences, QString documentsFolder);

    DbService& db() { return m_db; }
    Preferences& preferences() { return m_preferences; }
    const QString& documentsFolder() const { return m_documents; }

    // Forgets the last sync so that the next one starts as a first sync; the shadow tables and
    // `newSyncCache` stay (the next committed sync rewrites what they say).
    Expected<void> clearForFirstSync();
    // No key, or a key recorded for another user (or for none).
    bool needsFirstSync(const QString& userId) const;
    // The key to open with: the recorded one, or "0" for a first sync.
    QString lastSessionKey(const QString& userId) const;
    bool newSyncCache() const;
    // The `conf` document of `userId`'s last committed sync, or null when none is recorded for it.
    Json confBase(const QString& userId) const;

    Expected<void> ensureShadowTables();
    QString cacheFilePath(const char* baseName) const;
    // A cache file as an object; a missing, empty or unreadable file is an empty record.
    Json readCacheFile(const char* baseName) const;
    Expected<void> writeCacheFile(const char* baseName, const Json& object) const;

    // After the service accepted the commit of `sessionKey`: folds what the sync sent, then what it
    // pulled, into the shadow tables (one transaction), then the cache files and the options document
    // the service now holds, then the preferences. `syncStates` stays set when the pull kept options
    // of this collection's own. `afterShadows` runs once the shadow tables are written.
    Expected<void> recordCommitted(const SyncManifest& sent, const SyncManifest& pulled, const QString& sessionKey,
                                   const QString& userId, const std::function<void()>& afterShadows = {});

private:
    Expected<void> foldShadows(const SyncManifest& sent, const SyncManifest& pulled);
    Expected<void> foldCacheFiles(const SyncManifest& sent, const SyncManifest& pulled);

    DbService& m_db;
    Preferences& m_preferences;
    QString m_documents;
};
