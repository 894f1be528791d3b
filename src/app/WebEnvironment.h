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

private:
    WebEnvironment() = default;

    QString m_folder;
    QWebEngineProfile* m_profile = nullptr;
};
