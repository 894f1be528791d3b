#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QLocalServer;

// One running application per user files folder. A second start hands its command-line arguments
// (files opened with the application, screens to open) to the running one over a local socket that
// only this user can open, and ends.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    using OnArguments = std::function<void(const QStringList& arguments)>;

    explicit SingleInstance(QObject* parent = nullptr);

    // A name per folder, so that trials with their own MORVANE_HOME run side by side.
    static QString serverName(const QString& userFolder);
    // True when a running instance took the arguments (none: a bare start, which raises its window).
    static bool sendToRunningInstance(const QString& name, const QStringList& arguments);

    // Listens for later starts; each start's arguments reach `onArguments` once, on this thread.
    bool listen(const QString& name, OnArguments onArguments);

private:
    void accept();

    QLocalServer* m_server = nullptr;
    OnArguments m_onArguments;
};
