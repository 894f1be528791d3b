#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QLocalServer;

// One running application per user files folder. A second start hands its command-line texts (files
// opened with the application) to the running one over a local socket that only this user can open,
// and ends.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    using OnText = std::function<void(const QString& text)>;

    explicit SingleInstance(QObject* parent = nullptr);

    // A name per folder, so that trials with their own MORVANE_HOME run side by side.
    static QString serverName(const QString& userFolder);
    // True when a running instance took the texts.
    static bool sendToRunningInstance(const QString& name, const QStringList& texts);

    // Listens for later starts; every text they send reaches `onText` on this thread.
    bool listen(const QString& name, OnText onText);

private:
    void accept();

    QLocalServer* m_server = nullptr;
    OnText m_onText;
};
