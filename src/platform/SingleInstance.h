#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QLocalServer;

// One running application per user files folder. A second start hands its command-line arguments
// (files opened with the application, screens to open) to the running one over a local socket that
// only this user can open, and ends once the running one has said whether its window is in front.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // Returns whether the window is now shown, which the later start reports.
    using OnArguments = std::function<bool(const QStringList& arguments)>;

    enum class Handover {
        NoneRunning, // nothing listens: this start carries on
        Shown,       // the running instance took the arguments and its window is in front
        NotShown,    // it took them but has no window it can show here
        NoAnswer,    // something holds the name but did not answer in time
    };

    explicit SingleInstance(QObject* parent = nullptr);

    // A name per folder, so that trials with their own MORVANE_HOME run side by side.
    static QString serverName(const QString& userFolder);
    // Blocks for at most `answerMs` after connecting; call it from a thread that does not run the
    // listening instance's event loop.
    static Handover handToRunningInstance(const QString& name, const QStringList& arguments, int answerMs = 5000);

    // Listens for later starts; each start's arguments reach `onArguments` once, on this thread.
    bool listen(const QString& name, OnArguments onArguments);

private:
    void accept();

    QLocalServer* m_server = nullptr;
    OnArguments m_onArguments;
};
