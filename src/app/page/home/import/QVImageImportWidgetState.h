#pragma once

#include "common/ZipUtil.h"
#include "service/import/BatchImportJob.h"
#include "service/import/ImporterTargets.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QTemporaryDir;

// The picture and video importer's data and operations: the chosen deck, the picked files (kept where
// they are until the cards are made), the ZIP import and the run that makes one card per file.
class QVImageImportWidgetState : public QObject
{
    Q_OBJECT
public:
    // The add tile's index: a pick there appends.
    static constexpr int kAppend = 10086;

    explicit QVImageImportWidgetState(QObject* parent = nullptr);
    ~QVImageImportWidgetState() override;

    ImporterTargets targets;
    // The picked or cropped files, in the order added.
    QStringList imagePathList;
    // The caps an archive is unpacked within.
    ZipUtil::Limits zipLimits;
    // Tests, on the worker thread: told the bytes unpacked so far of the total after each chunk.
    std::function<void(qint64 written, qint64 total)> unzipProbe;

    const std::optional<Json>& currentDeck() const { return targets.deck(); }

    // A tile's tap: the photo chooser, then picked().
    void addImage(int index);
    // A file chosen for the tile at `index` (kAppend adds one).
    void picked(const QString& path, int index);
    // Several files chosen at once, kept in the order picked: on a tile the first replaces it and the
    // rest come right after it; on the add tile they are appended.
    void pickedFiles(const QStringList& paths, int index);
    // "开始制卡": one card per file, as one job.
    void creatImageCards();
    // "上传zip文件": the open-file dialog, then loadZip().
    void importFromZip();
    void loadZip(const QString& path);
    // Stops an archive being unpacked: what it wrote and its working folder go, and no card is made.
    void cancelUnzip();
    bool isRunning() const;
    bool handOverRun(std::function<void()> afterRun);

    // The name a picked file is placed under: the MD5 of the pick's millisecond and the file's suffix.
    static QString pickName(qint64 nowMs, const QString& path);

Q_SIGNALS:
    void changed();
    void runFinished(const BatchImportOutcome& outcome);

private:
    // The path a picked file is kept under (a crop moves into this page's folder), or nothing when it
    // cannot be read.
    std::optional<QString> keep(const QString& path);
    void insertCards(QList<BatchImportItem::File> files, int unsafeEntries, std::shared_ptr<QTemporaryDir> workFolder);
    QString scratch();
    void dropOwnCrop(const QString& path);

    QList<QString> m_names;
    QStringList m_ownCrops;
    std::unique_ptr<QTemporaryDir> m_scratch;
    QPointer<BatchImportJob> m_job;
    std::shared_ptr<QTemporaryDir> m_runFolder;
    // Set while an archive is unpacked; the worker keeps its own reference until it has stopped.
    std::shared_ptr<std::atomic_bool> m_unzipCancel;
};
