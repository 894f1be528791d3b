#pragma once

#include "PackageMergeReport.h"
#include "common/Clock.h"
#include "common/Expected.h"
#include "common/Json.h"

#include <QObject>
#include <QString>
#include <QTimeZone>

#include <atomic>
#include <functional>
#include <optional>

class DbService;
class OpenedPackage;

// Merges a checked package into the collection: the deck tree, note types and options groups into
// the `col` row, the notes and cards, and the media files, in one transaction on the connection it is
// given (a worker's own). A failure or a cancel leaves neither rows nor files behind.
// Status texts go out through `statusChanged`, which reaches a receiver on another thread queued.
class PackageMergeService : public QObject
{
    Q_OBJECT

public:
    static const QString kFailed;
    static const QString kMediaFailed;
    static const QString kPartly;
    static const QString kDone;
    static const QString kMediaStart;

    struct Options
    {
        QString userFilesFolder;
        // The store's cover picture waiting for the imported deck; "" when none.
        QString pendingCover;
        const Clock* clock = nullptr;
        QTimeZone zone = QTimeZone::systemTimeZone();
        // Status texts are sent at most this often, besides the first and last of each phase.
        int statusIntervalMs = 50;
        // Set from another thread to stop at the next row.
        const std::atomic_bool* cancel = nullptr;
        // Tests: told the count after each placed file; false abandons the run where it stands, without
        // any clean-up, as a kill would.
        std::function<bool(int placed)> placedProbe;
    };

    using Report = PackageMergeReport;

    PackageMergeService(DbService& db, Options options, QObject* parent = nullptr);

    // Runs the whole merge; the error's message is the notice to show (its cause is logged).
    Expected<Report> merge(OpenedPackage& package);

    // "a b  c::d" → "a::b::c::d".
    static QString tagsFromPackage(const QString& spaced);
    // Whole-number learning steps: a fraction cut towards zero, anything but a number 0.
    static Json wholeSteps(const Json& steps);

Q_SIGNALS:
    void statusChanged(const QString& text, double fraction);

private:
    DbService& m_db;
    Options m_options;
};
