#pragma once

#include "common/Row.h"

#include <QObject>
#include <QString>

// The backups page's data and operations: the copies of the collection in the backup folder, a new
// copy, the restore of one (through CollectionReplacement), the deletion of one or of all.
class QVMineDataBaseWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kReloadDelayMs = 1000;
    static constexpr int kClearDelayMs = 1000;

    explicit QVMineDataBaseWidgetState(QObject* parent = nullptr);

    void initState();
    // Lists the backup folder into the rows (newest first; see BackupService::listBackups).
    void getDataList();
    const RowList& rows() const { return m_rows; }

    // "创建备份": a copy through a worker connection, "<ms>.user.anki2"; the list reloads 1 s later.
    void createBackup();
    // Deletes one copy (after the page's confirmation).
    void deleteBackup(const QString& fileName);
    // Restores one copy over the live collection (after the page's confirmation), once no recovery of a
    // killed import runs.
    void backUpData(const QString& fileName);
    // Deletes every entry of the backup folder, the folder itself staying (after the confirmation).
    void clearAll();
    // A copy, restore or clearing runs.
    bool isBusy() const { return m_busy; }

    // The backup folder, named whether or not it exists.
    static QString folder();

Q_SIGNALS:
    void changed();
    void busyChanged(bool busy);

private:
    void setBusy(bool busy);
    void restore(const QString& fileName);

    RowList m_rows;
    bool m_busy = false;
};
