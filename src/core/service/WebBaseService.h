#pragma once

#include "common/Expected.h"
#include "service/Preferences.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// A packaged web bundle: where it and its version text come from (the packaged ones unless a test says
// else), the preference suffix that remembers the installed version, the sub-folder of the user files
// folder it goes to ("" for the folder itself) and its entry page.
struct WebBundle
{
    QString archivePath = QStringLiteral(":/assets/new_viewwer.zip");
    QString versionPath = QStringLiteral(":/assets/vw_version.txt");
    QString versionKey = QStringLiteral("currentUseViewerVersion");
    QString subFolder;
    QString entryPage = QStringLiteral("card_template.html");

    // The card viewer: flat in the user files folder, beside the media files, restricted to the
    // built-in names and its "HTML" folder.
    static WebBundle viewer() { return {}; }
    // The note editor's page: a folder of its own, never among the media files.
    static WebBundle editor();
    // The Word page's bundle: a folder of its own as well.
    static WebBundle word();
};
using ViewerBundle = WebBundle;

// Installs a web bundle (the card viewer's styles and scripts, the note editor's page) into the user
// files folder whenever the packaged bundle's version differs from the one this user installed last,
// or its entry page is missing. One install runs at a time, off the UI thread; every caller that asks
// meanwhile waits for it. The bundle is unpacked into a staging folder and swapped in, so a failed
// install leaves the old bundle whole, and media files are never touched.
class WebBaseService : public QObject
{
    Q_OBJECT
public:
    // The install folder with "/" separators, or why there is none.
    using OnFolder = std::function<void(const Expected<QString>&)>;

    static constexpr const char* viewerVersionKey = "currentUseViewerVersion";
    static constexpr const char* editorVersionKey = "currentUseEditorVersion";
    static constexpr const char* wordVersionKey = "currentUseWordVersion";
    // The viewer's entry page: a folder without it gets the bundle again.
    static constexpr const char* kEntryPage = "card_template.html";
    // The most a bundle may unpack to: a bundle is a few pages of styles and scripts, far from the
    // gigabytes a package may hold.
    static constexpr PrefKey<qint64> kMaxUnpackedBytes{"webBundleMaxUnpackedBytes", qint64(256) << 20};

    explicit WebBaseService(Preferences* preferences, WebBundle bundle = {}, QObject* parent = nullptr);
    ~WebBaseService() override;

    // The preference that holds the version this user installed: the stored "userId" in decimal (or
    // "null"), ":" and the bundle's key (viewerVersionKey by default). Clearing the local data removes
    // it under the same key.
    static QString installedVersionKey(const Preferences* preferences,
                                       const QString& versionKey = QString::fromLatin1(viewerVersionKey));

    const WebBundle& bundle() const { return m_bundle; }

    // Installs the bundle when needed and answers with its folder; `done` is dropped when `context`
    // is gone first. Always answers later, never inside the call.
    void install(QObject* context, OnFolder done);
    void initViewer(QObject* context, OnFolder done) { install(context, std::move(done)); }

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
    WebBundle m_bundle;
    QList<Waiter> m_waiters;
    QString m_folder;
    QString m_version;
    QFuture<Expected<void>> m_running;
    bool m_installing = false;
    int m_installsStarted = 0;
};
