#pragma once

#include "SyncHost.h"
#include "SyncManifest.h"
#include "SyncTransfer.h"
#include "common/Clock.h"
#include "common/Json.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ColRowOwner;
class DbService;
class Preferences;
class SyncStateStore;
class SyncTracker;

// One sync of the collection with the service, from the session key to the verification, without
// widgets. Steps follow each other in reply callbacks; the collection holds no transaction while a
// request is outstanding: the pull is fetched whole into scratch files and then applied at once.
class SyncSession : public QObject
{
    Q_OBJECT
public:
    struct Config
    {
        QString userId;
        QString languageCode;
        QString documentsFolder;
        // The system's temp folder: scratch files go to "<temp>/Morvane/sync".
        QString tempFolder;
        // Where the copy made before a download goes.
        QString backupFolder;
        const Clock* clock = nullptr;
        // The sync's own deadline, counted from its open (and from the open after a direction choice):
        // a busy service is waited out only until then. As long as the longest wait for one reply.
        int deadlineMs = 600000;
    };

    SyncSession(DbService& db, ColRowOwner& owner, Preferences& preferences, SyncHost& host, Config config,
                QObject* parent = nullptr);
    ~SyncSession() override;

    // The options of a direction choice, in the order upload, download, merge, translated.
    static QList<SyncDirectionOption> directionOptions(const SyncDirectionFlags& flags);
    // Every name `checkpoint` can carry, in the order a sync passes them.
    static const QStringList& checkpointNames();

    void start();
    // The screen closed without waiting for the end: nothing further is sent and the scratch folder goes.
    void abandon();

    const QString& statusText() const { return m_status; }
    QString scratchFolder() const;
    bool finished() const { return m_finished; }

Q_SIGNALS:
    void statusChanged(const QString& text);
    // At every step boundary. "applyHalf" comes from the apply's own thread while its transaction is
    // open, so a direct connection runs there; a queued one sees it after the apply.
    void checkpoint(const QString& name);
    void succeeded();
    void failed(const QString& message);
    void cloudFull();

private:
    enum class Step { Open, Upload, ChangeSet, NotePage, Pull, NotePull, Commit, Verification };

    void getSyncKey();
    void onKey(const Json& reply);
    void checkDBFirstSyncData();
    void uploadWholeFile();
    void onUploaded(const std::optional<Json>& reply);
    void uploadChangeSet();
    void postNotes(const Json& data);
    void onNotesPosted(const Json& reply);
    void pullDataFromServer();
    void fetchPullPage(const Json& lastId);
    void onPullPage(bool first, const QString& file, const SyncTransfer::Fetched& fetched);
    void applyPull();
    void commitSync();
    void verification();
    void modelPageSelection(const QString& info, const Json& data);

    // Routes a JSON reply of `step`: true when its code is 1 and the caller goes on.
    bool routeCode(Step step, const Json& reply, const QString& otherCodeMessage);
    void post(Step step, const QString& path, Json body, std::function<void(const Json&)> onOk);
    void setStatus(const QString& text);
    void mark(const char* name);
    void errrorCall(const QString& message);
    void cloudFullHandling();
    // The sync committed: `notice` tells the user how its check went, and the media stage follows.
    void succeed(const char* notice);
    void finish();
    void clearScratch();

    struct WorkerMarks;

    DbService& m_db;
    ColRowOwner& m_owner;
    Preferences& m_preferences;
    SyncHost& m_host;
    Config m_config;
    std::unique_ptr<SyncStateStore> m_store;
    std::unique_ptr<SyncTracker> m_tracker;
    // Lets the apply's thread mark a checkpoint only while this session exists.
    std::shared_ptr<WorkerMarks> m_workerMarks;

    QString m_status;
    QString m_action;
    QString m_sessionKey;
    int m_pageSize = 100;
    int m_postedNotePages = 0;
    int m_pulledNotePages = 0;
    bool m_finished = false;
    // Bumped by every new open, so that a reply of an older chain changes nothing.
    int m_generation = 0;
    int m_choice = 0;
    QDeadlineTimer m_deadline;

    SyncManifest m_sent;
    SyncManifest m_pulled;
    QString m_firstPullFile;
    QStringList m_pullPages;
    QList<qint64> m_seenLastIds;
    qint64 m_pulledBytes = 0;
};
