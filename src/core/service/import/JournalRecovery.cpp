/*
 * Runs the journal's recovery on a worker thread and reports its end through Qt's event loop. The
 * worker posts its result as a queued call to ended, which clears the running flag, joins the
 * thread and emits finished; that signal releases the work whenIdle has put off.
 */
#include "JournalRecovery.h"

#include "common/Log.h"
#include "service/DbService.h"

#include <QFileInfo>

QPointer<JournalRecovery> JournalRecovery::s_running;

JournalRecovery::JournalRecovery(QObject* parent) : QObject(parent) {}

JournalRecovery::~JournalRecovery()
{
    // Set before the join, so that the wait is for a stopping recovery and not a full one.
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
}

std::function<void()>& JournalRecovery::beforeRecoveryHook()
{
    static std::function<void()> hook;
    return hook;
}

bool JournalRecovery::start(const DbService& db, const QString& userFilesFolder)
{
    if (m_running || !QFileInfo::exists(ImportJournal::pathFor(userFilesFolder))) return false;
    auto connection = db.openWorkerConnection();
    if (!connection) {
        qCWarning(lcApp).noquote() << "import journal left for the next import:" << connection.error().message;
        return false;
    }
    // Assigning to a std::thread that is still joinable would terminate the program.
    if (m_thread.joinable()) m_thread.join();
    m_running = true;
    m_stop = false;
    s_running = this;
    qCInfo(lcApp) << "recovering an unfinished import in the background";
    m_thread = std::thread([this, folder = userFilesFolder, hook = beforeRecoveryHook(),
                            owned = std::shared_ptr<DbService>(std::move(*connection))] {
        if (hook) hook();
        const ImportJournal::Recovery recovery = ImportJournal::recover(*owned, folder, &m_stop);
        // Dropped with this object, which waits for the thread first.
        QMetaObject::invokeMethod(
            this, [this, recovery] { ended(recovery); }, Qt::QueuedConnection);
    });
    return true;
}

void JournalRecovery::ended(const ImportJournal::Recovery& recovery)
{
    // Cleared before the signal, so a slot of finished that calls whenIdle runs its work at once.
    m_running = false;
    if (m_thread.joinable()) m_thread.join();
    if (s_running == this) s_running = nullptr;
    Q_EMIT finished(recovery);
}

void JournalRecovery::whenIdle(QObject* context, std::function<void()> work)
{
    JournalRecovery* running = s_running.data();
    if (!running || !running->m_running) {
        work();
        return;
    }
    // Shared with the lambda, which needs the connection to disconnect itself and so run the work
    // only once.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(running, &JournalRecovery::finished, context, [connection, work = std::move(work)] {
        QObject::disconnect(*connection);
        work();
    });
}
