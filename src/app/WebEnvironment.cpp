#include "WebEnvironment.h"

#include "QuitOnTerminate.h"
#include "common/AppState.h"
#include "service/FileService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWebEngineProfile>

namespace {

constexpr const char* kDataHome = "XDG_DATA_HOME";

} // namespace

void WebEnvironment::placeDataBeforeThreads()
{
    // A named profile starts in the platform's data folder (below XDG_DATA_HOME where the platform reads
    // it) and writes its preferences there before a storage path can be set. With a home of our own that
    // folder must lie inside it; the environment is set here, once, while no other thread can read it.
    if (qEnvironmentVariableIsEmpty(FileService::kHomeVariable)) return;
    const auto documents = FileService::getDocumentsPath();
    if (!documents) return;
    qputenv(kDataHome, QFile::encodeName(FileService::join(*documents, QStringLiteral("webview"))));
}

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

QString WebEnvironment::acceptLanguage()
{
    return AppState::instance().languageCode;
}

// Set at every hand-out, so that a page opens in the interface language of that moment.
QWebEngineProfile* WebEnvironment::askingInLanguage(QWebEngineProfile* profile)
{
    if (const QString language = acceptLanguage(); !language.isEmpty()) profile->setHttpAcceptLanguage(language);
    return profile;
}

QWebEngineProfile* WebEnvironment::outsideProfile()
{
    return askingInLanguage(QWebEngineProfile::defaultProfile());
}

QWebEngineProfile* WebEnvironment::profile()
{
    if (m_profile) return askingInLanguage(m_profile);
    if (m_folder.isEmpty()) {
        if (auto documents = FileService::getDocumentsPath()) m_folder = *documents;
    }
    const QString data = FileService::join(m_folder, QStringLiteral("webview"));
    // A profile that started inside ours (placeDataBeforeThreads) keeps its place; elsewhere it moves in.
    // The environment is only read here: changing it with other threads running is undefined.
    m_profile = new QWebEngineProfile(QStringLiteral("morvane"), QCoreApplication::instance());
    const QString started = QDir::cleanPath(m_profile->persistentStoragePath());
    m_profile->setPersistentStoragePath(started.startsWith(QDir::cleanPath(data) + QLatin1Char('/')) ? started : data);
    // The web engine, starting here, puts every signal back to its default: a SIGTERM would kill the
    // process in the middle of whatever it writes.
    QuitOnTerminate::catchSignals();
    m_profile->setCachePath(FileService::join(data, QStringLiteral("cache")));
    return askingInLanguage(m_profile);
}
