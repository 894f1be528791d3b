/*
 * Hosts a sync session and turns its signals into a phase, a status text and the success or
 * failure callbacks. The constructor fills in missing options, initState() checks them and starts
 * the session, and from then on the session's signals and the dialog's calls move m_phase. Ended
 * is the final phase: the handlers test for it first, so whichever ending comes first decides the
 * outcome. A pending direction question is kept in m_answer until it is picked or the sync ends.
 */
#include "QVSynchProcessWidgetState.h"

#include "App.h"
#include "common/AppState.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "service/FileService.h"

#include <QCoreApplication>

namespace {

// A folder given by the caller wins. If the getter fails the folder stays empty, which initState()
// treats as a reason not to start.
void fillFolder(QString& folder, Expected<QString> (*getter)())
{
    if (!folder.isEmpty()) return;
    if (auto path = getter()) folder = *path;
}

} // namespace

QVSynchProcessWidgetState::QVSynchProcessWidgetState(std::function<void()> onSuccess, std::function<void()> onFail,
                                                     Options options, QObject* parent)
    : QObject(parent), m_onSuccess(std::move(onSuccess)), m_onFail(std::move(onFail)), m_options(std::move(options)),
      m_statusText(App::changeLangeString(this, QStringLiteral("云同步中...")))
{
    App& app = App::app();
    if (!m_options.db) m_options.db = app.db();
    if (!m_options.owner) m_options.owner = app.colRowOwner();
    if (!m_options.preferences) m_options.preferences = app.sp();
    SyncSession::Config& config = m_options.config;
    if (config.userId.isEmpty()) config.userId = AppState::instance().userIdString;
    if (config.languageCode.isEmpty()) config.languageCode = AppState::instance().languageCode;
    if (!config.clock) config.clock = &app.clock();
    fillFolder(config.documentsFolder, &FileService::getDocumentsPath);
    fillFolder(config.tempFolder, &FileService::getTempPath);
    fillFolder(config.backupFolder, &FileService::getBackupPath);
}

QVSynchProcessWidgetState::~QVSynchProcessWidgetState()
{
    // Gone with the application while a step was under way: nothing further is sent.
    if (m_session) m_session->abandon();
}

void QVSynchProcessWidgetState::initState()
{
    if (m_started) return;
    m_started = true;
    const SyncSession::Config& config = m_options.config;
    // A missing part ends the sync like any failure, so the fail callback runs and the dialog is
    // asked to close.
    if (!m_options.db || !m_options.owner || !m_options.preferences || config.documentsFolder.isEmpty() ||
        config.tempFolder.isEmpty() || config.backupFolder.isEmpty()) {
        qCWarning(lcNet) << "no collection or folders to sync";
        Notices::current().toast(QString::fromUtf8("同步失败"));
        end(false);
        return;
    }
    m_session = new SyncSession(*m_options.db, *m_options.owner, *m_options.preferences, *this, m_options.config, this);
    connect(m_session, &SyncSession::statusChanged, this, [this](const QString& text) {
        m_statusText = text;
        Q_EMIT changed();
    });
    connect(m_session, &SyncSession::succeeded, this, [this] { end(true); });
    connect(m_session, &SyncSession::failed, this, [this] { end(false); });
    connect(m_session, &SyncSession::cloudFull, this, [this] {
        if (m_phase == Phase::Ended) return;
        // Set before the phase, because setPhase() emits changed() and listeners then read
        // closeShown(), which needs both values.
        m_showClose = true;
        setPhase(Phase::CloudFull);
        if (m_onFail) m_onFail();
    });
    m_session->start();
}

void QVSynchProcessWidgetState::setPhase(Phase phase)
{
    m_phase = phase;
    Q_EMIT changed();
}

void QVSynchProcessWidgetState::end(bool succeeded)
{
    // Ended is set before the callback and the close request. The closing route calls
    // dialogClosed(), which then returns early; otherwise a success would be followed by the fail
    // callback.
    if (m_phase == Phase::Ended) return;
    m_answer = nullptr;
    setPhase(Phase::Ended);
    const std::function<void()>& callback = succeeded ? m_onSuccess : m_onFail;
    if (callback) callback();
    Q_EMIT closeRequested();
}

void QVSynchProcessWidgetState::chooseDirection(const QString& info, const SyncDirectionFlags&,
                                                const QList<SyncDirectionOption>& options,
                                                std::function<void(std::optional<int>)> answer)
{
    if (m_phase == Phase::Ended) return;
    // Stored before the signal goes out, so a listener that answers at once finds it.
    m_answer = std::move(answer);
    QStringList titles;
    QStringList subtitles;
    for (const SyncDirectionOption& option : options) {
        titles << option.title;
        subtitles << option.subtitle;
    }
    setPhase(Phase::Choosing);
    Q_EMIT directionRequested(info, titles, subtitles);
}

void QVSynchProcessWidgetState::directionPicked(int index)
{
    if (!m_answer || (m_phase != Phase::Choosing && m_phase != Phase::Waiting)) return;
    // Taking the answer out makes a second pick do nothing. The phase changes before the call
    // because the answer may lead straight to another question or to the end, whose phase must not
    // be overwritten.
    const auto answer = std::exchange(m_answer, nullptr);
    setPhase(Phase::Running);
    answer(index);
}

void QVSynchProcessWidgetState::directionSheetClosed()
{
    if (m_phase == Phase::Ended) return;
    m_showClose = true;
    // The phase tells the two orders apart. After a pick it is already Running, so closing the
    // sheet only emits changed(), and the close icon stays hidden although m_showClose is set.
    // With no pick yet, the session gets an empty answer and the phase becomes Waiting, in which
    // directionPicked() still accepts a late pick.
    if (m_phase == Phase::Choosing) {
        // Dismissed without a pick. The answer is kept: a pick still on its way may yet arrive.
        if (m_answer) m_answer(std::nullopt);
        setPhase(Phase::Waiting);
        return;
    }
    Q_EMIT changed();
}

void QVSynchProcessWidgetState::dialogClosed()
{
    if (m_phase == Phase::Ended) return;
    // Dropping the answer and abandoning the session come before the callback, so a late pick
    // cannot resume a sync already reported as failed.
    m_answer = nullptr;
    if (m_session) m_session->abandon();
    setPhase(Phase::Ended);
    if (m_onFail) m_onFail();
}
