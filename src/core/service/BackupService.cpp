#include "BackupService.h"

#include "DbService.h"
#include "FileService.h"
#include "common/Log.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace BackupService {

bool isBackupName(const QString& fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{13}\\.anki2$"));
    return pattern.match(fileName).hasMatch();
}

QStringList backupNames(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files);
    names.removeIf([](const QString& name) { return !isBackupName(name); });
    // Thirteen digits each: the text order is the time order.
    names.sort();
    return names;
}

Expected<QString> backUp(DbService& connection, const QString& folder, qint64 nowMs, int keep)
{
    auto ensured = FileService::ensureFolder(folder);
    if (!ensured) return ensured.error();
    const QString target = FileService::join(folder, QStringLiteral("%1.anki2").arg(nowMs, 13, 10, QLatin1Char('0')));
    if (auto copied = connection.backupTo(target); !copied) return copied.error();

    const QStringList names = backupNames(folder);
    for (qsizetype i = 0; i + keep < names.size(); ++i) {
        const QString old = FileService::join(folder, names.at(i));
        if (!QFile::remove(old)) qCWarning(lcDb) << "cannot remove the old backup" << old;
    }
    return target;
}

int removeUnfinished(const QString& folder)
{
    int removed = 0;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.part"), QStringLiteral("*.part-journal")},
                                                     QDir::Files | QDir::System);
    for (const QString& name : names) {
        if (QFile::remove(FileService::join(folder, name)))
            ++removed;
        else
            qCWarning(lcDb) << "cannot remove an unfinished backup" << name;
    }
    return removed;
}

} // namespace BackupService
