#pragma once

#include "common/Clock.h"
#include "common/Expected.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ColRowOwner;
class DbService;
class Preferences;

// The refusals and failures a replacement shows; the texts are the application's own.
namespace ReplacementNotices {
inline const QString kMissing = QStringLiteral("备份文件不存在");
inline const QString kDamaged = QStringLiteral("备份文件已损坏，无法恢复");
inline const QString kNewer = QStringLiteral("备份来自更新的版本，无法恢复");
inline const QString kBusy = QStringLiteral("正在进行其他操作，请稍后再试");
inline const QString kFailed = QStringLiteral("恢复失败，记忆库未改变");
inline const QString kPutBack = QStringLiteral("恢复失败，已还原为恢复前的记忆库");
inline const QString kResetFailed = QStringLiteral("清除失败，记忆库未改变");
} // namespace ReplacementNotices

// Replaces the file of the open collection with another collection while the application runs: a
// backup's restore, or a new collection for the local reset. The live file is never deleted or
// written in place. The candidate is checked, a safety copy of the live collection is made (restore),
// the candidate is copied with SQLite's backup API into "collection.anki2.replace-<ms>" beside the live
// file and flushed; then the live connection is checkpointed and closed, the live file's "-wal",
// "-shm" and "-journal" go, and the staged file is renamed over the live one in one step before the
// collection is opened again. A failure or a kill at any point leaves the old collection or the new
// one, whole. The check, the copies and the staging run on a worker; the swap on the caller's thread.
class CollectionReplacement : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Restore, Reset };

    struct Config
    {
        // Where the sync's cache files lie (they are cleared after a replacement).
        QString documentsFolder;
        // Where the safety copy of a restore goes.
        QString backupFolder;
        // The guide notes of a new collection ("zh" Chinese, anything else English).
        QString languageCode;
        const Clock* clock = nullptr; // nullptr: the process clock
        // The status of the progress notice; empty shows none (the caller shows its own).
        QString progressStatus;
    };

    struct Outcome
    {
        bool replaced = false;
        // The restore's safety copy, once made.
        QString safetyCopy;
        // What the user was told of a refusal or failure; empty on success.
        QString notice;
        // The cause, for the log.
        QString cause;
    };

    // Called as each checkpoint passes, on the thread doing the work. An error fails the replacement
    // there (tests inject failures this way; the kill tests' driver ends the process instead).
    using CheckpointHook = std::function<Expected<void>(const QString& name)>;

    CollectionReplacement(DbService& live, ColRowOwner& owner, Preferences& preferences, Config config,
                          QObject* parent = nullptr);
    ~CollectionReplacement() override;

    void setCheckpointHook(CheckpointHook hook) { m_hook = std::move(hook); }

    // Start the replacement; finished() tells how it ended. One replacement per object.
    void restore(const QString& candidate);
    void reset();
    bool isRunning() const { return m_running; }

    // The checkpoints a replacement of `kind` passes, in order.
    static QStringList checkpointNames(Kind kind);
    // Whether `path` may replace the collection; the error's message is the notice to show.
    static Expected<void> checkCandidate(const QString& path);
    // Removes what a replacement killed while staging left beside `collectionPath`; at a start, before
    // the collection opens. Returns how many files went.
    static int removeLeftovers(const QString& collectionPath);

Q_SIGNALS:
    void progressed(double fraction);
    void finished(const CollectionReplacement::Outcome& outcome);

public:
    // What the worker's part hands to the swap.
    struct Prepared;

private:
    void start(Kind kind, const QString& candidate);
    void swap(const Prepared& prepared);
    Expected<void> swapIn(const QString& staged, bool passCheckpoints);
    bool putBack(const QString& safetyCopy);
    void abandon(const QString& staged, const QString& notice, const QString& cause, const QString& safetyCopy);
    void finish(Outcome outcome);
    Expected<void> pass(const QString& name) const;

    DbService& m_live;
    ColRowOwner& m_owner;
    Preferences& m_preferences;
    Config m_config;
    CheckpointHook m_hook;
    Kind m_kind = Kind::Restore;
    bool m_running = false;
    bool m_used = false;
};
