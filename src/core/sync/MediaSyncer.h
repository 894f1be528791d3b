#pragma once

#include "common/Json.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

class Timers;

// One media sync with the service, after a collection sync: the names of the user files folder go to
// the service, the files it lacks go up in zip batches of about 10 MiB, one after the other, then the
// archives it offers come down one after the other and are unpacked into the folder. Progress and the
// end are signals; the screen shows them. Everything runs on the UI thread, each step started by the
// completion of the one before.
class MediaSyncer : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kBatchBytes = 10485760;
    static constexpr int kUploadLabelDelayMs = 500;
    static constexpr int kAfterUploadsDelayMs = 200;
    static constexpr const char* kFileListPath = "api/sync/postFileInfo";
    static constexpr const char* kUploadPath = "api/sync/uploadFile";
    static constexpr const char* kBatchFileName = "tempMedia.zip";

    struct Config
    {
        QString userId;
        QString languageCode;
        // The user files folder: media lie flat in it.
        QString userFilesFolder;
        // The system's temp folder: scratch files go to "<temp>/Morvane/media".
        QString tempFolder;
        Timers* timers = nullptr;
        // The media sync's own deadline, counted from start(): a busy service is waited out only until then.
        int deadlineMs = 600000;
    };

    enum class Ending { Normal, Refused };

    MediaSyncer(Config config, QObject* parent = nullptr);
    ~MediaSyncer() override;

    // Starts the sync; it ends with exactly one finished().
    // Waits first for a recovery of a killed import that is still running: the listing must not offer
    // the files it is about to remove.
    void start();
    bool isRunning() const { return m_running; }

    // The media names of `folder`: its plain files (links followed), none of QVConst::appMedialList,
    // sorted by name.
    static QStringList listMediaFiles(const QString& folder);
    // Splits sizes, in order, into batches: a batch takes files while its total is below kBatchBytes,
    // so it holds at least one file and the file that reaches the limit is its last. Returns the
    // number of files of each batch.
    static QList<int> batchSizes(const QList<qint64>& sizes);

    static QString syncLabel();
    static QString doneLabel();
    static QString uploadLabel(int percent);
    static QString downloadLabel(int percent);

    QString scratchFolder() const;

Q_SIGNALS:
    // The button's text while files move.
    void labelChanged(const QString& label);
    // The sync is over; `label` is the text the button keeps.
    void finished(MediaSyncer::Ending ending, const QString& label);

private:
    void startListing();
    void onFileList(const Json& body);
    void uploadNextBatch();
    void onBatchReturned();
    void afterUploads();
    void downloadNext();
    void onArchiveEnded(const QString& localPath, bool downloaded);
    bool unpack(const QString& archivePath);
    void end(Ending ending, const QString& label);

    Config m_config;
    bool m_running = false;
    // Started, and waiting for the start's recovery of a killed import to end.
    bool m_waiting = false;
    // Names sent in the file list: the service may ask for these and no others.
    QSet<QString> m_listed;
    QStringList m_uploadFileNames;
    QList<int> m_batches;
    QStringList m_downloadUrls;
    int m_needUploadMediaZipCount = 0;
    int m_uploadedMediaZipCount = 0;
    int m_downloadMediaCount = 0;
    int m_run = 0;
    QDeadlineTimer m_deadline;
};
