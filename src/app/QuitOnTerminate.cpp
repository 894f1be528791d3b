#include "QuitOnTerminate.h"

#include <QCoreApplication>
#include <QObject>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_fds[2] = {-1, -1};

// Only an async-signal-safe write here; the event loop does the rest.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_fds[0], &byte, 1);
}

// A quit before the event loop runs (start-up's own waits) would be lost: it waits for the loop.
void quitOnceRunning()
{
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::quit();
    else
        QTimer::singleShot(0, QCoreApplication::instance(), &quitOnceRunning);
}

} // namespace

void QuitOnTerminate::catchSignals()
{
    if (g_fds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_fds) != 0) return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void QuitOnTerminate::install(QObject* parent)
{
    catchSignals();
    if (g_fds[1] < 0 || parent->findChild<QSocketNotifier*>(QStringLiteral("quitOnTerminate"))) return;
    // A signal caught before now waits in the socket: the notifier reports it once the event loop runs.
    auto* notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, parent);
    notifier->setObjectName(QStringLiteral("quitOnTerminate"));
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(g_fds[1], &byte, 1);
        quitOnceRunning();
    });
}
#else
void QuitOnTerminate::catchSignals() {}
void QuitOnTerminate::install(QObject*) {}
#endif
