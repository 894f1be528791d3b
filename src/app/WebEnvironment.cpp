#include "WebEnvironment.h"

#include "QuitOnTerminate.h"
#include "service/FileService.h"

#include <QCoreApplication>
#include <QWebEngineProfile>

WebEnvironment& WebEnvironment::instance()
{
    static WebEnvironment environment;
    return environment;
}

Expected<void> WebEnvironment::create(const QString& userDataFolder)
{
    auto folder = FileService::ensureFolder(userDataFolder);
    if (!folder) return folder.error();
    m_folder = *folder;
    return success();
}

QWebEngineProfile* WebEnvironment::profile()
{
    if (m_profile) return m_profile;
    if (m_folder.isEmpty()) {
        if (auto documents = FileService::getDocumentsPath()) m_folder = *documents;
    }
    m_profile = new QWebEngineProfile(QStringLiteral("morvane"), QCoreApplication::instance());
    // The web engine, starting here, puts every signal back to its default: a SIGTERM would kill the
    // process in the middle of whatever it writes.
    QuitOnTerminate::catchSignals();
    const QString data = FileService::join(m_folder, QStringLiteral("webview"));
    m_profile->setPersistentStoragePath(data);
    m_profile->setCachePath(FileService::join(data, QStringLiteral("cache")));
    return m_profile;
}
