#pragma once

#include "common/Expected.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class Preferences;

// Where the viewer bundle and its version text come from: the packaged ones unless a test says else.
struct ViewerBundle
{
    QString archivePath = QStringLiteral(":/assets/new_viewwer.zip");
    QString versionPath = QStringLiteral(":/assets/vw_version.txt");
};

// Installs the card viewer bundle (the pages' styles and scripts) into the user files folder, beside
// the media files, whenever the packaged bundle's version differs from the one this user installed
// last. One install runs at a time, off the UI thread; every caller that asks meanwhile waits for it.
// The bundle is unpacked into a staging folder and swapped in, so a failed install leaves the old
// bundle whole, and media files are never touched.
class WebBaseService : public QObject
{
    Q_OBJECT
public:
    // The install folder with "/" separators, or why there is none.
    using OnFolder = std::function<void(const Expected<QString>&)>;

    static constexpr const char* viewerVersionKey = "currentUseViewerVersion";
    // The bundle's entry page: a folder without it gets the bundle again.
    static constexpr const char* kEntryPage = "card_template.html";

    explicit WebBaseService(Preferences* preferences, ViewerBundle bundle = {}, QObject* parent = nullptr);
    ~WebBaseService() override;

    // The preference that holds the version this user installed: the stored "userId" in decimal (or
    // "null"), ":" and viewerVersionKey. Clearing the local data removes it under the same key.
    static QString installedVersionKey(const Preferences* preferences);

    // Installs the bundle when needed and answers with the folder; `done` is dropped when `context`
    // is gone first. Always answers later, never inside the call.
    void initViewer(QObject* context, OnFolder done);

    // Installs started by this service (each unpacks the bundle once).
    int installsStarted() const { return m_installsStarted; }

private:
    struct Waiter
    {
        QPointer<QObject> context;
        OnFolder done;
    };

    void answer(QObject* context, OnFolder done, Expected<QString> result);
    void finishInstall(const Expected<void>& installed);

    Preferences* m_preferences;
    ViewerBundle m_bundle;
    QList<Waiter> m_waiters;
    QString m_folder;
    QString m_version;
    QFuture<Expected<void>> m_running;
    bool m_installing = false;
    int m_installsStarted = 0;
};
