#pragma once

#include "common/Expected.h"

#include <QString>

class QWebEngineProfile;

// The embedded web view's shared environment: one profile whose data lives in the user-data folder.
// The start-up fixes the folder; the browser engine itself starts with the first web view, so that a
// start that shows no web page does not pay for it.
class WebEnvironment
{
public:
    static WebEnvironment& instance();

    // With MORVANE_HOME set, points the platform's data folder into the home's web folder, so that the
    // profile writes nothing outside it. Called first in main, before any thread starts.
    static void placeDataBeforeThreads();

    // Records (and creates) the user-data folder; the web data lives in its "webview" folder.
    Expected<void> create(const QString& userDataFolder);
    const QString& userDataFolder() const { return m_folder; }

    // The shared profile, made on first use (in the documents folder when create() was not called).
    QWebEngineProfile* profile();
    // The off-the-record profile of outside pages (the store's previews, the service's pages, sign-in).
    QWebEngineProfile* outsideProfile();
    // What every profile asks pages for: the interface language, as the service calls send it.
    static QString acceptLanguage();

private:
    WebEnvironment() = default;
    static QWebEngineProfile* askingInLanguage(QWebEngineProfile* profile);

    QString m_folder;
    QWebEngineProfile* m_profile = nullptr;
};
