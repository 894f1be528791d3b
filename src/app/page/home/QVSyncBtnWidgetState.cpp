/*
 * Carries one press of the sync button through two stages and back to idle. startAction() sets the
 * busy mark and hands the first stage to the callback; the home screen then reports progress
 * through build(), where a step of 2 schedules startMedia() after a delay, and onMediaFinished()
 * clears the state and calls back. The busy mark, the step and the turning icon are shared by all
 * these paths, so each one that ends a sync resets all three.
 */
#include "QVSyncBtnWidgetState.h"
#include "AppCallbacks.h"

#include "App.h"
#include "common/AppState.h"
#include "common/Log.h"
#include "common/Timers.h"
#include "service/FileService.h"

#include <QVariantAnimation>

QVSyncBtnWidgetState::QVSyncBtnWidgetState(std::function<void()> onStartSync, std::function<void()> onMediaDone,
                                           Timers& timers, QObject* parent)
    : QObject(parent), m_onStartSync(std::move(onStartSync)), m_onMediaDone(std::move(onMediaDone)), m_timers(timers),
      m_syncController(new QVariantAnimation(this)), m_syncLabel(MediaSyncer::syncLabel())
{
    // Loops without end until stopTurning() pauses it. Each tick is forwarded as changed(), so a
    // listener can redraw the icon from turn().
    m_syncController->setStartValue(0.0);
    m_syncController->setEndValue(1.0);
    m_syncController->setDuration(kTurnMs);
    m_syncController->setLoopCount(-1);
    connect(m_syncController, &QVariantAnimation::valueChanged, this, &QVSyncBtnWidgetState::changed);
}

QVSyncBtnWidgetState::~QVSyncBtnWidgetState()
{
    // A later button keeps its own start action.
    AppCallbacks::instance().startSyncCallback.clear(this);
}

void QVSyncBtnWidgetState::initState()
{
    // The stored lambda holds a bare `this`, so the registration must not outlive this object; the
    // destructor clears it.
    AppCallbacks::instance().startSyncCallback.set(this, [this] { startAction(); });
    // The last sync's outcome was about the data that is gone.
    if (App::exists()) connect(&App::app(), &App::localDataReset, this, &QVSyncBtnWidgetState::forgetLastSync);
}

void QVSyncBtnWidgetState::forgetLastSync()
{
    // During a sync the label shows its progress, and a reset must not overwrite that.
    if (m_isSyncing) return;
    m_syncLabel = MediaSyncer::syncLabel();
    Q_EMIT changed();
}

bool QVSyncBtnWidgetState::isTurning() const
{
    return m_syncController->state() == QAbstractAnimation::Running;
}

qreal QVSyncBtnWidgetState::turn() const
{
    return m_syncController->currentValue().toReal();
}

void QVSyncBtnWidgetState::startAction()
{
    if (m_isSyncing) {
        App::app().toast(App::changeLangeString(this, QStringLiteral("正在同步过程中～")));
        return;
    }
    // Busy is set before the callback runs, so a second start from inside it only shows the toast.
    m_isSyncing = true;
    m_syncStep = 1;
    m_syncController->start();
    Q_EMIT changed();
    if (m_onStartSync) m_onStartSync();
}

void QVSyncBtnWidgetState::build(const QString& label, int syncProcessStep)
{
    m_label = label;
    // Entered once per media stage: the first build with 2 moves the step from 1 to 2, and further
    // builds with 2 skip this. It also works from step 0, which is why the busy mark and the
    // animation are set here too. After a finished stage the step is 0 again, so another 2 starts
    // a new stage.
    if (m_syncStep != 2 && syncProcessStep == 2) {
        // The home screen's own redraws start nothing more: the step stays 2 until the media sync ends.
        m_syncStep = 2;
        m_isSyncing = true;
        if (!isTurning()) m_syncController->start();
        const int run = ++m_mediaRun;
        m_timers.singleShot(kMediaDelayMs, this, [this, run] {
            if (run == m_mediaRun && m_syncStep == 2) startMedia();
        });
    }
    if (syncProcessStep == 0 && m_syncStep != 0) {
        // Cancels a delayed start still pending: if it was scheduled as run 3, the counter is now
        // 4 and the lambda does nothing.
        ++m_mediaRun;
        delete m_media;
        m_syncStep = 0;
        m_syncLabel = MediaSyncer::syncLabel();
        m_isSyncing = false;
        stopTurning();
    }
    Q_EMIT changed();
}

void QVSyncBtnWidgetState::startMedia()
{
    const AppState& app = AppState::instance();
    MediaSyncer::Config config;
    config.userId = app.userIdString;
    config.languageCode = app.languageCode;
    config.userFilesFolder = FileService::getUserFilePath().valueOr(QString());
    config.tempFolder = FileService::getTempPath().valueOr(QString());
    config.timers = &m_timers;
    delete m_media;
    m_media = new MediaSyncer(config, this);
    connect(m_media, &MediaSyncer::labelChanged, this, [this](const QString& label) {
        m_syncLabel = label;
        Q_EMIT changed();
    });
    connect(m_media, &MediaSyncer::finished, this, &QVSyncBtnWidgetState::onMediaFinished);
    // Without a folder the syncer is never started, yet the ending takes the usual path so that
    // the busy mark and the turning are cleared.
    if (config.userFilesFolder.isEmpty()) {
        qCWarning(lcApp) << "media sync: the user files folder is not available";
        onMediaFinished(MediaSyncer::Ending::Refused, MediaSyncer::syncLabel());
        return;
    }
    m_media->start();
}

void QVSyncBtnWidgetState::onMediaFinished(MediaSyncer::Ending, const QString& label)
{
    // This can run inside the syncer's own finished signal, so deletion waits for the event loop;
    // the pointer is cleared at once.
    if (m_media) m_media->deleteLater();
    m_media = nullptr;
    m_syncStep = 0;
    m_isSyncing = false;
    m_syncLabel = label;
    stopTurning();
    Q_EMIT changed();
    // Called last, when the button is already idle, so the callback may start another sync.
    if (m_onMediaDone) m_onMediaDone();
}

void QVSyncBtnWidgetState::stopTurning()
{
    // The icon stays at the angle it reached.
    if (isTurning()) m_syncController->pause();
}
