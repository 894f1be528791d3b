#pragma once

#include <QObject>
#include <QUrl>

// Opens the links the application hands to the system (web pages, files, mail, app markets) with the
// environment the application was started with, where the platform's own opener would pass on the
// variables set for the web engine. Only where the desktop opens links through "xdg-open"; elsewhere
// the platform's opener stays.
class LinkLauncher : public QObject
{
    Q_OBJECT
public:
    // Takes over the schemes the application opens; they go back to the platform when the returned
    // object (a child of `parent`) is destroyed. Null where the platform's opener stays.
    static LinkLauncher* install(QObject* parent);

public Q_SLOTS:
    void open(const QUrl& url);

private:
    explicit LinkLauncher(QObject* parent) : QObject(parent) {}
};
