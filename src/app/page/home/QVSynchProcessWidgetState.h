#pragma once

#include "sync/SyncSession.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ColRowOwner;
class DbService;
class Preferences;

// What the sync reaches outside itself; each unset member takes the application's.
struct QVSynchProcessWidgetStateOptions
{
    DbService* db = nullptr;
    ColRowOwner* owner = nullptr;
    Preferences* preferences = nullptr;
    // Empty members (and a null clock) are filled from the signed-in user and the application's folders.
    SyncSession::Config config;
};

// The collection sync dialog's data: it hosts one SyncSession and follows it. While a step is in
// flight the dialog may not be closed by the user, so that no sync goes on behind the screen; it ends
// by the session's outcome, or by the user in the idle states (cloud full, the direction sheet dragged
// away). `onFail` may run more than once: on cloud full, and again when the dialog is then closed.
class QVSynchProcessWidgetState : public QObject, public SyncHost
{
    Q_OBJECT
public:
    using Options = QVSynchProcessWidgetStateOptions;

    enum class Phase {
        Running,  // a request or a local step is under way
        Choosing, // the direction sheet is open
        Waiting,  // the direction sheet was dismissed: nothing more is sent
        CloudFull,
        Ended, // succeeded, failed or closed
    };

    QVSynchProcessWidgetState(std::function<void()> onSuccess, std::function<void()> onFail, Options options = {},
                              QObject* parent = nullptr);
    ~QVSynchProcessWidgetState() override;

    // Starts the sync; later calls do nothing.
    void initState();

    const QString& statusText() const { return m_statusText; }
    // Set once the direction sheet has closed or the cloud is full; never cleared.
    bool showClose() const { return m_showClose; }
    Phase phase() const { return m_phase; }
    // Whether the user may close the dialog now (a tap outside, the back action, the close icon).
    bool userMayClose() const { return m_phase == Phase::Waiting || m_phase == Phase::CloudFull; }
    // The close icon is offered only where the user may close the dialog.
    bool closeShown() const { return m_showClose && userMayClose(); }

    // The direction sheet's answers.
    void directionPicked(int index);
    void directionSheetClosed();
    // The dialog's route closed, whatever closed it.
    void dialogClosed();

    void chooseDirection(const QString& info, const SyncDirectionFlags& flags,
                         const QList<SyncDirectionOption>& options,
                         std::function<void(std::optional<int>)> answer) override;

Q_SIGNALS:
    void changed();
    // Open the direction sheet with these rows under `info`.
    void directionRequested(const QString& info, const QStringList& titles, const QStringList& subtitles);
    // The sync has ended by its own outcome: the dialog and anything above it close.
    void closeRequested();

private:
    void setPhase(Phase phase);
    void end(bool succeeded);

    std::function<void()> m_onSuccess;
    std::function<void()> m_onFail;
    Options m_options;
    SyncSession* m_session = nullptr;
    std::function<void(std::optional<int>)> m_answer;
    QString m_statusText;
    bool m_showClose = false;
    bool m_started = false;
    Phase m_phase = Phase::Running;
};
